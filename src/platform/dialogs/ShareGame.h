#pragma once

#include "engine/storage/Settings.h"
#include "sdk/Sharing.h"

namespace kv {

// Opens the share sheet with the address of the game's page added to `item`.
inline void ShareGame(sdk::Sharing::Item item) {
    item.text = Settings::Get("links.social_page");
    sdk::Sharing::Share(item, "Share Game");
}

} // namespace kv

#pragma once

#include "engine/core/Callback.h"

#include <filesystem>

namespace kv::sdk::Permissions {

bool HasStorage();
void RequestStorage(Callback<bool> granted);

// Where an app with that permission may leave files for others; empty when there is no such place.
std::filesystem::path ExternalStorage();

} // namespace kv::sdk::Permissions

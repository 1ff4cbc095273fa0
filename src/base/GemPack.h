#pragma once

// How a gem pack is named between the game and its server. Nothing here includes another folder of the project.

#include <string>
#include <string_view>

namespace kv {

// A gem pack goes under the idempotency key of its store's order, which the server keeps for good, as the store may
// hand the pack back at any later launch.
inline constexpr std::string_view kGemPackKeyPrefix = "gem-pack-";

inline std::string GemPackKey(std::string_view order) {
    return std::string(kGemPackKeyPrefix).append(order);
}

// The order that a gem pack's key names, or "" for any other key.
inline std::string_view OrderOfGemPackKey(std::string_view key) {
    return key.starts_with(kGemPackKeyPrefix) ? key.substr(kGemPackKeyPrefix.size()) : std::string_view();
}

} // namespace kv

#pragma once

#include <string>
#include <string_view>

namespace kv::backend {

// The most characters that a player's name keeps. A friend row shows about 22 capitals at its smallest size and cuts
// the rest with "…", so this keeps whole every name that a row could show whole, and a little more.
inline constexpr size_t kMaxNameCharacters = 32;

// A name as the server keeps and shows it: valid UTF-8 without control characters or marks that turn the direction
// of the text around it, a tab or a line break read as a space, no space at either end, and at most
// kMaxNameCharacters characters.
std::string CleanName(std::string_view name);

} // namespace kv::backend

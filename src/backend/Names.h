#pragma once

#include <string>
#include <string_view>

namespace kv::backend {

// The most characters that a player's name keeps. At its smallest size a friend row has room for some 19 capitals of
// average width (about 40 of the narrowest) and cuts the rest with "…": this keeps more of nearly any name than a row
// can show, and bounds what every row lays out.
inline constexpr size_t kMaxNameCharacters = 32;

// A name as the server keeps and shows it: valid UTF-8 without control characters or marks that turn the direction
// of the text around it, a tab or a line break read as a space, no space or joiner at either end, and at most
// kMaxNameCharacters code points, cut at the edge of a character as its reader sees it (an emoji of a family is one,
// of seven code points). A name that shows nothing, of spaces, joiners and fillers only, is no name: empty.
std::string CleanName(std::string_view name);

} // namespace kv::backend

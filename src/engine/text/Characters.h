#pragma once

#include "base/Utf8.h"

#include <string>
#include <string_view>

namespace kv {

// The first `count` characters of a UTF-8 text, or all of a shorter one. A damaged stretch counts as the one
// replacement that it is drawn as.
inline std::string FirstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t seen = 0; end < text.size() && seen < count; ++seen)
        DecodeUtf8At(text, end);
    return std::string(text.substr(0, end));
}

// Capitals for the Latin letters of a UTF-8 text, those with Western European accents included.
inline std::string ToUpper(std::string text) {
    constexpr char kAccentLead = '\xC3'; // of U+00C0 to U+00FF, where the cases are as far apart as in ASCII
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool accented = i > 0 && text[i - 1] == kAccentLead && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
        if (accented || (byte >= 'a' && byte <= 'z'))
            text[i] = static_cast<char>(byte - ('a' - 'A'));
    }
    return text;
}

} // namespace kv

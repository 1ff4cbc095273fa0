#pragma once

#include <string>
#include <string_view>

namespace kv {

// The first `count` characters of a UTF-8 text, or all of a shorter one.
inline std::string FirstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t seen = 0; end < text.size(); ++end) {
        const bool beginsCharacter = (text[end] & 0xC0) != 0x80;
        if (beginsCharacter && seen++ == count)
            break;
    }
    return std::string(text.substr(0, end));
}

} // namespace kv

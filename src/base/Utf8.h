#pragma once

// The one reading and writing of UTF-8 that the game and its server share, so that a text that one end takes as
// damaged the other does too. Nothing here includes another folder of the project.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kLastCharacter = 0x10FFFF;

// The character that begins at `at`, which then moves past it. None for bytes that begin no well-formed one: a stray
// continuation byte, a sequence cut short, a character written with more bytes than it needs, a surrogate or one
// beyond the last. `at` then moves past the longest start of a well-formed sequence, and at least one byte, so that
// each damaged stretch reads as one replacement and the next character is not swallowed.
inline std::optional<char32_t> DecodeUtf8At(std::string_view text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    if (lead < 0x80)
        return lead;
    // By lead: the length and the range that its second byte must lie in, which rules out the overlong forms, the
    // surrogates and what lies past the last character.
    uint8_t low = 0x80, high = 0xBF;
    int length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }

    char32_t character = lead & (0x7F >> length);
    for (int next = 1; next < length; ++next) {
        const auto byte = at < text.size() ? static_cast<uint8_t>(text[at]) : uint8_t{0};
        if (at == text.size() || byte < (next == 1 ? low : 0x80) || byte > (next == 1 ? high : 0xBF))
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
        ++at;
    }
    return character;
}

// Where the first byte that begins no well-formed character lies; none when the whole text is well-formed.
inline std::optional<size_t> FindInvalidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        if (!DecodeUtf8At(text, at))
            return start;
    }
    return std::nullopt;
}

// Writes a character; one that UTF-8 cannot carry, a surrogate or one past the last, as the replacement.
inline void AppendUtf8(std::string& text, char32_t c) {
    if ((c >= 0xD800 && c < 0xE000) || c > kLastCharacter)
        c = kReplacementCharacter;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace kv

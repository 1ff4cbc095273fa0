#include "backend/Names.h"

#include <cstdint>
#include <optional>

namespace kv::backend {
namespace {

// The character that begins at `at`, which then moves past it; none for bytes that begin no valid one.
std::optional<char32_t> NextCharacter(std::string_view text, size_t& at) {
    const auto lead = uint8_t(text[at++]);
    const int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0)
        return std::nullopt;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (int next = 1; next < length; ++next) {
        if (at == text.size() || (uint8_t(text[at]) & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (uint8_t(text[at++]) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000}; // by length: no character written overlong
    if (character < kLeast[length] || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return std::nullopt;
    return character;
}

// Controls, and the marks that embed, override or isolate a direction: they would turn the row's text around.
bool IsHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F || c == 0x2028 ||
           c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

void Append(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | c >> 6);
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | c >> 12);
        text += char(0x80 | (c >> 6 & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | c >> 18);
        text += char(0x80 | (c >> 12 & 0x3F));
        text += char(0x80 | (c >> 6 & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string CleanName(std::string_view name) {
    std::string clean;
    size_t kept = 0; // the bytes up to the last character that is no space
    for (size_t at = 0, count = 0; at < name.size() && count < kMaxNameCharacters;) {
        std::optional<char32_t> character = NextCharacter(name, at);
        if (character == U'\t' || character == U'\n' || character == U'\r')
            character = U' ';
        if (!character || IsHidden(*character) || (*character == U' ' && count == 0))
            continue;
        Append(clean, *character);
        ++count;
        if (*character != U' ')
            kept = clean.size();
    }
    clean.resize(kept);
    return clean;
}

} // namespace kv::backend

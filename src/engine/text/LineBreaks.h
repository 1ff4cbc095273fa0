#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

// How a language's lines break. Japanese readers expect a line to end between two phrases, a word and the particles
// that follow it, and take a break between two of its characters only where a phrase is longer than the line. Every
// other language breaks at its spaces and hyphens, and Chinese between any two of its characters.
enum class LineBreaking : uint8_t { ByWord, ByPhrase };

// How well a line may begin with a character.
enum class LineBreak : uint8_t {
    None,
    InsideWord, // only where no better place is on the line: the phrase of a Japanese text is cut in two there
    Word,
};

// A space between words. Lines neither begin nor end with one.
bool IsSpace(char32_t c);

// For every character of a paragraph, how well a line may begin with it. Whatever the language, no line begins with a
// closing mark or a small kana, nor ends with an opening bracket.
std::vector<LineBreak> LineBreaks(std::u32string_view paragraph, LineBreaking breaking);

} // namespace kv

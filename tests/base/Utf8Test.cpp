#include "base/Utf8.h"

#include "engine/text/Characters.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

// What the codec reads of a text: each character, and 0 for each stretch that it reads as damaged.
std::vector<char32_t> Read(std::string_view text) {
    std::vector<char32_t> read;
    for (size_t at = 0; at < text.size();)
        read.push_back(DecodeUtf8At(text, at).value_or(0));
    return read;
}

using Characters = std::vector<char32_t>;

TEST(Utf8, TakesEveryCharacterAndNoFormThatIsNotOneOfTheShortest) {
    const std::pair<std::string_view, Characters> cases[] = {
        {"a\x7F", {U'a', 0x7F}},
        {"\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
        {"\xE0\xA0\x80\xEF\xBF\xBF", {0x800, 0xFFFF}},
        {"\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
        // Overlong forms, each byte a stretch of its own, as no longer form begins there.
        {"\xC0\xAF", {0, 0}},
        {"\xC1\xBF", {0, 0}},
        {"\xE0\x80\xAF", {0, 0, 0}},
        {"\xF0\x80\x80\xAF", {0, 0, 0, 0}},
        // Surrogates, and beyond the last character.
        {"\xED\xA0\x80", {0, 0, 0}},
        {"\xED\xBF\xBF", {0, 0, 0}},
        {"\xF4\x90\x80\x80", {0, 0, 0, 0}},
        {"\xF5\x80", {0, 0}},
        {"\xFF", {0}},
        // Cut short: the start of a character is one stretch, and does not swallow the next.
        {"\xE2\x82z", {0, U'z'}},
        {"\xF0\x9F\x90", {0}},
        {"\x80z", {0, U'z'}},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(Read(text), read) << testing::PrintToString(std::string(text));
    EXPECT_EQ(FindInvalidUtf8("ab\xE2\x82z"), 2U);
    EXPECT_EQ(FindInvalidUtf8("a€🐉"), std::nullopt);
}

TEST(Utf8, WritesWhatItReads) {
    for (const char32_t character : {U'a', char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFD}, char32_t{0x10FFFF}}) {
        std::string written;
        AppendUtf8(written, character);
        EXPECT_EQ(Read(written), Characters{character}) << int(character);
    }
    std::string surrogate;
    AppendUtf8(surrogate, 0xD800);
    EXPECT_EQ(surrogate, "\xEF\xBF\xBD");
}

// The engine counts what it draws as the codec reads it: a damaged stretch is one replacement.
TEST(Utf8, TheEngineCutsATextWhereTheCodecReadsItsCharacters) {
    EXPECT_EQ(FirstCharacters("\xE0\x80\xAF"
                              "abc",
                              4),
              "\xE0\x80\xAF"
              "a");
    EXPECT_EQ(FirstCharacters("\xF0\x9F\x90\x89z", 1), "\xF0\x9F\x90\x89");
}

} // namespace
} // namespace kv

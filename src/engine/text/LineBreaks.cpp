#include "engine/text/LineBreaks.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace kv {
namespace {

// Closing marks, small kana and the marks that lengthen a sound belong to what comes before them.
constexpr std::u32string_view kNeverFirst =
    U"!?.,:;%)]、。，．！？：；％）」』】ー～…・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
constexpr std::u32string_view kNeverLast = U"([（「『【";
constexpr std::u32string_view kHonorifics = U"おご";
// The particles after which a run of hiragana may go on with the next phrase.
constexpr std::array<std::u32string_view, 12> kPhraseEndings = {U"が", U"を", U"に", U"は", U"へ",   U"で",
                                                                U"と", U"も", U"て", U"の", U"たら", U"だら"};
constexpr std::u32string_view kClosingBrackets = U")]）」』】";
// Of UTF-16, which ICU reads.
constexpr char32_t kLastOfPlane = 0xFFFF;
constexpr char32_t kHighSurrogateBase = 0xD800 - (0x10000 >> 10);
constexpr char32_t kLowSurrogate = 0xDC00, kLowBits = 0x3FF;

// Chinese and Japanese break between any two characters. Korean breaks at its spaces.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// A run of them is one word.
bool IsKatakana(char32_t c) {
    return c >= 0x30A1 && c <= 0x30FC && c != U'・';
}

bool IsMark(char32_t c) {
    return IsSpace(c) || kNeverFirst.find(c) != kNeverFirst.npos || kNeverLast.find(c) != kNeverLast.npos;
}

// In every language: after a space, after a hyphen that is no minus, and on either side of a Chinese or Japanese
// character, unless a mark keeps the two together.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    if (IsKatakana(before) && IsKatakana(after))
        return false;
    const bool afterHyphen = before == U'-' && (after < U'0' || after > U'9');
    return IsSpace(before) || afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

enum class Script : uint8_t { Kanji, Hiragana, Katakana, Other };

Script ScriptOf(char32_t c) {
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々')
        return Script::Kanji;
    if (c >= 0x3041 && c <= 0x309F)
        return Script::Hiragana;
    if (c >= 0x30A1 && c <= 0x30FF)
        return Script::Katakana;
    return Script::Other;
}

// ICU's dictionary of Japanese phrases, opened once for each thread that lays out text.
class PhraseFinder {
public:
    PhraseFinder() {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(ubrk_open(UBRK_LINE, "ja@lw=phrase", nullptr, 0, &status));
        if (U_FAILURE(status))
            iterator.reset();
    }

    // For each place between two characters, and the end, whether a phrase ends there; nothing without the
    // dictionary.
    std::optional<std::vector<bool>> Ends(std::u32string_view text) {
        if (!iterator)
            return std::nullopt;
        std::u16string units;
        std::vector<size_t> characterOf; // of each unit, and of the end
        for (size_t at = 0; at < text.size(); ++at) {
            const char32_t c = text[at];
            if (c > kLastOfPlane) {
                units += char16_t(kHighSurrogateBase + (c >> 10));
                units += char16_t(kLowSurrogate | (c & kLowBits));
                characterOf.push_back(at);
            } else {
                units += char16_t(c);
            }
            characterOf.push_back(at);
        }
        characterOf.push_back(text.size());

        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(iterator.get(), units.data(), int32_t(units.size()), &status);
        if (U_FAILURE(status))
            return std::nullopt;
        std::vector<bool> ends(text.size() + 1, false);
        for (int32_t at = ubrk_next(iterator.get()); at != UBRK_DONE; at = ubrk_next(iterator.get()))
            ends[characterOf[size_t(at)]] = true;
        ubrk_setText(iterator.get(), u"", 0, &status); // it keeps no hold on the text once this returns
        return ends;
    }

private:
    std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator{nullptr, &ubrk_close};
};

size_t KanjiBefore(std::u32string_view text, size_t at) {
    size_t count = 0;
    while (at > count && ScriptOf(text[at - count - 1]) == Script::Kanji)
        ++count;
    return count;
}

size_t KanjiFrom(std::u32string_view text, size_t at) {
    size_t count = 0;
    while (at + count < text.size() && ScriptOf(text[at + count]) == Script::Kanji)
        ++count;
    return count;
}

// Whether the dictionary's end of a phrase before `at` lies inside a word all the same. Its guesses hold where the
// kind of character changes, as from a particle to the next word. Inside a run of hiragana they hold only after a
// particle that ends a phrase (ナイトが|いっぱい, たまったら|また), and fall inside a word (くだ|さい) as often as
// between two; from a kanji to hiragana they part a word from its own endings (新|しく); a particle belongs to the
// quotation before it (「ナイト」を); between kanji they cut off a prefix or a suffix of one kanji (全|回復, 経験|値);
// and an honorific お or ご belongs to the word after it.
bool InsideWord(std::u32string_view text, size_t at) {
    const char32_t previous = text[at - 1];
    const Script before = ScriptOf(previous), after = ScriptOf(text[at]);
    if (after == Script::Hiragana) {
        if (before == Script::Hiragana) {
            return std::ranges::none_of(
                kPhraseEndings, [&](std::u32string_view ending) { return text.substr(0, at).ends_with(ending); });
        }
        return before == Script::Kanji || kClosingBrackets.find(previous) != kClosingBrackets.npos;
    }
    if (after != Script::Kanji)
        return false;
    if (before == Script::Kanji)
        return KanjiBefore(text, at) < 2 || KanjiFrom(text, at) < 2;
    return kHonorifics.find(previous) != kHonorifics.npos;
}

// A single kana between two phrases, with nothing but marks beside it.
bool IsLoneKana(std::u32string_view phrase) {
    size_t letters = 0;
    bool kana = false;
    for (const char32_t c : phrase) {
        if (IsMark(c))
            continue;
        ++letters;
        kana = ScriptOf(c) == Script::Hiragana || ScriptOf(c) == Script::Katakana;
    }
    return letters == 1 && kana;
}

// A kana alone between two phrases is a particle or a prefix that the dictionary has cut off its word (「ナイト」|を,
// お|みごと): it keeps both its neighbours, so that no line begins or ends with it alone.
void KeepLoneKana(std::u32string_view text, std::vector<LineBreak>& breaks) {
    std::vector<size_t> bounds = {0};
    for (size_t at = 1; at < text.size(); ++at) {
        if (breaks[at] == LineBreak::Word)
            bounds.push_back(at);
    }
    bounds.push_back(text.size());
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        if (!IsLoneKana(text.substr(bounds[i], bounds[i + 1] - bounds[i])))
            continue;
        for (const size_t bound : {bounds[i], bounds[i + 1]}) {
            if (bound > 0 && bound < text.size())
                breaks[bound] = LineBreak::InsideWord;
        }
    }
}

} // namespace

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\u200B';
}

std::vector<LineBreak> LineBreaks(std::u32string_view text, LineBreaking breaking) {
    const auto findPhrases = [&] {
        thread_local PhraseFinder phrases; // opened the first time that Japanese is laid out
        return phrases.Ends(text);
    };
    const std::optional<std::vector<bool>> phraseEnds =
        breaking == LineBreaking::ByPhrase ? findPhrases() : std::nullopt;
    std::vector<LineBreak> breaks(text.size(), LineBreak::None);
    for (size_t at = 1; at < text.size(); ++at) {
        if (!MayBreakBetween(text[at - 1], text[at]))
            continue;
        const bool endsPhrase = !phraseEnds || ((*phraseEnds)[at] && !InsideWord(text, at));
        breaks[at] = endsPhrase ? LineBreak::Word : LineBreak::InsideWord;
    }
    if (phraseEnds)
        KeepLoneKana(text, breaks);
    return breaks;
}

} // namespace kv

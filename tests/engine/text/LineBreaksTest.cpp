#include "engine/text/LineBreaks.h"
#include "engine/text/TextLayout.h"

namespace kv {
namespace {

// So that a failure reads as text.
std::string Utf8(std::u32string_view text) {
    std::string utf8;
    for (const char32_t c : text) {
        if (c < 0x80) {
            utf8 += char(c);
            continue;
        }
        constexpr std::array<uint8_t, 4> kLead = {0, 0xC0, 0xE0, 0xF0}; // by the bytes that follow it
        const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        utf8 += char(kLead[size_t(tail)] | (c >> (6 * tail)));
        for (int shift = 6 * (tail - 1); shift >= 0; shift -= 6)
            utf8 += char(0x80 | ((c >> shift) & 0x3F));
    }
    return utf8;
}

// The text with "|" where a line may begin, and "/" where it may only if a word is longer than its line.
std::string Marked(std::u32string_view text, LineBreaking breaking, bool insideWords = false) {
    const std::vector<LineBreak> breaks = LineBreaks(text, breaking);
    std::u32string marked;
    for (size_t at = 0; at < text.size(); ++at) {
        if (breaks[at] == LineBreak::Word)
            marked += U'|';
        if (breaks[at] == LineBreak::InsideWord && insideWords)
            marked += U'/';
        marked += text[at];
    }
    return Utf8(marked);
}

// Japanese lines end between phrases: a word keeps its endings and particles, and a kana is never left alone.
TEST(LineBreaks, JapaneseBreaksBetweenPhrases) {
    const struct {
        std::u32string_view text;
        const char* phrases;
    } cases[] = {
        {U"ナイトがいっぱい！合成しよう。", "ナイトが|いっぱい！|合成しよう。"},
        {U"武器を買ってナイトをふやそう！", "武器を|買って|ナイトをふやそう！"},
        {U"姫にはみんなの力が必要です。友だちにナイトボレーを教えよう！",
         "姫には|みんなの|力が|必要です。|友だちに|ナイトボレーを|教えよう！"},
        {U"おみごと！ゴールドがたまったらまた来てね。", "おみごと！|ゴールドがたまったら|また|来てね。"},
        {U"通信が不安定です。確認してもう一度お試しください。",
         "通信が|不安定です。|確認して|もう一度お試しください。"},
        {U"ゾンビからの経験値が2倍になります。", "ゾンビからの|経験値が|2倍になります。"},
        {U"「ナイト」を買う", "「ナイト」を|買う"},
        {U"ナイト10体を吸収し、その力+10%で攻撃", "ナイト|10体を|吸収し、|その|力+10%で攻撃"},
        {U"後ろをねらおう。ヒーローをえらぼう。", "後ろをねらおう。|ヒーローをえらぼう。"},
        {U"宝箱は留守の間にもたまります。", "宝箱は|留守の|間にもたまります。"},
        {U"この Google Playアカウントで新しく始めますか？", "この |Google |Playアカウントで|新しく|始めますか？"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Marked(c.text, LineBreaking::ByPhrase), c.phrases) << Utf8(c.text);
}

// Where a phrase must be cut all the same, its characters part as in Chinese.
TEST(LineBreaks, AJapanesePhraseIsCutOnlyWhereChineseWouldBe) {
    EXPECT_EQ(Marked(U"ナイトがいっぱい！", LineBreaking::ByPhrase, true), "ナイト/が|いっ/ぱ/い！");
    EXPECT_EQ(Marked(U"（ナイト）をもどそう", LineBreaking::ByPhrase, true), "（ナイト）/を/も/ど/そ/う");
}

// Every other language breaks as it always has.
TEST(LineBreaks, OtherLanguagesBreakAtSpacesHyphensAndChineseCharacters) {
    const struct {
        std::u32string_view text;
        const char* words;
    } cases[] = {
        {U"Buy a knight-at-arms for 1,000 or -5", "Buy |a |knight-|at-|arms |for |1,000 |or |-5"},
        {U"Einstellungen speichern", "Einstellungen |speichern"},
        {U"¿Qué? Ça va, l'œuvre", "¿Qué? |Ça |va, |l'œuvre"},
        {U"기사를 모으세요!", "기사를 |모으세요!"},
        {U"购买骑士，获得（更多）！", "购|买|骑|士，|获|得|（更|多）！"},
        {U"اجمع الفرسان 12", "اجمع |الفرسان |12"},
        {U"Şövalye İğı", "Şövalye |İğı"},
        // Played in another language, Japanese keeps to the rules that it shares with Chinese.
        {U"いっぱい！「武器」", "いっ|ぱ|い！|「武|器」"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Marked(c.text, LineBreaking::ByWord), c.words) << Utf8(c.text);
}

// In a box of seven characters the words that once broke stay whole, and a phrase that no line can hold counts as
// overflowing.
TEST(LineBreaks, JapaneseLinesKeepTheirPhrasesWhole) {
    const TextFormat flushLeft{.minSize = 32, .align = {0, 0.5f}};
    const auto widthOf = [&](const char* text) { return LayOutText(text, flushLeft, {2000, 2000}).extent.x; };
    const float sevenCharacters = widthOf("ナイトがいっぱ") + 1;
    BreakLinesBy(LineBreaking::ByPhrase);
    const TextLayout phrases = LayOutText("ナイトがいっぱい！合成しよう。", flushLeft, {sevenCharacters, 2000});
    const TextLayout tooLong = LayOutText("ゴールドがたまったらまた", flushLeft, {sevenCharacters, 2000});
    BreakLinesBy(LineBreaking::ByWord);
    const TextLayout characters = LayOutText("ナイトがいっぱい！合成しよう。", flushLeft, {sevenCharacters, 2000});

    EXPECT_EQ(phrases.lines, 3);
    EXPECT_FLOAT_EQ(phrases.extent.x, widthOf("合成しよう。"));
    EXPECT_FALSE(phrases.overflows);
    EXPECT_TRUE(tooLong.overflows);
    EXPECT_EQ(characters.lines, 3);
    EXPECT_FLOAT_EQ(characters.extent.x, widthOf("ナイトがいっぱ"));
}

} // namespace
} // namespace kv

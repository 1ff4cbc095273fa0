#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

namespace kv {
namespace {

constexpr Vec2 kRoomy{2000, 2000};

std::vector<uint32_t> GlyphsOf(std::string_view text) {
    std::vector<uint32_t> indices;
    for (const PlacedGlyph& glyph : LayOutText(text, {}, kRoomy).glyphs)
        indices.push_back(glyph.index);
    return indices;
}

TEST(TextLayout, EveryFontDrawsEveryLanguageWithInk) {
    for (const char* font : {"display", "body", "korean"}) {
        for (const char* text : {"Größe œuvre ¿Qué? ação però", "Şövalye İğı", "기사를 모으세요", "騎士をあつめよう",
                                 "购买骑士", "اجمع الفرسان", "×→★…"}) {
            const TextLayout layout = LayOutText(text, {Font::Named(font)}, kRoomy);
            EXPECT_TRUE(layout.missing.empty()) << font << ": " << text;
            for (const PlacedGlyph& glyph : layout.glyphs)
                EXPECT_FALSE(glyph.face->Rasterise(glyph.index, 32, 0).pixels.empty()) << font << ": " << text;
        }
    }
}

TEST(TextLayout, ReportsCharactersThatNoFaceDrawsAndSurvivesDamagedBytes) {
    EXPECT_EQ(LayOutText("a\U00013000b", {}, kRoomy).missing, U"\U00013000");
    EXPECT_EQ(GlyphsOf("a\xE3\x81"
                       "b\xFF"),
              GlyphsOf("a\uFFFDb\uFFFD"));
}

TEST(TextLayout, ArabicIsJoinedAndRunsRightToLeftAroundItsNumbers) {
    EXPECT_NE(GlyphsOf("عع").front(), GlyphsOf("ع").front());
    EXPECT_THAT(GlyphsOf("و 12 د"),
                testing::ElementsAre(GlyphsOf("د")[0], GlyphsOf("1")[0], GlyphsOf("2")[0], GlyphsOf("و")[0]));
}

TEST(TextLayout, CentredLinesAreOfLikeLength) {
    const auto widthOf = [](const char* text, float room, float align) {
        return LayOutText(text, {.align = Vec2(align)}, {room, 200}).extent.x;
    };
    const float threeWords = widthOf("one one one", kRoomy.x, 0);
    EXPECT_FLOAT_EQ(widthOf("one one one one", threeWords + 1, 0), threeWords);
    EXPECT_FLOAT_EQ(widthOf("one one one one", threeWords + 1, 0.5f), widthOf("one one", kRoomy.x, 0));
}

TEST(TextLayout, WrapsThenShrinksThenOverflows) {
    const struct {
        const char* text;
        Vec2 box;
        int lines;
        bool shrinks, overflows;
    } cases[] = {
        {"one two", {300, 40}, 1, false, false},      {"one\ntwo", {300, 80}, 2, false, false},
        {"one two", {90, 80}, 2, false, false},       {"one two", {100, 40}, 1, true, false},
        {"Einstellungen", {180, 80}, 1, true, false}, {"Einstellungen", {90, 80}, 2, true, true},
        {"骑士骑士骑士", {110, 80}, 2, false, false}, {"a\nb\nc", {300, 40}, 3, true, true},
    };
    for (const auto& c : cases) {
        const TextLayout layout = LayOutText(c.text, {.size = 32, .minSize = 20}, c.box);
        SCOPED_TRACE(fmt::format("{} in {}x{}", c.text, c.box.x, c.box.y));
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_EQ(layout.size < 32, c.shrinks);
        EXPECT_EQ(layout.overflows, c.overflows);
    }
}

} // namespace
} // namespace kv

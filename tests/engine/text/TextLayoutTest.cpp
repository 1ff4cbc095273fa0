/*
 * Lays short texts out with LayOutText and judges the result by the glyphs, line count, size,
 * extent and flags it returns. Glyph numbers belong to the fonts, so expectations are had by
 * laying out a second, simpler text through GlyphsOf or a local widthOf and comparing the two. The
 * later tests follow what happens as room runs out: lines wrap, then the size shrinks, then the
 * text overflows or, with an ellipsis asked for, is cut.
 */
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

namespace kv {
namespace {

constexpr Vec2 kRoomy{2000, 2000};

// Keeps the order of the layout, which is left to right on the line, and drops the face, so equal
// lists mean equal glyphs as long as both texts draw on the same faces.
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
            // A face may own a glyph that has no outline, which "missing" would not tell. Spaces
            // place no glyph, or their empty bitmaps would fail here.
            for (const PlacedGlyph& glyph : layout.glyphs)
                EXPECT_FALSE(glyph.face->Rasterise(glyph.index, 32, 0).pixels.empty()) << font << ": " << text;
        }
    }
}

TEST(TextLayout, ReportsCharactersThatNoFaceDrawsAndSurvivesDamagedBytes) {
    EXPECT_EQ(LayOutText("a\U00013000b", {}, kRoomy).missing, U"\U00013000");
    // E3 81 begins a three-byte character that "b" interrupts, so the two bytes give one U+FFFD
    // and "b" survives. The literal is split because "\x81b" would be read as one longer hex
    // escape.
    EXPECT_EQ(GlyphsOf("a\xE3\x81"
                       "b\xFF"),
              GlyphsOf("a\uFFFDb\uFFFD"));
    // A "/" written overlong and a surrogate are no characters, as the server reads them too.
    EXPECT_EQ(GlyphsOf("a\xC0\xAF"
                       "b\xED\xA0\x80"),
              GlyphsOf("a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD"));
}

TEST(TextLayout, ArabicIsJoinedAndRunsRightToLeftAroundItsNumbers) {
    EXPECT_NE(GlyphsOf("عع").front(), GlyphsOf("ع").front());
    // Read from the left, the letter typed last comes first while 1 and 2 keep their order. The
    // two spaces add nothing to the list.
    EXPECT_THAT(GlyphsOf("و 12 د"),
                testing::ElementsAre(GlyphsOf("د")[0], GlyphsOf("1")[0], GlyphsOf("2")[0], GlyphsOf("و")[0]));
}

TEST(TextLayout, CentredLinesAreOfLikeLength) {
    const auto widthOf = [](const char* text, float room, float align) {
        return LayOutText(text, {.align = Vec2(align)}, {room, 200}).extent.x;
    };
    const float threeWords = widthOf("one one one", kRoomy.x, 0);
    // Room for three words and one unit to spare against rounding. Flush left the lines hold 3 + 1
    // words, so the extent is three words; centred they are evened out to 2 + 2, so it is two.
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
        // "one two" wraps in a box 90 wide and 80 high, but a height of 40 holds one line, so
        // there it shrinks instead. "Einstellungen" has no space to wrap at: it shrinks into 180,
        // and in 90 it is broken in two and counts as overflowing even at size 20.
        const TextLayout layout = LayOutText(c.text, {.size = 32, .minSize = 20}, c.box);
        SCOPED_TRACE(fmt::format("{} in {}x{}", c.text, c.box.x, c.box.y));
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_EQ(layout.size < 32, c.shrinks);
        EXPECT_EQ(layout.overflows, c.overflows);
    }
}

// A name has no translator to shorten it, so what does not fit at the smallest size is cut, and "…" stands at its
// end: on the right of a name in Latin letters, on the left of one in Arabic.
TEST(TextLayout, AnEllipsisCutsWhatDoesNotFitAtItsEnd) {
    const uint32_t ellipsis = GlyphsOf("…").front();
    const struct {
        std::string text;
        bool cut;
        bool ellipsisOnTheRight;
    } cases[] = {
        {"ROBIN ARCHER", false, true},
        {std::string(200'000, 'W'), true, true},
        {"SIR BOUNCE THE VERY LONG OF NAME", true, true},
        {"فارس الليل فارس الليل فارس الليل", true, false},
        {"W\nW\nW", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const TextFormat format{.size = 28, .minSize = 20, .wrap = false, .align = {0, 0.5f}, .ellipsis = true};
        const TextLayout layout = LayOutText(c.text, format, {264, 40});
        EXPECT_EQ(layout.cut, c.cut);
        EXPECT_FALSE(layout.overflows);
        EXPECT_LE(layout.extent.x, 264.01f);
        // minmax_element on an empty list returns its end, which must not be dereferenced below.
        ASSERT_FALSE(layout.glyphs.empty());
        const auto [left, right] =
            std::ranges::minmax_element(layout.glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.pen.x; });
        // The end is found by pen position and not by place in the list, so the check holds for
        // either direction of writing.
        const uint32_t end = c.ellipsisOnTheRight ? right->index : left->index;
        EXPECT_EQ(end == ellipsis, c.cut);
    }
    // As much as fits is kept: one letter more would leave the box even at the smallest size.
    const TextFormat plain{.size = 28, .minSize = 20, .wrap = false};
    TextFormat cutting = plain;
    cutting.ellipsis = true;
    // The ellipsis is one of the glyphs, hence the one taken off. The two checks below then close
    // in on the limit from both sides.
    const size_t kept = LayOutText(std::string(200, 'W'), cutting, {264, 40}).glyphs.size() - 1;
    EXPECT_GT(kept, 5);
    EXPECT_FALSE(LayOutText(std::string(kept, 'W') + "…", plain, {264, 40}).overflows);
    EXPECT_TRUE(LayOutText(std::string(kept + 1, 'W') + "…", plain, {264, 40}).overflows);
}

} // namespace
} // namespace kv

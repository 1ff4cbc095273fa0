#include "engine/text/TextLayout.h"

#include "engine/text/LineBreaks.h"
#include "engine/text/Typeface.h"

#include "base/Utf8.h"

#include <fribidi.h>

namespace kv {
namespace {

constexpr float kCapitalHeight = 0.7f; // lines are centred on their capitals
constexpr float kFitTolerance = 0.01f;
constexpr float kCentred = 0.5f;

LineBreaking breaking = LineBreaking::ByWord; // of the language that the texts are in

struct Glyph : ShapedGlyph {
    Typeface* face = nullptr;
    int level = 0; // odd runs right to left
    bool space = false;
    LineBreak breakBefore = LineBreak::None;
};

struct Paragraph {
    std::vector<Glyph> glyphs; // in reading order
    bool rightToLeft = false;
};

struct Line {
    std::span<const Glyph> glyphs;
    float width = 0; // as a share of the size
    bool rightToLeft = false;
};

struct Lines {
    std::vector<Line> lines;
    float width = 0;
    bool cutsWord = false;
};

// Damaged bytes, which a server or a nickname may hold, become replacement characters.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const char32_t character = DecodeUtf8At(text, i).value_or(kReplacementCharacter);
        if (character != U'\r')
            decoded += character == U'\t' ? U' ' : character;
    }
    return decoded;
}

std::vector<FriBidiLevel> DirectionLevels(std::u32string_view text, bool& rightToLeft) {
    const auto length = FriBidiStrIndex(text.size());
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
        std::ranges::fill(levels, 0);
    rightToLeft = FRIBIDI_IS_RTL(direction);
    return levels;
}

Paragraph ShapeParagraph(std::u32string_view text, const Font& font, std::u32string& missing) {
    Paragraph paragraph;
    const std::vector<FriBidiLevel> levels = DirectionLevels(text, paragraph.rightToLeft);
    const std::vector<LineBreak> breaks = LineBreaks(text, breaking);
    std::vector<Typeface*> faces;
    for (const char32_t character : text) {
        Typeface* face = font.FaceFor(character);
        if (!face)
            missing += character;
        faces.push_back(face ? face : &font.MainFace());
    }

    for (size_t first = 0, end = 0; first < text.size(); first = end) {
        while (end < text.size() && faces[end] == faces[first] && levels[end] == levels[first])
            ++end;
        for (const ShapedGlyph& shaped :
             faces[first]->Shape(text, first, end - first, levels[first] & 1, font.Weight())) {
            const size_t at = shaped.character;
            const bool startsCharacter = !paragraph.glyphs.empty() && paragraph.glyphs.back().character != at;
            paragraph.glyphs.push_back({shaped, faces[first], levels[first], IsSpace(text[at]),
                                        startsCharacter ? breaks[at] : LineBreak::None});
        }
    }
    return paragraph;
}

std::vector<Paragraph> ShapeText(std::u32string_view text, const Font& font, std::u32string& missing) {
    std::vector<Paragraph> paragraphs;
    for (size_t first = 0; first <= text.size();) {
        const size_t end = std::min(text.find(U'\n', first), text.size());
        paragraphs.push_back(ShapeParagraph(text.substr(first, end - first), font, missing));
        first = end + 1;
    }
    return paragraphs;
}

// How many glyphs go on the next line. A word that is longer than the line is cut where it may be, or else anywhere.
size_t LineLength(std::span<const Glyph> glyphs, float maxWidth, bool& cutsWord) {
    float width = 0;
    size_t lastWord = 0, lastBreak = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].breakBefore == LineBreak::Word)
            lastWord = i;
        if (glyphs[i].breakBefore != LineBreak::None)
            lastBreak = i;
        width += glyphs[i].advance;
        if (i > 0 && width > maxWidth && !glyphs[i].space) {
            if (lastWord > 0)
                return lastWord;
            cutsWord = true;
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return glyphs.size();
}

Lines BreakLines(const std::vector<Paragraph>& paragraphs, float maxWidth) {
    Lines result;
    for (const Paragraph& paragraph : paragraphs) {
        std::span<const Glyph> rest = paragraph.glyphs;
        do {
            Line line{rest.first(LineLength(rest, maxWidth, result.cutsWord)), 0, paragraph.rightToLeft};
            rest = rest.subspan(line.glyphs.size());
            while (!line.glyphs.empty() && line.glyphs.back().space)
                line.glyphs = line.glyphs.first(line.glyphs.size() - 1);
            for (const Glyph& glyph : line.glyphs)
                line.width += glyph.advance;
            result.width = std::max(result.width, line.width);
            result.lines.push_back(line);
        } while (!rest.empty());
    }
    return result;
}

// As many lines, but of like length, so that no word of a centred text is left alone on the last.
Lines Balanced(const std::vector<Paragraph>& paragraphs, Lines broken) {
    while (broken.lines.size() > paragraphs.size()) {
        Lines narrower = BreakLines(paragraphs, broken.width - kFitTolerance);
        if (narrower.cutsWord || narrower.lines.size() > broken.lines.size() || narrower.width >= broken.width)
            break;
        broken = std::move(narrower);
    }
    return broken;
}

// From the deepest level outwards, every run at that level or deeper is turned round.
std::vector<Glyph> InVisualOrder(std::span<const Glyph> line) {
    std::vector<Glyph> glyphs(line.begin(), line.end());
    const int deepest = glyphs.empty() ? 0 : std::ranges::max(glyphs, {}, &Glyph::level).level;
    for (int level = deepest; level > 0; --level) {
        const auto inRun = [&](const Glyph& glyph) { return glyph.level >= level; };
        for (auto end = glyphs.begin(); end != glyphs.end();) {
            const auto first = std::find_if(end, glyphs.end(), inRun);
            end = std::find_if_not(first, glyphs.end(), inRun);
            std::reverse(first, end);
        }
    }
    return glyphs;
}

void PlaceGlyphs(const Lines& broken, const TextFormat& format, Vec2 box, TextLayout& layout) {
    const Vec2 corner = (box - layout.extent) * format.align;
    float baseline = corner.y + layout.extent.y - layout.size * (1 + kCapitalHeight) / 2;
    for (const Line& line : broken.lines) {
        // A right-to-left block keeps its place in the box, but its lines start from the block's right edge.
        const float flush = line.rightToLeft ? std::max(format.align.x, 1 - format.align.x) : format.align.x;
        float pen = corner.x + (layout.extent.x - line.width * layout.size) * flush;
        for (const Glyph& glyph : InVisualOrder(line.glyphs)) {
            if (!glyph.space)
                layout.glyphs.push_back({glyph.face, glyph.index, Vec2(pen, baseline) + glyph.offset * layout.size});
            pen += glyph.advance * layout.size;
        }
        baseline -= layout.size * format.lineHeight;
    }
}

TextLayout LayOut(std::u32string_view text, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    layout.size = format.size;
    if (text.empty())
        return layout;

    const std::vector<Paragraph> paragraphs = ShapeText(text, format.font, layout.missing);
    const Vec2 room = box + kFitTolerance;
    Lines broken;
    for (;; layout.size = std::max(layout.size - 1, format.minSize)) {
        broken = BreakLines(paragraphs, format.wrap ? room.x / layout.size : std::numeric_limits<float>::max());
        layout.lines = int(broken.lines.size());
        layout.extent = Vec2(broken.width, 1 + float(layout.lines - 1) * format.lineHeight) * layout.size;
        layout.overflows = broken.cutsWord || layout.extent.x > room.x || layout.extent.y > room.y;
        if (!layout.overflows || layout.size <= format.minSize)
            break;
    }
    if (format.align.x == kCentred) {
        broken = Balanced(paragraphs, std::move(broken));
        layout.extent.x = broken.width * layout.size;
    }
    PlaceGlyphs(broken, format, box, layout);
    return layout;
}

// Marks that belong to the character before them, and the joiners between two.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x200C || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// The first `count` characters and "…", without the spaces and breaks before it.
std::u32string CutShort(std::u32string_view text, size_t count) {
    std::u32string cut(text.substr(0, count));
    while (!cut.empty() && (IsSpace(cut.back()) || cut.back() == U'\n'))
        cut.pop_back();
    return cut + U'…';
}

// How many characters of `text` fit before a "…". The cut falls between characters, and never before a mark that
// belongs to the character before it.
size_t LengthBeforeEllipsis(std::u32string_view text, const TextFormat& format, Vec2 box) {
    std::vector<size_t> cuts = {0}; // a lone "…" is the least that the box is given
    for (size_t at = 1; at < text.size(); ++at) {
        if (!IsCombining(text[at]))
            cuts.push_back(at);
    }
    const auto overflows = [&](size_t cut) { return LayOut(CutShort(text, cuts[cut]), format, box).overflows; };
    // Doubling first, so that a text far too long is shaped only as far as its box could reach.
    size_t fits = 0, over = 1;
    for (; over < cuts.size() && !overflows(over); over *= 2)
        fits = over;
    over = std::min(over, cuts.size()); // the whole text overflows
    while (over - fits > 1) {
        const size_t middle = (fits + over) / 2;
        (overflows(middle) ? over : fits) = middle;
    }
    return cuts[fits];
}

} // namespace

void BreakLinesBy(LineBreaking rule) {
    breaking = rule;
}

TextLayout LayOutText(std::string_view utf8, const TextFormat& format, Vec2 box) {
    const std::u32string text = DecodeUtf8(utf8);
    TextLayout layout = LayOut(text, format, box);
    if (!format.ellipsis || !layout.overflows)
        return layout;
    // What is cut off is not laid out, so its missing characters go unreported.
    layout = LayOut(CutShort(text, LengthBeforeEllipsis(text, format, box)), format, box);
    layout.cut = true;
    return layout;
}

} // namespace kv

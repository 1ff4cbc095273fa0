/*
 * Lays out a string by its format and paints the result, which is cached along with the box it was
 * made for. Painting and measuring in place both go through FittedInto, which lays out again when
 * the box differs or a setter has reset it.
 */
#include "engine/ui/Text.h"

#include "engine/scene/ClassTable.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Painter.h"

namespace kv {

COMPONENT(Text, FIELD(text), FIELD(font), FIELD(size), FIELD(minSize), FIELD(align), FIELD(wrap), FIELD(ellipsis),
          FIELD(lineHeight), FIELD(outline), FIELD(shadow), FIELD(outlineColor))

void Text::SetText(std::string value) {
    if (value == text)
        return;
    text = std::move(value);
    layoutBox.reset();
}

void Text::SetFont(Font value) {
    font = value;
    layoutBox.reset();
}

TextFormat Text::CurrentFormat() const {
    return {font, size, std::min(minSize, size), wrap, lineHeight, align.share, ellipsis};
}

Vec2 Text::PreferredSize(float maxWidth) const {
    TextFormat format = CurrentFormat();
    // A smallest size equal to the full one leaves no room to shrink.
    format.minSize = size;
    return LayOutText(text, format, {maxWidth, 0}).extent;
}

const TextLayout& Text::Fitted() {
    return FittedInto(Rect::AreaOf(*node).Size());
}

const TextLayout& Text::FittedInto(Vec2 box) {
    // After a reset the optional is empty and equals no box, so the text is laid out anew.
    if (std::exchange(layoutBox, box) != box)
        layout = LayOutText(text, CurrentFormat(), box);
    return layout;
}

std::vector<Text::GlyphBox> Text::GlyphBoxes() {
    const Area area = Rect::AreaOf(*node);
    const TextLayout& fitted = FittedInto(area.Size());
    const float reach = outline * fitted.size, drop = shadow * fitted.size;
    std::vector<GlyphBox> boxes;
    for (const PlacedGlyph& glyph : fitted.glyphs) {
        const Coverage shape = glyph.face->Rasterise(glyph.index, fitted.size, font.Weight());
        if (shape.pixels.empty())
            continue;
        const Vec2 corner = area.min + glyph.pen + Vec2(shape.left, shape.top - shape.height);
        const Area box{corner, corner + Vec2(shape.width, shape.height)};
        // The outline grows all four sides, the shadow just the bottom. At size 20 with outline
        // 0.1 and shadow 0.2, the left moves by 2 and the bottom by 2 + 4 = 6.
        boxes.push_back({box, {box.min - Vec2(reach, reach + drop), box.max + Vec2(reach)}});
    }
    return boxes;
}

void Text::Paint(Painter& painter, const Area& area) {
    FittedInto(area.Size());
    if (outline > 0 || shadow > 0) {
        // Painted first, so that the letters cover it; it fades along with the text's own alpha.
        painter.Glyphs(layout, area.min,
                       {.weight = font.Weight(), .outline = outline * layout.size, .drop = shadow * layout.size},
                       outlineColor.WithAlpha(outlineColor.a * color.a));
    }
    painter.Glyphs(layout, area.min, {.weight = font.Weight()}, color);
}

} // namespace kv

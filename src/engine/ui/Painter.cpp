/*
 * Converts pictures, nine-slice frames, text and particles from a widget's own space into that of
 * the draw list. Picture, NineSlice and Glyphs all end in Quad, which places the corners with the
 * transform and fades the colour by the look's alpha. Particles go to the list directly.
 */
#include "engine/ui/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Particles.h"
#include "engine/text/TextLayout.h"

namespace kv {

void Painter::Quad(const Texture* texture, const Area& area, const Area& uv, Color color) {
    if (area.IsEmpty())
        return;
    const auto corner = [&, faded = Faded(color)](bool right, bool top) {
        const auto pick = [&](const Area& of) { return Vec2(right ? of.max.x : of.min.x, top ? of.max.y : of.min.y); };
        return DrawList::Vertex{Place(pick(area)), pick(uv), faded};
    };
    // The corners run from the bottom left to the top left, top right and bottom right.
    list.AddQuad(texture, {corner(false, false), corner(false, true), corner(true, true), corner(true, false)});
}

void Painter::Picture(const Atlas::Patch& patch, const Area& area, Color color, const Area& shown) {
    const Area uv{patch.uvMin, patch.uvMax};
    // Area and texture are cut by the same shares, so a partly shown picture is cropped and not
    // squeezed.
    Quad(patch.texture, {area.At(shown.min), area.At(shown.max)}, {uv.At(shown.min), uv.At(shown.max)}, color);
}

void Painter::NineSlice(const Atlas::Patch& patch, const Area& area, Vec4 margins, Vec4 border, Color color) {
    // An area too small for its borders squeezes them.
    const Vec2 needed(border.x + border.z, border.y + border.w);
    // Borders of 30 and 30 in a width of 40 are scaled by two thirds to 20 each, which leaves the
    // middle column empty.
    const Vec2 squeeze = glm::min(area.Size() / glm::max(needed, Vec2(1)), Vec2(1));
    // Cuts run upwards from the bottom, so the bottom border (w) comes before the top one (y).
    const std::array<Vec2, 4> cuts{area.min, area.min + Vec2(border.x, border.w) * squeeze,
                                   area.max - Vec2(border.z, border.y) * squeeze, area.max};
    const Area uv{patch.uvMin, patch.uvMax};
    const std::array<Vec2, 4> uvs{uv.min, uv.At({margins.x, margins.w}), uv.At({1 - margins.z, 1 - margins.y}), uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Area{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Quad drops the empty cells that a missing border or a squeezed middle leaves.
            Quad(patch.texture, cell(cuts), cell(uvs), color);
        }
    }
}

void Painter::Effect(const Particles& particles) {
    const Mat4& toWorld = particles.node->WorldMatrix();
    // A node scaled to zero has no inverse, and its particles are skipped. Otherwise they go from
    // the world to the node's space and on through this transform.
    if (glm::determinant(toWorld) != 0)
        particles.AppendTo(list, {.fromWorld = transform * glm::inverse(toWorld), .alpha = look.alpha});
}

// Unscaled text is crisp only on whole pixels.
Vec2 Painter::SnapToPixels(Vec2 point) const {
    const bool unscaled = transform[0].x == 1 && transform[1].y == 1;
    // The rounding is done where the point lands: with a shift of 10.3, a point at 5 lands on
    // 15.3, is rounded to 15 and comes back as 4.7.
    return unscaled ? glm::round(point + Vec2(transform[3])) - Vec2(transform[3]) : point;
}

void Painter::Glyphs(const TextLayout& layout, Vec2 origin, Atlas::GlyphKey style, Color color) {
    style.size = layout.size;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        style.face = glyph.face;
        style.index = glyph.index;
        const Atlas::Patch& patch = Atlas::OfGlyph(style);
        // The pen is snapped before the patch's offset is added, so the offset itself is not
        // rounded.
        const Vec2 corner = SnapToPixels(origin + glyph.pen) + patch.offset;
        Quad(patch.texture, {corner, corner + patch.size}, {patch.uvMin, patch.uvMax}, color);
    }
}

} // namespace kv

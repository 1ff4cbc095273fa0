#pragma once

#include "engine/ui/Area.h"
#include "engine/ui/Atlas.h"

namespace kv {

class DrawList;
class Particles;
struct TextLayout;

// Turns one widget's shapes, given in its own space, into triangles.
class Painter {
public:
    struct Look {
        float alpha = 1;
        bool greyed = false; // inside a control that cannot be pressed
    };

    Painter(DrawList& list, const Mat4& transform, Look look) : list(list), transform(transform), look(look) {}

    // Draws the part `shown` (in shares of the area) of a picture that is stretched over `area`.
    void Picture(const Atlas::Patch& patch, const Area& area, Color color, const Area& shown = {{0, 0}, {1, 1}});

    // `margins` (left, top, right, bottom) are shares of the patch; they are drawn `border` wide.
    void NineSlice(const Atlas::Patch& patch, const Area& area, Vec4 margins, Vec4 border, Color color);

    // `style` gives everything but the face, the index and the size.
    void Glyphs(const TextLayout& layout, Vec2 origin, Atlas::GlyphKey style, Color color);

    void Effect(const Particles& particles);

    bool IsGreyed() const { return look.greyed; }

private:
    Vec3 Place(Vec2 point) const { return transform[3] + transform[0] * point.x + transform[1] * point.y; }
    Color Faded(Color color) const { return color.WithAlpha(color.a * look.alpha); }
    void Quad(const Texture* texture, const Area& area, const Area& uv, Color color);
    Vec2 SnapToPixels(Vec2 point) const;

    DrawList& list;
    Mat4 transform;
    Look look;
};

} // namespace kv

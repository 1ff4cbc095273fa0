/*
 * Paints sprites and plain textures into a widget's area, and reports a blocking graphic to the
 * Interface when it is disabled. Image::Paint picks the sprite and tint, then sends a bordered
 * sprite to PaintSliced and any other to Painter::Picture. Both paths ask the Atlas for a patch at
 * the scale at which it will be drawn, and cut it by fillAmount.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/scene/ClassTable.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Rect.h"

namespace kv {

COMPONENT(Graphic, FIELD(color), FIELD(blocks))
COMPONENT(Image, FIELD(sprite), FIELD(fillAmount), FIELD(keepAspect), FIELD(maxSize),
          PROBE(spriteName, self.sprite.Name()))
COMPONENT(RawImage, FIELD(keepAspect))

void Graphic::OnDisable() {
    if (blocks)
        Engine::Get<Interface>().Vanish(*this);
}

namespace {

constexpr Color kGreyedTint{0.78f, 0.78f, 0.82f, 1};

Area FilledShare(float amount) {
    return {{0, 0}, {Clamp01(amount), 1}};
}

// The tighter of the two axes decides: 200 by 100 in a room of 100 by 100 gives 0.5, which Fitted
// turns into a centred 100 by 50.
float ScaleToFit(Vec2 size, Vec2 room) {
    return std::min(room.x / size.x, room.y / size.y);
}

Area Fitted(Vec2 size, const Area& room) {
    return Area{room.Center(), room.Center()}.Grown(size * ScaleToFit(size, room.Size()) / 2.0f);
}

} // namespace

void Image::SetNativeSize() {
    if (!sprite)
        return;
    // The limit can shrink the sprite but not enlarge it, and counts as set once its x is above
    // zero. A 200 by 200 sprite with a limit of 100 by 50 becomes 50 by 50.
    const float scale = maxSize.x > 0 ? std::min(1.0f, ScaleToFit(sprite.Size(), maxSize)) : 1;
    node->GetOrAdd<Rect>()->SetSize(sprite.Size() * scale);
}

void Image::Paint(Painter& painter, const Area& area) {
    // Written as a negated comparison, so that a NaN amount paints nothing either.
    if (!sprite || !(fillAmount > 0) || area.IsEmpty())
        return;
    const Sprite shown = painter.IsGreyed() ? sprite.Greyed() : sprite;
    // The tint greys the picture only where Greyed returned the same sprite; otherwise it would be
    // greyed twice.
    const Color tint = painter.IsGreyed() && shown == sprite ? color * kGreyedTint : color;
    if (shown.Border() != Vec4(0))
        return PaintSliced(painter, shown, area, tint);

    const Area placed = keepAspect ? Fitted(shown.Size(), area) : area;
    const Vec2 stretch = placed.Size() / shown.Size();
    const Atlas::Patch& patch = Atlas::OfSprite(shown, std::max(stretch.x, stretch.y));
    painter.Picture(patch, placed, tint, FilledShare(fillAmount));
}

// A filling bar keeps both its round ends, and a sprite too large for the area shrinks its corners in proportion.
void Image::PaintSliced(Painter& painter, const Sprite& shown, const Area& area, Color tint) const {
    const Vec4 border = shown.Border();
    const Vec2 size = shown.Size();
    // At least 1 on each axis, because ScaleToFit divides by it and a sprite may have borders on
    // one axis only.
    const Vec2 corners = glm::max(Vec2(border.x + border.z, border.y + border.w), Vec2(1));
    const float scale = std::min(1.0f, ScaleToFit(corners, area.Size()));
    // With corners 40 wide in an area of 200, the share is at least 0.2, so a fill of 0.05 still
    // draws 40.
    const Area share = FilledShare(std::max(fillAmount, corners.x * scale / area.Size().x));
    painter.NineSlice(Atlas::OfSprite(shown, scale), {area.At(share.min), area.At(share.max)},
                      border / Vec4(size, size), border * scale, tint);
}

void RawImage::Paint(Painter& painter, const Area& area) {
    if (!texture)
        return;
    // The v coordinate runs from 1 at the bottom edge to 0 at the top.
    painter.Picture({texture.get(), {0, 1}, {1, 0}},
                    keepAspect ? Fitted(Vec2(texture->Width(), texture->Height()), area) : area, color);
}

} // namespace kv

#pragma once

#include "engine/core/Math.h"

namespace kv {

class Sprite;
class Texture;
class Typeface;

// Sprites and glyphs share the same few textures, so that a screen takes few draw calls. Each is packed when it is
// first drawn.
namespace Atlas {

struct Patch {
    const Texture* texture = nullptr; // none for a glyph without a shape
    Vec2 uvMin{0}, uvMax{0};          // the bottom left and top right corners
    Vec2 offset{0}, size{0};          // of a glyph, from its pen
};

struct GlyphKey {
    Typeface* face = nullptr;
    uint32_t index = 0;
    float size = 0;
    float weight = 0;
    float outline = 0; // with `drop`: how far the shape is grown
    float drop = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

// `magnification` is how much larger than its own size the sprite is shown; it chooses the detail.
const Patch& OfSprite(const Sprite& sprite, float magnification);
const Patch& OfGlyph(const GlyphKey& key);

// Between frames. An atlas that has spilled onto a further page is emptied, since a label split over two pages costs
// a draw call for each half; what is still shown gets packed again. Patches must not be kept across this call.
void Tidy();

// Between frames, when a new scene has taken over. The last one's pictures would leave the new one little room on the
// first page, and a spill that size is a further large page; so everything is packed again from the start.
void Empty();

} // namespace Atlas
} // namespace kv

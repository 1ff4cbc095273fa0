/*
 * Stores pictures premultiplied and gathers all writes into one changed rectangle.
 */
#include "engine/render/Texture.h"

namespace kv {

namespace {

// Filtering premultiplied colours leaves no dark fringe around a shape.
Pixel TimesAlpha(Pixel pixel) {
    // Adding 127 rounds to nearest: channel 100 at alpha 127 gives 50, not 49.
    const auto scale = [&](uint8_t channel) { return uint8_t((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Texture::Region Union(const Texture::Region& a, const Texture::Region& b) {
    // An empty `a` would otherwise pull the union to the origin. `b` must not be empty, which
    // Write ensures.
    if (a.IsEmpty())
        return b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace

Texture::Texture(int width, int height) : premultiplied(width, height) {}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
    Write(0, 0, bitmap);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    const Region region{x, y, x + bitmap.width, y + bitmap.height};
    if (region.IsEmpty())
        return;
    // Checked before the first row is copied, so a failed write changes nothing.
    if (x < 0 || y < 0 || region.right > Width() || region.bottom > Height())
        throw std::out_of_range("a picture was written outside its texture");

    for (int row = 0; row < bitmap.height; ++row)
        std::transform(&bitmap.At(0, row), &bitmap.At(0, row) + bitmap.width, &premultiplied.At(x, y + row),
                       TimesAlpha);
    // Far apart writes also mark what lies between them.
    changed = Union(changed, region);
}

} // namespace kv

/*
 * Keeps one GL image per texture, keyed by the texture's address, and brings it up to date as it
 * is bound: a texture without a live copy is uploaded whole, a changed one only in its changed
 * region.
 */
#include "engine/render/gl/TextureCache.h"

namespace kv {

namespace {

void Allocate(const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

// The row length lets GL step through the full bitmap while it reads only the region. It goes back
// to 0, or later uploads would be read with this bitmap's width.
void Update(const Bitmap& bitmap, const Texture::Region& region) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.left, region.top, region.right - region.left, region.bottom - region.top,
                    GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.At(region.left, region.top));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace

void TextureCache::Bind(const Texture* texture) {
    const Texture& original = texture ? *texture : white;
    Copy& copy = copies[&original];
    glBindTexture(GL_TEXTURE_2D, copy.image);
    // The pointer of a new entry counts as expired, and so does that of a texture that died and
    // left its address to this one.
    if (copy.original.expired()) {
        copy.original = original.lifetime;
        Allocate(original.premultiplied);
    } else if (!original.changed.IsEmpty()) {
        Update(original.premultiplied, original.changed);
    }
    original.changed = {};
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return entry.second.original.expired(); });
}

} // namespace kv

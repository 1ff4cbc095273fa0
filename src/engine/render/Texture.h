#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace kv {

// A picture that can be drawn. It lives in memory; the renderer copies what has changed when it next draws it.
// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture {
public:
    // A rectangle of pixels; `right` and `bottom` lie just outside it.
    struct Region {
        int left = 0, top = 0, right = 0, bottom = 0;

        bool IsEmpty() const { return right <= left || bottom <= top; }
    };

    Texture(int width, int height); // transparent
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return premultiplied.width; }
    int Height() const { return premultiplied.height; }

    // Replaces the pixels under `bitmap`, whose top left corner goes to (x, y). Throws when it does not fit.
    void Write(int x, int y, const Bitmap& bitmap);

private:
    friend class TextureCache;

    Bitmap premultiplied;
    mutable Region changed;
    std::shared_ptr<void> lifetime = std::make_shared<char>();
};

} // namespace kv

#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

#include <unordered_map>

namespace kv {

// The driver's copies of textures.
class TextureCache {
public:
    // Brings the copy up to date first. None is plain white.
    void Bind(const Texture* texture);

    // Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<void> original;
        Gl::Image image;
    };

    std::unordered_map<const Texture*, Copy> copies;
    Texture white{Bitmap(1, 1, {255, 255, 255, 255})};
};

} // namespace kv

#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Gl.h"

namespace kv {

// The scenery as it was last drawn, with its depth and stencil. While the camera and the scenery stand still, copying
// that is several times cheaper for a software rasteriser than drawing it again.
class Backdrop {
public:
    // For a view that fills `target`. False when the scenery must be drawn; call Keep afterwards.
    bool Restore(const View& view, std::span<const PlacedMesh> scenery, const Gl::Target& target);
    void Keep(const Gl::Target& target);

private:
    struct Subject {
        bool operator==(const Subject&) const = default;

        Mat4 worldToClip{0};
        Vec2 size{0};
        std::optional<Color> background;
        View::Sun sun;
        std::vector<View::Item> items;
    };

    Subject subject;
    bool still = false;
    bool kept = false;
    std::optional<Gl::Target> copy;
};

} // namespace kv

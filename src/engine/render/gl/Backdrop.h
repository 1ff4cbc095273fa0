#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Gl.h"

namespace kv {

// The scenery as it was last drawn, with its depth and stencil. While the camera and the scenery stand still, copying
// that is several times cheaper for a software rasteriser than drawing it again.
class Backdrop {
public:
    // Whether the copy still shows the scenery of a view that fills the target. When not, draw the scenery and Keep it.
    // Needs no context.
    bool Check(const View& view, std::span<const PlacedMesh> scenery);

    // Of those rows of the target alone.
    void Restore(const Gl::Target& target, Gl::Rows rows) const;
    void Keep(const Gl::Target& target, Gl::Rows rows);

    // Drops the copy, in the context that made it.
    void Forget();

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

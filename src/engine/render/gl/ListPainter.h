#pragma once

#include "engine/render/DrawSource.h"
#include "engine/render/gl/TextureCache.h"

namespace kv {

class ListPainter {
public:
    explicit ListPainter(Renderer::Stats& stats);

    // Draws into the current viewport. `pixelScale` is the size of a logical pixel in the target, for the clips.
    void Paint(std::span<const DrawQueue::Entry> entries, const Mat4& toClip, float pixelScale);

    void EndFrame() { textures.Sweep(); }

private:
    struct Call {
        DrawList::Batch batch;
        DrawQueue::Depth depth;
    };

    void Join(const DrawQueue::Entry& entry);
    void Draw(const Call& call, float pixelScale);

    Renderer::Stats& stats;
    Gl::Program program;
    Gl::Geometry geometry;
    TextureCache textures;
    std::vector<DrawList::PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Call> calls;
};

} // namespace kv

/*
 * Turns each quad into two indexed triangles with premultiplied colours, and opens a new batch
 * when the texture or clip differs from the last batch's.
 */
#include "engine/render/DrawList.h"

namespace kv {

namespace {

Pixel Pack(const Color& color, DrawList::Blend blend) {
    Pixel pixel = Premultiplied(color);
    // Premultiplied blending with zero alpha leaves what is behind at full strength, so the colour
    // is added and both blends fit one batch.
    if (blend == DrawList::Blend::Additive)
        pixel.a = 0;
    return pixel;
}

} // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clip.reset();
    blend = Blend::Normal;
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
        batches.push_back({texture, clip, uint32_t(indices.size())});

    const auto first = uint32_t(vertices.size());
    for (const Vertex& corner : corners)
        vertices.push_back({corner.position, corner.uv, Pack(corner.color, blend)});
    // A fan from the first corner: 0 1 2, then 0 2 3.
    for (uint32_t i = 2; i < corners.size(); ++i) {
        indices.push_back(first);
        indices.push_back(first + i - 1);
        indices.push_back(first + i);
    }
    batches.back().indexCount = uint32_t(indices.size()) - batches.back().firstIndex;
}

} // namespace kv

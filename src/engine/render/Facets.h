#pragma once

#include "engine/render/View.h"

namespace kv {

// The triangles of any number of meshes that a view can see, projected and lit, ready to go out in one draw call. A
// software rasteriser would do this work on the drawing thread, for the hidden half of every model too; done here, it
// can be shared among threads.
class Facets {
public:
    struct Vertex {
        Vec4 position; // clip coordinates
        Vec2 light;    // how squarely it faces the key light, and the highlight
        Pixel color;
    };

    // Shading follows the camera, from over its left shoulder, so faces read as well from the lobby as from above.
    static Vec3 ToKeyLight(const View& view);

    void Clear();
    void Add(const View& view, const PlacedMesh& placed, std::span<const uint32_t> triangleIndices);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

private:
    static constexpr uint32_t kNotAdded = UINT32_MAX;

    struct Corner {
        Vec4 clip;
        Vec2 pixel;
        uint32_t added = kNotAdded;
    };

    static bool MayShow(const View& view, const Corner& a, const Corner& b, const Corner& c);

    std::vector<Corner> corners;
};

} // namespace kv

#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/model/Shape.h"

#include <span>

namespace kv {

struct Sphere {
    Vec3 centre = kZero;
    float radius = 0;
};

// Shapes baked for one magnification: the triangles to draw, and the edges from which outlines and shadows are found.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Pixel color;
        uint8_t gloss = 0, glow = 0;
    };

    struct Face {
        Vec4 plane;
        std::array<uint32_t, 3> corners;
    };

    // Runs from `from` to `to` in the winding of `face`. At the rim of a flat shape `otherFace` is kNoFace.
    struct Edge {
        uint32_t from, to;
        uint32_t face, otherFace;
        bool buried;
    };

    // One shape's skin, with its seams welded.
    struct Hull {
        std::vector<Vec3> corners;
        std::vector<Face> faces;
        std::vector<Edge> edges;
        Sphere bounds;
        float thickness = 0;
        bool convex = false;
        bool castsShadow = false;
        float outline = 0;
        bool softOutline = false;
        Color ink;
    };

    static constexpr uint32_t kNoFace = UINT32_MAX;

    static Mesh Bake(std::span<const Shape> shapes, float pixelsPerUnit);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices; // the opaque triangles, then the translucent ones
    uint32_t opaqueIndexCount = 0;
    std::vector<Hull> hulls;
    Sphere bounds;
};

} // namespace kv

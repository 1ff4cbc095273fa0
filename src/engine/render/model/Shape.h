#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace kv {

// One primitive of a model, as docs/models.md describes it.
struct Shape {
    enum class Kind { Ball, Dome, Box, Cylinder, Cone, Capsule, Ring, Disc, Lathe, Plate, Tube };

    // How it is painted. Groups hand this down to their members.
    struct Finish {
        Color from, to; // bottom to top; a disc's middle to its rim; a tube's start to its end
        float gloss = 0;
        float glow = 0;
        float outline = 1; // relative width; 0 for none
        bool softOutline = false;
        std::optional<Color> ink;
        bool castsShadow = true;
        bool faceted = false;
        bool closeUp = false; // left out at the size of the battle, and below

        bool IsTranslucent() const { return from.a < 1 || to.a < 1; }
    };

    bool IsConvexSolid() const { return kind <= Kind::Capsule && size.y > 0; }

    Kind kind = Kind::Ball;
    Vec3 size = kOne;
    float round = 0;
    float taper = 1;
    int sides = 0;            // 0: as many as it takes to look round
    std::vector<Vec4> points; // a lathe's (radius, y), a plate's (x, z), a tube's (x, y, z, thickness)
    Mat4 transform{1};
    Finish finish;
};

// A shape's triangles. For each of them cross(b - a, c - a) points outwards.
struct Surface {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        float gradient = 0; // 0..1, between the finish's two colours
    };

    std::vector<Vertex> vertices;
    std::vector<std::array<uint32_t, 3>> triangles;
};

float LargestScale(const Mat4& transform);

// With just enough triangles to look round at that magnification, and with the shape's transform applied.
Surface Tessellate(const Shape& shape, float pixelsPerUnit);

} // namespace kv

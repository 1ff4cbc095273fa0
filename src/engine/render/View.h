#pragma once

#include "engine/core/Math.h"
#include "engine/render/model/Figure.h"

namespace kv {

// Everything that one camera sees in one frame, as plain values.
struct View {
    struct Item {
        bool operator==(const Item&) const = default;

        const Figure::Part* part = nullptr;
        Mat4 transform{1};
        Color tint;
        float flash = 0;
        bool castsShadow = true;
        bool receivesShadow = false;
    };

    struct Sun {
        bool operator==(const Sun&) const = default;

        Vec3 direction = glm::normalize(Vec3(0.36f, -0.88f, -0.3f));
        Color color;
        bool shadows = true;
    };

    // Set `size` first. The field of view is the vertical one.
    void Aim(const Vec3& position, const Quat& rotation, float fieldOfView, float near, float far);

    // How many pixels a unit at that place measures.
    float PixelsPerUnitAt(const Vec3& point) const;
    bool Sees(const Sphere& sphere) const;

    Mat4 worldToClip{1};
    Vec3 eye = kZero;
    Quat orientation = kNoRotation;
    float nearDistance = 1;
    float focalLength = 1; // in pixels
    float oversampling = 1;
    bool multisampled = false;
    Vec2 origin{0, 0}; // of the viewport, in pixels from the bottom left
    Vec2 size{kScreenWidth, kScreenHeight};
    std::optional<Color> background;
    uint32_t layers = UINT32_MAX;
    Sun sun;
    std::vector<Item> items;
};

// An item with the mesh that suits its size on the screen.
struct PlacedMesh {
    const View::Item* item;
    const Mesh* mesh;
    float scale;
    float detail; // below 1 in a crowd: the smallest outlines and shadows are left out
};

// The items of a view that show, or whose shadows may, from near to far.
struct Cast {
    explicit Cast(const View& view);

    std::vector<PlacedMesh> scenery; // what is too large to be an actor, and likely to stand still
    std::vector<PlacedMesh> actors;
    bool hasShadows = false;
};

} // namespace kv

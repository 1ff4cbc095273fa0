#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace kv::Physics {

struct Bounds {
    Vec3 min = kZero;
    Vec3 max = kZero;
};

// Where a point stands towards a shape. The distance is negative inside, and the normal always leads out.
struct Nearness {
    float distance = 0;
    Vec3 normal = kUp;
};

// A box with rounded edges, in world space. A plain box has no rounding; a sphere is nothing but rounding.
class Shape {
public:
    static Shape Box(const Vec3& center, const Vec3& size, const Quat& rotation = kNoRotation);
    static Shape Sphere(const Vec3& center, float radius);

    Bounds GetBounds() const;
    Nearness Near(const Vec3& point) const;

    // How far a ball travels along the ray until it touches the shape. One that starts in touch does so at 0 if it
    // heads inwards, and not at all otherwise.
    std::optional<float> Sweep(const Ray& ray, float radius, float maxDistance) const;

    // A distance along the ray beyond which a ball that overlaps the shape is sure to be clear of it.
    float ExitDistance(const Ray& ray, float radius) const;

private:
    Vec3 ToLocal(const Vec3& direction) const { return upright ? direction : glm::conjugate(rotation) * direction; }
    Vec3 ToWorld(const Vec3& direction) const { return upright ? direction : rotation * direction; }
    Ray ToLocal(const Ray& ray) const { return {ToLocal(ray.origin - center), ToLocal(ray.direction)}; }

    Vec3 center = kZero;
    Vec3 half = kZero;
    float rounding = 0;
    Quat rotation = kNoRotation;
    bool upright = true;
};

} // namespace kv::Physics

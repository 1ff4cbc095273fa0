/*
 * Measures and sweeps a ball against a rounded box in the box's own frame, where its faces line up
 * with the axes. Sweep first clips the ray to the box enlarged by the ball's radius and the
 * rounding. Where that box's square corners reach beyond the true rounded ones, it walks the ray
 * from face plane to face plane and solves for the touch. The frame is only shifted and turned, so
 * distances need no conversion back.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv::Physics {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A ball that heads inwards by less than this cosine slides along the surface.
constexpr float kGrazing = 1e-5f;

struct Stretch {
    float from = -kInfinity;
    float to = kInfinity;
};

// The part of a line that lies within a box about the origin; `from` is above `to` when there is none.
Stretch Clip(const Ray& ray, const Vec3& half) {
    Stretch inside;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.origin[axis];
        const float pace = ray.direction[axis];
        // A ray parallel to two faces never crosses them, so this axis either rules it out or sets
        // no limit; dividing would give NaN for a start exactly on a face.
        if (pace == 0) {
            if (std::abs(start) > half[axis])
                return {kInfinity, -kInfinity};
            continue;
        }
        // The face met first is the one against the direction: from 5 at a pace of -2 with half 1
        // it is +1, giving from = 2 and to = 3.
        const float nearFace = std::copysign(half[axis], -pace);
        inside.from = std::max(inside.from, (nearFace - start) / pace);
        inside.to = std::min(inside.to, (-nearFace - start) / pace);
    }
    return inside;
}

bool IsBeforeAFace(const Vec3& point, const Vec3& half) {
    return (std::abs(point.x) > half.x) + (std::abs(point.y) > half.y) + (std::abs(point.z) > half.z) == 1;
}

// The first distance beyond `after` at which the ray crosses the plane of one of the box's faces.
float NextFacePlane(const Ray& ray, const Vec3& half, float after) {
    float next = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0)
            continue;
        for (const float face : {-half[axis], half[axis]}) {
            const float distance = (face - ray.origin[axis]) / ray.direction[axis];
            if (distance > after)
                next = std::min(next, distance);
        }
    }
    return next;
}

// Between two face planes the same face, edge or corner stays the nearest, so the squared gap is one quadratic.
std::optional<float> TouchWithin(const Ray& ray, const Vec3& half, float radius, Stretch piece) {
    const Vec3 start = ray.At(piece.from);
    // The ends of a piece can lie on face planes, where rounding could choose either side, so the
    // middle decides which axes are outside.
    const Vec3 middle = ray.At((piece.from + piece.to) / 2);
    float a = 0, b = 0, c = -radius * radius;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(middle[axis]) <= half[axis])
            continue;
        const float gap = start[axis] - std::copysign(half[axis], middle[axis]);
        a += ray.direction[axis] * ray.direction[axis];
        b += ray.direction[axis] * gap;
        c += gap * gap;
    }
    // The ball already touches here: it counts when the gap is shrinking, or when a is 0 and the
    // gap stays constant over the piece.
    if (c <= 0)
        return b < 0 || a == 0 ? std::optional(piece.from) : std::nullopt;
    const float discriminant = b * b - a * c;
    if (b >= 0 || discriminant < 0)
        return std::nullopt;
    // This form of the smaller root avoids subtracting nearly equal numbers: a = 1, b = -5 and c =
    // 24 give 24 / (1 + 5) = 4.
    const float distance = piece.from + c / (std::sqrt(discriminant) - b);
    return distance <= piece.to ? std::optional(distance) : std::nullopt;
}

Nearness NearestFaceFromInside(const Vec3& point, const Vec3& half) {
    Nearness nearest{-kInfinity, kUp};
    for (int axis = 0; axis < 3; ++axis) {
        const float distance = std::abs(point[axis]) - half[axis];
        // Inside, the values are zero or below, so the largest marks the nearest face: point (1.5,
        // 0, 0) in half (2, 1, 3) gives -0.5, -1 and -3, hence the normal +x.
        if (distance > nearest.distance) {
            nearest = {distance, kZero};
            nearest.normal[axis] = std::copysign(1.0f, point[axis]);
        }
    }
    return nearest;
}

Nearness NearBox(const Vec3& point, const Vec3& half) {
    const Vec3 gap = point - glm::clamp(point, -half, half);
    const float distance = std::sqrt(SqrLength(gap));
    return distance > 0 ? Nearness{distance, gap / distance} : NearestFaceFromInside(point, half);
}

} // namespace

Shape Shape::Box(const Vec3& center, const Vec3& size, const Quat& rotation) {
    Shape shape;
    shape.center = center;
    shape.half = glm::abs(size) / 2.0f;
    shape.rotation = rotation;
    shape.upright = rotation == kNoRotation;
    return shape;
}

Shape Shape::Sphere(const Vec3& center, float radius) {
    Shape shape;
    shape.center = center;
    shape.rounding = radius;
    return shape;
}

Bounds Shape::GetBounds() const {
    const Vec3 reach =
        glm::abs(ToWorld(kRight)) * half.x + glm::abs(ToWorld(kUp)) * half.y + glm::abs(ToWorld(kForward)) * half.z;
    return {center - reach - rounding, center + reach + rounding};
}

Nearness Shape::Near(const Vec3& point) const {
    const Nearness local = NearBox(ToLocal(point - center), half);
    return {local.distance - rounding, ToWorld(local.normal)};
}

std::optional<float> Shape::Sweep(const Ray& worldRay, float radius, float maxDistance) const {
    const Ray ray = ToLocal(worldRay);
    const float reach = radius + rounding;
    const Stretch inside = Clip(ray, half + reach);
    const float from = std::max(inside.from, 0.0f);
    const float to = std::min(inside.to, maxDistance);
    if (from > to)
        return std::nullopt;
    if (from == 0) {
        const Nearness start = NearBox(ray.origin, half);
        if (start.distance <= reach)
            return Dot(start.normal, ray.direction) < -kGrazing ? std::optional(0.0f) : std::nullopt;
    }
    // With nothing to round, or straight before a face (outside along one axis only), the enlarged
    // box's surface is the true contact surface, so the clip distance is the answer.
    if (reach == 0 || (from > 0 && IsBeforeAFace(ray.At(from), half)))
        return from;

    // Starting with an empty piece lets each pass take the next plane strictly beyond the last, so
    // the loop advances until `to`.
    for (Stretch piece{from, from}; piece.to < to; piece.from = piece.to) {
        piece.to = std::min(NextFacePlane(ray, half, piece.from), to);
        if (const std::optional<float> touch = TouchWithin(ray, half, reach, piece))
            return touch;
    }
    return std::nullopt;
}

float Shape::ExitDistance(const Ray& ray, float radius) const {
    return Clip(ToLocal(ray), half + (radius + rounding)).to;
}

} // namespace kv::Physics

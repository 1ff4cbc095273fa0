/*
 * Gives the interface its rectangle arithmetic: two corners, from which sizes, points, hit tests
 * and combined areas are worked out without changing the original.
 */
#pragma once

#include "engine/core/Math.h"

namespace kv {

// An upright rectangle, y up.
struct Area {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 At(Vec2 share) const { return min + Size() * share; } // (0, 0) is the bottom left, (1, 1) the top right
    Vec2 Center() const { return At(Vec2(0.5f)); }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The edges count as inside, so even an area of no width contains the points on its line.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Area Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    // With y up, the bottom margin raises `min` and the top one lowers `max`: (0, 0) to (100, 50)
    // inset by (10, 5, 20, 15) gives (10, 15) to (80, 45).
    Area Inset(Vec4 leftTopRightBottom) const {
        const Vec4& by = leftTopRightBottom;
        return {min + Vec2(by.x, by.w), max - Vec2(by.z, by.y)};
    }
    // Areas that do not meet give a `max` below `min`, which IsEmpty reports.
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Union(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; } // holds both
};

inline constexpr Area kScreenArea{{0, 0}, {kScreenWidth, kScreenHeight}};

} // namespace kv

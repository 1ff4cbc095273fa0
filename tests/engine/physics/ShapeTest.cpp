/*
 * Checks the distance at which a moving ball first meets a box or sphere by comparing Sweep with a
 * slow march that relies only on Near. Seeded random rays go through both, which must agree on hit
 * or miss and on the distance. A second test covers a ball that already touches a face.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

#include <random>

namespace kv::Physics {
namespace {

// Creeps along the ray by the free distance around the ball, which can never pass the surface.
std::optional<float> Creep(const Shape& shape, const Ray& ray, float radius, float maxDistance) {
    for (float distance = 0; distance <= maxDistance;) {
        const float gap = shape.Near(ray.At(distance)).distance - radius;
        // The gap may shrink without ever reaching zero, so a small tolerance ends the march.
        if (gap < 1e-5f)
            return distance;
        distance += gap;
    }
    return std::nullopt;
}

TEST(Shape, SweepsAgreeWithCreepingUpOnFacesEdgesCornersAndSpheres) {
    const Shape shapes[] = {
        Shape::Box({1, 2, 3}, {4, 4, 8}),
        Shape::Box({1, 2, 3}, {6, 1, 3}, Euler({20, 50, -10})),
        Shape::Sphere({1, 2, 3}, 2),
    };
    std::mt19937 random(7);
    const auto somewhere = [&] {
        std::uniform_real_distribution<float> unit(-1, 1);
        return Vec3{unit(random), unit(random), unit(random)};
    };

    int hits = 0;
    for (const Shape& shape : shapes) {
        for (int i = 0; i < 2000; ++i) {
            // Radii cycle through 0, 0.75 and 1.5, so every third sweep is that of a bare ray.
            const float radius = float(i % 3) * 0.75f;
            const Vec3 origin = Vec3(1, 2, 3) + Normalized(somewhere()) * 12.0f;
            const Ray ray{origin, Normalized(Vec3(1, 2, 3) + somewhere() * 5.0f - origin)};
            const std::optional<float> swept = shape.Sweep(ray, radius, 30);
            const std::optional<float> crept = Creep(shape, ray, radius, 30);
            ASSERT_EQ(swept.has_value(), crept.has_value()) << "ray " << i;
            if (swept) {
                ASSERT_NEAR(*swept, *crept, 0.01f) << "ray " << i;
                ++hits;
            }
        }
    }
    // Two methods that both missed would agree too, so over a quarter of the 6000 rays must hit.
    EXPECT_GT(hits, 1500);
}

TEST(Shape, ABallInTouchIsStoppedOnlyWhenItHeadsInwards) {
    const Shape box = Shape::Box(kZero, Vec3(4));
    // The box ends at z = -2, so a ball of radius 1 centred at z = -3 just touches it.
    const Vec3 onFace{0, 0, -3};
    EXPECT_EQ(box.Sweep({onFace, kForward}, 1, 10), 0.0f);
    EXPECT_EQ(box.Sweep({onFace, -kForward}, 1, 10), std::nullopt);
    EXPECT_EQ(box.Sweep({onFace, kRight}, 1, 10), std::nullopt);
}

} // namespace
} // namespace kv::Physics

#pragma once

// All of physics that game code uses: bodies, colliders, contacts and casts. docs/motion.md has the rules.

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"

#include <limits>
#include <optional>

namespace kv {

// A touch, as one of its two sides sees it.
struct Contact {
    Ref<Node> other;
    Ref<RigidBody> body; // the other's; none for a wall
    Vec3 point = kZero;
    Vec3 normal = kUp;             // from the other towards this side
    Vec3 relativeVelocity = kZero; // of the other towards this side, before the bounce
};

struct CastHit {
    Ref<Node> node;
    Vec3 point = kZero; // on the surface that was hit
    Vec3 normal = kUp;
    float distance = 0;
};

namespace Physics {

inline constexpr Vec3 kGravity{0, -50, 0};
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The first collider in the way, triggers included. One that the cast starts inside of is passed over.
std::optional<CastHit> CastRay(const Ray& ray, LayerMask layers, float maxDistance = kUnlimited);
std::optional<CastHit> CastSphere(const Ray& ray, float radius, LayerMask layers, float maxDistance = kUnlimited);

} // namespace Physics
} // namespace kv

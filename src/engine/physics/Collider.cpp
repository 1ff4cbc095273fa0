/*
 * Keeps colliders registered with the simulation while they are enabled, and works out their world
 * shapes from the node's current transform.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/ClassTable.h"

namespace kv {

COMPONENT(Collider, FIELD(center), FIELD(trigger))
COMPONENT(BoxCollider, FIELD(size))
COMPONENT(SphereCollider, FIELD(radius))

void Collider::OnEnable() {
    // Looked up anew at each enabling.
    body = node->GetInParents<RigidBody>();
    Engine::Get<Physics::Simulation>().Add(*this);
}

void Collider::OnDisable() {
    Engine::Get<Physics::Simulation>().Remove(*this);
}

Physics::Shape BoxCollider::WorldShape() const {
    return Physics::Shape::Box(node->ToWorld(center), size * node->WorldScale(), node->Rotation());
}

float SphereCollider::WorldRadius() const {
    // The largest axis counts, regardless of sign: radius 0.5 under scale (1, -3, 2) gives 1.5.
    const Vec3 scale = glm::abs(node->WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

Physics::Shape SphereCollider::WorldShape() const {
    return Physics::Shape::Sphere(node->ToWorld(center), WorldRadius());
}

} // namespace kv

#pragma once

#include "engine/scene/Component.h"

namespace kv {

class RigidBody;

namespace Physics {
class Shape;
class Simulation;
} // namespace Physics

// A shape that bodies and casts meet, on its node's layer. It follows the node's position, rotation and scale.
// Contacts go to the components of the nearest node at or above it that has a body, else to those of its own.
class Collider : public Component {
    DECLARE_COMPONENT(Collider, Component);

public:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center = kZero;
    bool trigger = false; // stops nothing, and reports what enters it

private:
    friend class Physics::Simulation;

    virtual Physics::Shape WorldShape() const = 0;

    Ref<RigidBody> body;
    uint64_t serial = 0; // new at each enabling, so that a pooled node never inherits a touch; 0 while disabled
};

class BoxCollider : public Collider {
    DECLARE_COMPONENT(BoxCollider, Collider);

public:
    Vec3 size = kOne;

private:
    Physics::Shape WorldShape() const override;
};

class SphereCollider : public Collider {
    DECLARE_COMPONENT(SphereCollider, Collider);

public:
    float WorldRadius() const;

    float radius = 0.5f;

private:
    Physics::Shape WorldShape() const override;
};

} // namespace kv

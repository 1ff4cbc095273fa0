#pragma once

#include "engine/physics/Memory.h"
#include "engine/scene/Component.h"

namespace kv {

class SphereCollider;

namespace Physics {
class Interpolation;
class Simulation;
} // namespace Physics

// Moves its node in the physics steps. With a sphere collider on the same node it bounces off whatever its layer meets
// and that is not moving itself; without one it flies through everything. Writing the node's position teleports it.
class RigidBody : public Component {
    DECLARE_COMPONENT(RigidBody, Component);

public:
    enum class Constraints { None, KeepHeight };

    // A kinematic body reads zero and ignores writes. A write wakes a sleeping one.
    const Vec3& Velocity() const { return velocity; }
    void SetVelocity(const Vec3& value);
    void SetAngularVelocity(const Vec3& value); // radians a second

    // A kinematic body stays where its node is put, and is an obstacle to others.
    void SetKinematic(bool value);

    void Sleep(); // comes to rest, and hangs there until it is woken
    void WakeUp() { asleep = false; }

    void OnEnable() override;
    void OnDisable() override;

    bool gravity = false;
    float bounciness = 1; // the share of its speed into a surface that it keeps
    float maxAngularSpeed = 7;
    Constraints constraints = Constraints::None;

private:
    friend class Physics::Interpolation;
    friend class Physics::Simulation;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
    };

    Pose LocalPose() const { return {node->LocalPosition(), node->LocalRotation()}; }

    bool kinematic = false;
    bool asleep = false;
    Vec3 velocity = kZero;
    Vec3 angularVelocity = kZero;
    Ref<SphereCollider> sphere;
    Physics::Memory memory;
    Pose beforeStep, afterStep;
};

} // namespace kv

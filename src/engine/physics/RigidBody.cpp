/*
 * Guards the changes of a body's motion state: velocity writes are dropped while it is kinematic
 * and wake it otherwise, and enabling or disabling it enters it in the simulation or takes it out
 * with its motion and touch memory cleared.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/ClassTable.h"

namespace kv {

COMPONENT(RigidBody, FIELD(kinematic), FIELD(gravity), FIELD(bounciness), FIELD(maxAngularSpeed), FIELD(constraints),
          PROBE(velocity, self.velocity))

void RigidBody::SetVelocity(const Vec3& value) {
    if (kinematic)
        return;
    velocity = value;
    asleep = false;
}

void RigidBody::SetAngularVelocity(const Vec3& value) {
    if (kinematic)
        return;
    angularVelocity = value;
    asleep = false;
}

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value)
        return;
    velocity = angularVelocity = kZero;
    asleep = false;
}

void RigidBody::Sleep() {
    velocity = angularVelocity = kZero;
    asleep = true;
}

void RigidBody::OnEnable() {
    sphere = node->Get<SphereCollider>();
    // Equal poses make a frame drawn before the first step show the body where it stands.
    beforeStep = afterStep = LocalPose();
    Engine::Get<Physics::Simulation>().Add(*this);
}

void RigidBody::OnDisable() {
    Engine::Get<Physics::Simulation>().Remove(*this);
    velocity = angularVelocity = kZero;
    asleep = false;
    memory = {};
}

} // namespace kv

/*
 * Blends moving bodies' nodes between their last two step poses for drawing, and puts the
 * remembered true poses back when the object dies.
 */
#include "engine/physics/Interpolation.h"

#include "engine/physics/Simulation.h"
#include "engine/time/Time.h"

namespace kv::Physics {

Interpolation::Interpolation() {
    const Simulation* simulation = Engine::Find<Simulation>();
    if (!simulation)
        return;
    const float t = Time::StepFraction();
    for (const RigidBody* body : simulation->bodies) {
        const RigidBody::Pose pose = body->LocalPose();
        // A node that is no longer where the last step left it was moved by other code, and
        // blending would smear that jump across the screen.
        const bool teleported = pose.position != body->afterStep.position;
        if (body->kinematic || teleported)
            continue;
        Node& node = *body->node;
        truePoses.emplace_back(&node, pose);
        node.SetLocalPosition(Lerp(body->beforeStep.position, pose.position, t));
        if (pose.rotation == body->afterStep.rotation)
            node.SetLocalRotation(Slerp(body->beforeStep.rotation, pose.rotation, t));
    }
}

Interpolation::~Interpolation() {
    for (const auto& [node, pose] : truePoses) {
        node->SetLocalPosition(pose.position);
        node->SetLocalRotation(pose.rotation);
    }
}

} // namespace kv::Physics

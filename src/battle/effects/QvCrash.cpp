/*
 * Flings the pieces of a debris node apart and gives the node back to the pool when its time is
 * up. The node is reused, so each Crash first puts the pieces back where OnCreate found them. The
 * saved positions and rotations share the index of arrayRigidBody, which must not change after
 * creation.
 */
#include "battle/effects/QvCrash.h"

#include "battle/Dice.h"
#include "battle/Pooled.h"
#include "engine/physics/RigidBody.h"

namespace kv {

COMPONENT(QvCrash, FIELD(arrayRigidBody))

namespace {

constexpr float kLifeSeconds = 1;
constexpr float kSidewaysSpeed = 5;
constexpr float kSlowestRise = 10;
constexpr float kFastestRise = 35;
constexpr float kImpactSpeed = 5;
constexpr float kFastestSpin = 640;

} // namespace

void QvCrash::OnCreate() {
    for (const Ref<RigidBody>& piece : arrayRigidBody) {
        arrayOriginLocalPosition.push_back(piece->node->LocalPosition());
        arrayOriginLocalRotate.push_back(piece->node->LocalRotation());
    }
}

void QvCrash::Crash(const Vec3& inImpactVector) {
    // Left over from the last use, the old time would send the node back on its next frame.
    elapsedTime = 0;
    for (size_t i = 0; i < arrayRigidBody.size(); ++i) {
        RigidBody& piece = *arrayRigidBody[i];
        piece.node->SetLocalPosition(arrayOriginLocalPosition[i]);
        piece.node->SetLocalRotation(arrayOriginLocalRotate[i]);
        Vec3 burst = Dice::InCube(kSidewaysSpeed);
        // Replaces the random y, so that before the impact is added each piece flies upwards, at
        // 10 to 35.
        burst.y = Random::Range(kSlowestRise, kFastestRise);
        piece.SetVelocity(burst + inImpactVector * kImpactSpeed);
        piece.SetAngularVelocity(Dice::InCube(kFastestSpin));
    }
}

void QvCrash::OnFrame() {
    elapsedTime += Time::Delta();
    if (elapsedTime > kLifeSeconds)
        Pooled::Return(node);
}

} // namespace kv

/*
 * A knight that enters the block's trigger is sent on along the block's forward axis, and a
 * separate component turns its node by steps. Where both sit on one node, each step changes the
 * way the next knight leaves.
 */
#include "battle/blocks/QvUnitRedirector.h"

#include "battle/Dice.h"
#include "battle/knights/QvUnitMyBase.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Motion.h"

namespace kv {

COMPONENT(QvUnitRedirector, ROUTINE(CRASH_WALL_STATE))
COMPONENT(QvRedirectControl, FIELD(rotateDelay))

namespace {

constexpr float kEntryPunchScale = 0.925f;
constexpr float kTurnDegrees = 45;
constexpr float kTurnSeconds = 0.2f;

} // namespace

void QvUnitRedirector::OnCreate() {
    QvUnitBlock::OnCreate();
    localRotation = node->LocalRotation();
}

// The node may have been turned since it was created, so each enabling starts again from the
// facing saved in OnCreate.
void QvUnitRedirector::OnEnable() {
    QvUnitBlock::OnEnable();
    node->SetLocalRotation(localRotation);
}

void QvUnitRedirector::OnTriggerBegin(const Contact& contact) {
    const Ref<QvUnitMyBase> knight = contact.other->Get<QvUnitMyBase>();
    if (!knight)
        return;
    const Vec3 entry = knight->node->Position();
    const Vec3 centre = node->Position();
    // The target point has the block's x and z but the knight's own y, so the knight is lined up
    // with the centre without changing height.
    knight->Redirect(node->Forward(), {centre.x, entry.y, centre.z});
    Punch(kEntryPunchScale);
    ShowHitEffect("CFXM_Hit_NormalMob", entry, constCollideSkipTime);
}

Routine QvUnitRedirector::CRASH_WALL_STATE() {
    return FallAway();
}

void QvRedirectControl::OnEnable() {
    RestartRoutine(&QvRedirectControl::CoroutineRotate);
}

Routine QvRedirectControl::CoroutineRotate() {
    // Drawn once per enabling and then kept, so eight steps of 45 degrees the same way bring the
    // node full circle.
    const float degrees = Dice::Below(2) == 0 ? kTurnDegrees : -kTurnDegrees;
    for (;;) {
        co_await Seconds(rotateDelay);
        // The turn is not awaited: its 0.2 seconds run inside the next wait.
        Motion::RotateBy(node, {.amount = kUp * degrees, .time = kTurnSeconds});
    }
}

} // namespace kv

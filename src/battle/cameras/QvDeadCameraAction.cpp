/*
 * Flies its node to a block that is dying, looks at it for a moment and flies back, in three state
 * routines that each lead to the next. The event handler stores the hitter, the block and the pose
 * to return to. The engaged `hold` both marks a close-up as running and keeps the orbit from
 * moving the camera. The block waits for EVENT_END_OF_DEAD_CAMERA, which it gets after the return
 * flight, or at once if another close-up is running.
 */
#include "battle/cameras/QvDeadCameraAction.h"

#include "battle/knights/QvUnitMyBase.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"

namespace kv {

COMPONENT(QvDeadCameraAction, METHOD(EVENT_ACTION_DEAD_CAMERA), ROUTINE(FLYTO_STATE), ROUTINE(LOOK_AT_STATE),
          ROUTINE(RETURN_STATE))

namespace {

// Of real time.
constexpr float kFlightSeconds = 0.3f;
constexpr float kLookSeconds = 1;

constexpr float kTimeScale = 0.1f;
constexpr Vec3 kCloseUpOffset{0, 20, -30};

void LetDie(Ref<Node> block) {
    JxEventListener::BroadcastToTarget("EVENT_END_OF_DEAD_CAMERA", block);
}

} // namespace

void QvDeadCameraAction::OnCreate() {
    JxEventListener::AddListener("EVENT_ACTION_DEAD_CAMERA", this);
}

// A kill during a close-up gets none of its own.
void QvDeadCameraAction::EVENT_ACTION_DEAD_CAMERA(Ref<Node> inHitter, Ref<Node> inBlock, QvUnitBlock::DamagedBy by) {
    if (hold) {
        LetDie(inBlock);
        return;
    }
    // Only a normal hit has a knight to show striking; for other damage, or without a hitter, the
    // look goes ahead without the attack animation.
    knight = inHitter && by == QvUnitBlock::DamagedBy::NORMAL ? inHitter->Get<QvUnitMyBase>() : nullptr;
    block = inBlock;
    homePosition = node->Position();
    homeRotation = node->Rotation();
    hold.emplace();
    Goto(State::FLYTO);
}

Routine QvDeadCameraAction::FLYTO_STATE() {
    // Asks for 0.3 + 1 = 1.3 seconds, which spans the flight in and the look but not the flight
    // back.
    QvApplication::Static->SlowTime(kFlightSeconds + kLookSeconds, kTimeScale);
    // The negated offset (0, -20, 30) points from the camera's place straight back at the block.
    co_await FlyTo(block->Position() + kCloseUpOffset, LookRotation(-kCloseUpOffset));
    Goto(State::LOOK_AT);
}

// The knight moves at its usual pace in a world that has slowed down.
Routine QvDeadCameraAction::LOOK_AT_STATE() {
    if (knight) {
        knight->SetAnimatorSpeed(1 / kTimeScale);
        knight->SetTriggerOnAnimator("attack");
    }
    // Real time, since one second of game time would last ten at this time scale.
    co_await RealSeconds(kLookSeconds);
    if (knight)
        knight->SetAnimatorSpeed(1);
    Goto(State::RETURN);
}

Routine QvDeadCameraAction::RETURN_STATE() {
    co_await FlyTo(homePosition, homeRotation);
    // Let go only once the node is home, so the orbit does not fight the flight. The block is told
    // after that, when no close-up counts as running any more.
    hold.reset();
    LetDie(block);
    SetNextState(State::END);
}

Routine QvDeadCameraAction::FlyTo(Vec3 position, Quat rotation) {
    const Vec3 fromPosition = node->Position();
    const Quat fromRotation = node->Rotation();
    for (float elapsed = 0; elapsed < kFlightSeconds;) {
        co_await NextFrame();
        // Unscaled, so that slow motion does not stretch the flight. The last step may go past the
        // full time, and counts on Lerp and Slerp to stop at the end pose.
        elapsed += Time::UnscaledDelta();
        node->SetPosition(Lerp(fromPosition, position, elapsed / kFlightSeconds));
        node->SetRotation(Slerp(fromRotation, rotation, elapsed / kFlightSeconds));
    }
}

} // namespace kv

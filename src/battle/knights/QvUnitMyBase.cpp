/*
 * Runs a knight as a set of state routines, most of which loop once per physics step for as long
 * as m_State names them. Calls such as Fire, Retreat, Capture and Redirect store a target or set a
 * velocity and then change the state; the running loop sees this, ends and hands over through
 * NextState. The physics does the bouncing, while the loops correct speed, heading and facing.
 * Knights are reused, so what a state alters on the node or body is put back on disabling,
 * enabling or initialising.
 */
#include "battle/knights/QvUnitMyBase.h"

#include "battle/Pooled.h"
#include "data/QvConfig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Model.h"
#include "engine/tween/Motion.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"

namespace kv {

COMPONENT(QvUnitMyBase, FIELD(isPause), FIELD(arrayKnightTexture), FIELD(skMeshBody), FIELD(fireSpeed),
          ROUTINE(READY_STATE), ROUTINE(FIRE_STATE), ROUTINE(RETREAT_STATE), ROUTINE(CAPTURE_STATE),
          ROUTINE(REDIRECT_STATE), ROUTINE(RUN_AWAY_STATE))
COMPONENT(QvUnitMyFoot)

namespace {

constexpr int kReturnLineLayer = 13;
constexpr int kReturningLayer = 20;

// Per second.
constexpr float kFlightFacingRate = 25;
constexpr float kGlideFacingRate = 20;
constexpr float kSteerRadians = 10;

constexpr float kRetreatSpeedRatio = 1.5f;
constexpr float kReleaseSpeedRatio = 1.25f; // out of a jail or a redirector
constexpr float kSlowShareOfSquaredSpeed = 0.5f;
constexpr float kLostDistance = 256;
constexpr float kRedirectSeconds = 0.25f;
constexpr float kRunAwaySeconds = 5;
constexpr Vec3 kPopOffset{0, 10, 1};
constexpr float kPopSecondsEachWay = 0.5f;
constexpr int kBlinkFrames = 3;

} // namespace

void QvUnitMyBase::OnCreate() {
    QvUnit::OnCreate();
    animControl = animatorCache;
    node->Get<SphereCollider>()->radius = QvConfig::Static->unitRadius;
    // Scale and constraints are saved once, before any state can change them; OnDisable and PopUp
    // restore from these copies.
    scaleBackup = node->LocalScale();
    constraintsBackup = rigidBodyCache->constraints;
}

void QvUnitMyBase::OnEnable() {
    ShowModels(true);
    // This undoes LeaveTheFight, which moved the knight to the returning layer in its previous
    // use.
    JxUtil::SetLayerReculsively(node, Layers::Named("unit"));
    RestartIn(State::READY);
}

// A capture, a clone's entrance or a pause may have been cut short.
void QvUnitMyBase::OnDisable() {
    // The tweens stop first, or they could overwrite the values restored below.
    Motion::Stop(node);
    node->SetLocalScale(scaleBackup);
    node->SetLocalRotation(kNoRotation);
    rigidBodyCache->constraints = constraintsBackup;
    rigidBodyCache->SetKinematic(false);
}

void QvUnitMyBase::OnContactBegin(const Contact& contact) {
    OnContactStay(contact);
}

// Staying counts as well as beginning, so a knight already resting on the return line is still
// brought to READY.
void QvUnitMyBase::OnContactStay(const Contact& contact) {
    if (contact.other->layer != kReturnLineLayer)
        return;
    JxEventListener::Broadcast("EVENT_UNIT_GROUNDED", this);
    SetNextState(State::READY);
}

void QvUnitMyBase::InitUnit(int32_t inTableId, int32_t inWeaponId, int32_t inPower, int32_t colodID) {
    // An id out of range takes the nearest skin: with four skins, 7 gives the last and -1 the
    // first.
    if (skMeshBody && !arrayKnightTexture.empty())
        skMeshBody->SetSkin(arrayKnightTexture[std::clamp(colodID, 0, int32_t(arrayKnightTexture.size()) - 1)]);
    tableId = inTableId;
    WeaponId = inWeaponId;
    baseDamage = inPower;
    // The skills are looked up by tableId, so it must be set before this call.
    RefreshSkillValue();
    // The previous flight may have lasted long enough to turn the jumps homeward.
    isForwardJumpOver = true;
}

Routine QvUnitMyBase::READY_STATE() {
    return HoldState(State::READY);
}

void QvUnitMyBase::Fire(float speedupRatio) {
    Fire(node->Forward(), speedupRatio);
}

void QvUnitMyBase::Fire(const Vec3& inDirection, float speedupRatio) {
    // A kinematic body is not driven by its velocity, so this comes before the velocity is set.
    rigidBodyCache->SetKinematic(false);
    node->SetRotation(LookRotation(inDirection));
    speedCurrent = fireSpeed * (1 + speedupRatio);
    // The direction should have unit length, since it scales the speed. With a fireSpeed of 5 and
    // a ratio of 0.2, the knight flies at 6.
    rigidBodyCache->SetVelocity(inDirection * speedCurrent);
    SetNextState(State::FIRE);
}

Routine QvUnitMyBase::FIRE_STATE() {
    if (HaveSkill(SkillType::JUMP_OVER))
        StartRoutine(&QvUnitMyBase::CoroutineJumpoverTimeCheck);

    Vec3 lastVelocity = kZero;
    while (m_State == State::FIRE) {
        // Only the speed is eased towards speedCurrent; the direction stays as the last bounce
        // left it.
        if (KeepMoving(lastVelocity))
            rigidBodyCache->SetVelocity(Lerp(lastVelocity, Normalized(lastVelocity) * speedCurrent, Time::kStep));
        GuardAgainstSlowness();
        // The distance is measured from the world's origin. A knight that got this far out is
        // reported as if it had touched the return line.
        if (SqrLength(node->Position()) > kLostDistance * kLostDistance)
            JxEventListener::Broadcast("EVENT_UNIT_GROUNDED", this);
        co_await PhysicsStep();
    }
    // Otherwise the timer could turn the jumps homeward after this flight has ended.
    StopRoutine(&QvUnitMyBase::CoroutineJumpoverTimeCheck);
    NextState();
}

// True when it is moving and may be steered: it then faces its way. One that was stopped takes up its last motion.
bool QvUnitMyBase::KeepMoving(Vec3& lastVelocity) {
    if (isPause)
        return false;
    if (IsZero(rigidBodyCache->Velocity())) {
        rigidBodyCache->SetVelocity(lastVelocity);
        return false;
    }
    lastVelocity = rigidBodyCache->Velocity();
    Face(lastVelocity, kFlightFacingRate);
    return true;
}

void QvUnitMyBase::Face(const Vec3& direction, float rate) {
    // The turn covers a share of the remaining angle: at a step of 0.02 s, a rate of 25 closes
    // half of it each time.
    node->SetRotation(Slerp(node->Rotation(), LookRotation(Normalized(direction)), rate * Time::kStep));
}

void QvUnitMyBase::GuardAgainstSlowness() {
    const Vec3 velocity = rigidBodyCache->Velocity();
    // Half of the squared speed is about 71% of the speed: with a fireSpeed of 5, help begins
    // below roughly 3.5. The pull follows the facing, which still gives a direction when the
    // velocity has almost vanished.
    if (!isPause && SqrLength(velocity) < kSlowShareOfSquaredSpeed * fireSpeed * fireSpeed)
        rigidBodyCache->SetVelocity(Lerp(velocity, node->Forward() * fireSpeed, Time::kStep));
}

void QvUnitMyBase::Retreat(const Vec3& inTarget) {
    retreatTarget = inTarget;
    SetNextState(State::RETREAT);
}

Routine QvUnitMyBase::RETREAT_STATE() {
    Vec3 lastVelocity = kZero;
    while (m_State == State::RETREAT) {
        if (KeepMoving(lastVelocity))
            CurveTowards(retreatTarget, speedCurrent * kRetreatSpeedRatio);
        GuardAgainstSlowness();
        co_await PhysicsStep();
    }
    NextState();
}

void QvUnitMyBase::CurveTowards(const Vec3& target, float speed) {
    Vec3 wanted = Normalized(target - node->Position());
    // Steering is level, whatever the height of the target. A target straight above or below
    // leaves no direction, and the velocity is then kept.
    wanted.y = 0;
    if (IsZero(wanted))
        return;
    // The limited turn makes the knight swing round in an arc instead of snapping towards the
    // target.
    const Vec3 heading = RotateTowards(Normalized(rigidBodyCache->Velocity()), wanted, kSteerRadians * Time::kStep);
    rigidBodyCache->SetVelocity(Normalized(heading) * speed);
}

void QvUnitMyBase::LeaveTheFight() {
    node->layer = kReturningLayer;
}

void QvUnitMyBase::Capture(const Vec3& inTarget) {
    retreatTarget = inTarget;
    TurnAbout(State::CAPTURE);
}

void QvUnitMyBase::TurnAbout(State next) {
    // The turn must precede the state change, because PopUp saves this heading and sets off along
    // it.
    node->SetRotation(LookRotation(-node->Forward()));
    speedCurrent = fireSpeed;
    SetNextState(next);
}

Routine QvUnitMyBase::CAPTURE_STATE() {
    // The state is not checked during the jump, so a change made meanwhile takes effect only after
    // its full second.
    co_await PopUp();
    while (m_State == State::CAPTURE) {
        GlideTowards(retreatTarget);
        co_await PhysicsStep();
    }
    NextState();
}

// A jump for joy, after which it sets off the way it faces.
Routine QvUnitMyBase::PopUp() {
    LeaveTheFight();
    const Vec3 start = node->Position();
    const Quat heading = node->Rotation();
    // While kinematic, the body leaves position and rotation to the tweens.
    rigidBodyCache->SetKinematic(true);
    rigidBodyCache->constraints = RigidBody::Constraints::None;

    Motion::MoveTo(node, {.position = start + kPopOffset, .time = kPopSecondsEachWay, .ease = Ease::Out});
    Motion::ScaleTo(node, {.scale = scaleBackup * kPopScale, .time = kPopSecondsEachWay, .ease = Ease::OutCubic});
    Motion::RotateBy(node, {.amount = kUp * 360.0f, .time = 2 * kPopSecondsEachWay});
    co_await Seconds(kPopSecondsEachWay);
    Motion::MoveTo(node, {.position = start, .time = kPopSecondsEachWay, .ease = Ease::In});
    Motion::ScaleTo(node, {.scale = scaleBackup, .time = kPopSecondsEachWay, .ease = Ease::InCubic});
    co_await Seconds(kPopSecondsEachWay);

    // The tweens may not have landed exactly, so the pose is set outright; the heading matters
    // most, as the launch below uses it.
    Motion::Stop(node);
    node->SetPosition(start);
    node->SetRotation(heading);
    node->SetLocalScale(scaleBackup);
    rigidBodyCache->constraints = constraintsBackup;
    rigidBodyCache->SetKinematic(false);
    // The body must be dynamic again by now. A fireSpeed of 5 gives 6.25, and GlideTowards then
    // keeps that speed while changing only the direction.
    rigidBodyCache->SetVelocity(node->Forward() * fireSpeed * kReleaseSpeedRatio);
}

void QvUnitMyBase::GlideTowards(const Vec3& target) {
    if (isPause)
        return;
    Face(rigidBodyCache->Velocity(), kGlideFacingRate);
    CurveTowards(target, Length(rigidBodyCache->Velocity()));
}

void QvUnitMyBase::Redirect(const Vec3& inDirection, const Vec3& inPosition) {
    // Only a knight in free flight can be redirected; one that is retreating or captured carries
    // on.
    if (m_State != State::FIRE)
        return;
    directionRedirect = inDirection;
    positionRedirect = inPosition;
    SetNextState(State::REDIRECT);
}

Routine QvUnitMyBase::REDIRECT_STATE() {
    node->SetPosition(positionRedirect);
    for (float clock = 0; m_State == State::REDIRECT;) {
        // Clearing the motion at every step keeps collisions from pushing the knight away while it
        // turns.
        rigidBodyCache->SetVelocity(kZero);
        rigidBodyCache->SetAngularVelocity(kZero);
        if (!isPause) {
            Face(directionRedirect, kGlideFacingRate);
            if (clock > kRedirectSeconds)
                SetNextState(State::FIRE);
            clock += Time::kStep;
        }
        co_await PhysicsStep();
    }
    // The velocity is set before FIRE starts, so that its first step finds the knight moving; FIRE
    // then eases it towards speedCurrent.
    rigidBodyCache->SetVelocity(directionRedirect * fireSpeed * kReleaseSpeedRatio);
    NextState();
}

void QvUnitMyBase::SetPause(bool paused) {
    rigidBodyCache->SetKinematic(paused);
}

void QvUnitMyBase::ShowModels(bool shown) {
    JxUtil::ActivateComponent(node->GetAllInChildren<Model>(), shown);
}

void QvUnitMyBase::RunAway(const Vec3& inTarget) {
    runAwayTarget = inTarget;
    TurnAbout(State::RUN_AWAY);
}

Routine QvUnitMyBase::RUN_AWAY_STATE() {
    co_await PopUp();
    // Paused steps do not count towards the five seconds.
    for (float clock = 0; m_State == State::RUN_AWAY; clock += isPause ? 0 : Time::kStep) {
        if (clock > kRunAwaySeconds) {
            Pooled::Return(node);
            // The node has gone back to the pool, so the routine ends without entering another
            // state.
            co_return;
        }
        GlideTowards(runAwayTarget);
        co_await PhysicsStep();
    }
    NextState();
}

void QvUnitMyBase::SetAnimatorSpeed(float speed) {
    animControl->speed = speed;
}

Routine QvUnitMyBase::CoroutineBlink() {
    // One frame in three is hidden. The loop has no end of its own, so whoever starts it has to
    // stop it; OnEnable shows the models again.
    for (int frame = 0;; frame = (frame + 1) % kBlinkFrames) {
        ShowModels(frame != 0);
        co_await NextFrame();
    }
}

} // namespace kv

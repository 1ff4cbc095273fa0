/*
 * Carries a pooled cannonball from Fire to its impact and back to the pool. FLY sets the velocity
 * once and leaves the path to physics, while the routine watches height and time. A hit or a fall
 * below zero height leads through EXPLODE to DEATH; a flight that lasts too long goes to DEATH
 * directly. The friendly flag decides both the aim point and whether blocks or the player can be
 * hit.
 */
#include "battle/support/QvUnitCannonBall.h"

#include "battle/Pooled.h"
#include "battle/blocks/QvUnitBlock.h"
#include "battle/cameras/OrbitCamera.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "engine/physics/Physics.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT(QvUnitCannonBall, ROUTINE(IDLE_STATE), ROUTINE(FLY_STATE), ROUTINE(EXPLODE_STATE), ROUTINE(DEATH_STATE))

namespace {

constexpr float kSpinRadians = 15;
constexpr float kLongestFlightSeconds = 5;
constexpr float kDigitSeconds = 0.5f;
constexpr float kExplosionSeconds = 0.5f;
constexpr float kHitShakeDegrees = 0.05f;
constexpr float kHitShakeSeconds = 1;

Vec3 LevelNormal(const Vec3& direction) {
    // For (0, 0, 1) this gives (1, 0, 0): level, and at right angles to the direction.
    return Normalized(Cross({direction.x, 0, direction.z}, -kUp));
}

} // namespace

void QvUnitCannonBall::OnCreate() {
    QvUnit::OnCreate();
    rigidCache = rigidBodyCache;
}

void QvUnitCannonBall::OnEnable() {
    RestartIn(State::IDLE);
}

void QvUnitCannonBall::Fire(Ref<Node> inSourceObject, Ref<Node> inTargetObject, float inFireAngle, int32_t inDamage,
                            bool inFriendly) {
    sourceObject = inSourceObject;
    targetObject = inTargetObject;
    fireAngle = inFireAngle;
    attackDamage = inDamage;
    friendly = inFriendly;
    // Call this after the node is enabled, since OnEnable restarts the ball in IDLE and would drop
    // the request.
    SetNextState(State::FLY);
}

Routine QvUnitCannonBall::IDLE_STATE() {
    return HoldState(State::IDLE);
}

Routine QvUnitCannonBall::FLY_STATE() {
    // Without a target the ball gets no velocity here, but the limits below still bring it back to
    // the pool.
    if (targetObject)
        Launch();
    for (float flown = 0; m_State == State::FLY;) {
        flown += Time::Delta();
        if (node->Position().y < 0)
            SetNextState(State::EXPLODE);
        else if (flown > kLongestFlightSeconds)
            SetNextState(State::DEATH);
        co_await NextFrame();
    }
    NextState();
}

void QvUnitCannonBall::Launch() {
    Vec3 target = targetObject->Position();
    if (!friendly)
        target += targetObject->Rotation() * targetObject->Get<BoxCollider>()->center;
    rigidCache->SetVelocity(BallisticVelocity(target, fireAngle));
    // The limit is raised first, so that a lower one cannot cut the spin set next.
    rigidCache->maxAngularSpeed = kSpinRadians;
    // The level normal is taken twice, once inside AngleVelocity. A way of (0, 0, 1) gives (1, 0,
    // 0) and then (0, 0, -1), so the ball spins about its line of flight.
    rigidCache->SetAngularVelocity(LevelNormal(AngleVelocity(target)) * kSpinRadians);
}

Vec3 QvUnitCannonBall::BallisticVelocity(const Vec3& target, float angle) const {
    const Vec3 way = target - node->Position();
    const float distance = Length({way.x, 0, way.z});
    const float radians = angle * kDegToRad;
    // The range formula for level ground is used, with the height difference turned into extra or
    // lost range. At 45 degrees, a target 30 away and 5 lower counts as 25, and the squared speed
    // is 25 times gravity.
    const float levelRange = distance + way.y / std::tan(radians);
    const float squaredSpeed = levelRange * Length(Physics::kGravity) / std::sin(2 * radians);
    // An angle of 0 makes the division fail, and a target close by but far below gives a negative
    // value: 3 away and 5 lower at 45 degrees counts as -2. The ball then simply drops.
    if (!std::isfinite(squaredSpeed) || squaredSpeed < 0)
        return kZero;
    // The level part has the length `distance`, so a rise of distance * tan gives exactly the
    // firing angle.
    return std::sqrt(squaredSpeed) * Normalized({way.x, distance * std::tan(radians), way.z});
}

Vec3 QvUnitCannonBall::AngleVelocity(const Vec3& target) const {
    return LevelNormal(target - node->Position());
}

void QvUnitCannonBall::OnTriggerBegin(const Contact& contact) {
    // The first hit moves the state off FLY, so a ball that touches two blocks damages only one.
    if (m_State != State::FLY)
        return;
    if (const Ref<QvUnitBlock> block = contact.other->Get<QvUnitBlock>(); block && friendly) {
        block->DamageAndDisplay(attackDamage, QvUnitBlock::DamagedBy::NORMAL, kDigitSeconds);
        SetNextState(State::EXPLODE);
    } else if (!friendly && contact.other->Get<QvUnitPlayer>()) {
        JxEventListener::Broadcast("EVENT_SET_DAMAGE", attackDamage);
        ShakeMainCamera(kHitShakeDegrees, kHitShakeSeconds);
        SetNextState(State::EXPLODE);
    }
}

Routine QvUnitCannonBall::EXPLODE_STATE() {
    QvFxControl::PlayOnce("CFXM_Explosion_Cannon", node->Position(), kExplosionSeconds);
    Goto(State::DEATH);
    co_return;
}

Routine QvUnitCannonBall::DEATH_STATE() {
    Pooled::Return(node);
    co_return;
}

} // namespace kv

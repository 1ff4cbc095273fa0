// From a touch to an aim: the knights fly the way the finger lies from an anchor below the first touch.

#include "battle/launcher/QvGuideLine.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Line.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT_SECTION(QvUnitPlayer, Aiming, ROUTINE(AIM_STATE), ROUTINE(AIM_LOCK_STATE))

constexpr int kAnchorTries = 10;

bool QvUnitPlayer::IsHitGround(Vec2 inScreenPos) {
    return GetWorldFromScreen(inScreenPos, hitInfo);
}

bool QvUnitPlayer::GetWorldFromScreen(Vec2 inScreenPos, Vec3& inWorldPos) {
    const auto hit = Physics::CastRay(Camera::Main()->ScreenRay(inScreenPos), layerMaskGroundTouch);
    // A miss overwrites the result with zero, so callers must check the return value before using
    // it.
    inWorldPos = hit ? hit->point : kZero;
    return hit.has_value();
}

// The anchor is the lowest point over the ground within a short reach below the touch.
bool QvUnitPlayer::StartAim(Vec2 inClick) {
    // Nothing has been changed yet at this point, so a refused touch leaves the earlier aim data
    // alone.
    if (!IdleInited || onSkillThunder || onSkillSpearTrap)
        return false;
    constexpr float reach = constDefaultDragOffsetScreen * kScreenHeight;
    clickPosition = inClick - Vec2(0, reach);
    for (int tried = 0; tried < kAnchorTries; ++tried) {
        if (IsHitGround(clickPosition)) {
            clickPositionWorld = hitInfo;
            currentPosition = clickPosition;
            SetNextState(State::AIM);
            return true;
        }
        // The tries climb from the full reach to a tenth of it, so the anchor never coincides with
        // the touch.
        clickPosition.y += reach / kAnchorTries;
    }
    return false;
}

Routine QvUnitPlayer::AIM_STATE() {
    JxEventListener::Broadcast("EVENT_PLAYER_STATE", State::AIM);
    // This is only a hint; aiming continues either way.
    if (QvInven::Static->GetAllPower() == 0 && !QvInven::Static->HasSocialFriends())
        QvGameMaster::Static->tipNoWeapon->Show();
    while (m_State == State::AIM) {
        UpdateAim();
        co_await NextFrame();
    }
    NextState();
}

void QvUnitPlayer::UpdateAim() {
    // One pixel upwards is enough to give a direction.
    if (currentPosition == clickPosition) // Without a drag there would be no direction.
        currentPosition.y += 1;
    // Off the ground the last valid direction stays in force.
    if (!IsHitGround(currentPosition))
        return;
    fireDirection = Normalized(hitInfo - clickPositionWorld);
    const float angle = Angle(kForward, fireDirection);
    // Angle does not tell left from right, so x supplies the sign: (0.6, 0, 0.8) and (-0.6, 0,
    // 0.8) give the same angle, and the second is negated.
    guideLine->UpdateAimDirection(fireDirection.x > 0 ? angle : -angle);
}

Vec3 QvUnitPlayer::AimDirection() const {
    return guideLine->GetCurrentAimDirection();
}

void QvUnitPlayer::LockAim(bool isLock) {
    // Locking works only from AIM and unlocking only from AIM_LOCK, so a repeated call or one made
    // during an attack changes nothing.
    if (m_State == (isLock ? State::AIM : State::AIM_LOCK))
        SetNextState(isLock ? State::AIM_LOCK : State::AIM);
}

Routine QvUnitPlayer::AIM_LOCK_STATE() {
    lineRenderer->color = Color::Red;
    JxEventListener::Broadcast("EVENT_PLAYER_STATE", State::AIM_LOCK);
    while (m_State == State::AIM_LOCK)
        co_await NextFrame();
    // The colour is restored however the lock ends, whether by unlocking, firing or cancelling.
    lineRenderer->color = Color::White;
    NextState();
}

void QvUnitPlayer::CancelAim() {
    if (m_State == State::IDLE)
        return;
    SetNextState(State::IDLE);
    HideGuide();
}

void QvUnitPlayer::Attack() {
    // A second call finds ATTACK already set and returns, so one aim starts one volley.
    if (m_State != State::AIM && m_State != State::AIM_LOCK)
        return;
    SetNextState(State::ATTACK);
    JxEventListener::Broadcast("EVENT_UI_KNIGHT_ANIMATION", "run");
}

void QvUnitPlayer::HideGuide() {
    HideAimLines();
    guideLine->node->Hide();
}

void QvUnitPlayer::HideAimLines() {
    lineRenderer->SetEnabled(false);
    lineRendererOffset->SetEnabled(false);
}

} // namespace kv

/*
 * Glides a camera between two configured poses. ChangeState restarts one routine, which blends
 * position, rotation and field of view frame by frame and records the new state when it arrives.
 */
#include "battle/cameras/MainCameraCtrl.h"

#include "engine/render/Camera.h"

namespace kv {

COMPONENT(MainCameraCtrl, FIELD(m_camera), FIELD(m_transCamera), FIELD(m_vPosision_IDLE), FIELD(m_vRotation_IDLE),
          FIELD(m_fFOV_IDLE), FIELD(m_fDurationToIdle), FIELD(m_vPosision_INGAME), FIELD(m_vRotation_INGAME),
          FIELD(m_fFOV_INGAME), FIELD(m_fDurationToIngame))

namespace {

// Along an arc around the origin.
Vec3 ArcBetween(const Vec3& from, const Vec3& to, float t) {
    // Direction and distance are blended apart. Between points 10 and 20 away that lie 90 degrees
    // apart, t = 0.5 gives a point 45 degrees along and 15 away, where a straight line would cut
    // closer to the origin.
    const Vec3 direction = RotateTowards(Normalized(from), Normalized(to), Angle(from, to) * kDegToRad * t);
    return direction * Lerp(Length(from), Length(to), t);
}

} // namespace

void MainCameraCtrl::OnEnable() {
    Apply(PoseOf(eCAMERA_STATE::IDLE));
}

// Whatever is not READY gets the idle pose, so a further state needs a case here and in
// GetCamTransDuration.
MainCameraCtrl::Pose MainCameraCtrl::PoseOf(eCAMERA_STATE eState) const {
    if (eState == eCAMERA_STATE::READY)
        return {m_vPosision_INGAME, Euler(m_vRotation_INGAME), m_fFOV_INGAME};
    return {m_vPosision_IDLE, Euler(m_vRotation_IDLE), m_fFOV_IDLE};
}

void MainCameraCtrl::Apply(const Pose& pose) {
    m_transCamera->SetPosition(pose.position);
    m_transCamera->SetRotation(pose.rotation);
    m_camera->fieldOfView = pose.fieldOfView;
}

float MainCameraCtrl::GetCamTransDuration(eCAMERA_STATE eState) const {
    return eState == eCAMERA_STATE::READY ? m_fDurationToIngame : m_fDurationToIdle;
}

void MainCameraCtrl::ChangeState(eCAMERA_STATE eState) {
    RestartRoutine(&MainCameraCtrl::Transition, eState);
}

Routine MainCameraCtrl::Transition(eCAMERA_STATE eState) {
    const Pose from = PoseOf(m_eCurState);
    const Pose to = PoseOf(eState);
    const float duration = GetCamTransDuration(eState);
    // t stays below 1 in the loop, and a duration of 0 skips it, so nothing is divided by zero.
    // The Apply after the loop sets the exact end pose in both cases.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float t = elapsed / duration;
        Apply({ArcBetween(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
               Lerp(from.fieldOfView, to.fieldOfView, t)});
        co_await EndOfFrame();
    }
    Apply(to);
    // Set on arrival, because the next glide takes its starting pose from this state.
    m_eCurState = eState;
}

} // namespace kv

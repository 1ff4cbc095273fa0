#pragma once

#include "engine/Engine.h"

namespace kv {

class Camera;

enum class eCAMERA_STATE { IDLE, READY };

// The main camera's lobby and battle poses. It takes the lobby's when it is enabled.
class MainCameraCtrl : public Component {
    DECLARE_COMPONENT(MainCameraCtrl, Component);

public:
    // Glides to the pose of that state.
    void ChangeState(eCAMERA_STATE eState);
    float GetCamTransDuration(eCAMERA_STATE eState) const;

    Ref<Camera> m_camera;
    Ref<Node> m_transCamera;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        float fieldOfView;
    };

    void OnEnable() override;
    Pose PoseOf(eCAMERA_STATE eState) const;
    void Apply(const Pose& pose);
    Routine Transition(eCAMERA_STATE eState);

    Vec3 m_vPosision_IDLE = kZero;
    Vec3 m_vRotation_IDLE = kZero;
    float m_fFOV_IDLE = 30;
    float m_fDurationToIdle = 1;
    Vec3 m_vPosision_INGAME = kZero;
    Vec3 m_vRotation_INGAME = kZero;
    float m_fFOV_INGAME = 30;
    float m_fDurationToIngame = 1;
    eCAMERA_STATE m_eCurState = eCAMERA_STATE::IDLE;
};

} // namespace kv

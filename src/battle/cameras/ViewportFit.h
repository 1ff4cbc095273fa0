#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace kv {

// The largest 9:16 viewport in the middle of a screen of that many pixels.
Viewport FitDesignShape(Vec2 screen);

// Fits a camera to the 9:16 design shape, once.
class CameraRectCtrl : public Component {
    DECLARE_COMPONENT(CameraRectCtrl, Component);

    void OnCreate() override;
    Routine KeepFitted();

    Ref<Camera> m_camera; // by default its node's
    bool ActivateWhenIOS = true;
};

// On a screen taller than 9:16, narrows a camera to the design shape for a battle, and widens it again afterwards.
class FlexibleCamRectCtrl : public Component {
    DECLARE_COMPONENT(FlexibleCamRectCtrl, Component);

public:
    void FitTo(Vec2 screen);
    void EVENT_ENTER_INGAME(bool bEnter);

private:
    void OnCreate() override;
    Routine Animate(bool bEnter);

    Ref<Camera> m_camera; // by default its node's
    float m_fX = 0;
    float m_fY = 0;
    float m_fWidth = 1;
    float m_fHeight = 1;
};

} // namespace kv

/*
 * Works out a centred 9:16 viewport as fractions of the screen and applies it to cameras. One
 * component does so at creation; the other keeps the fitted values and blends towards or away from
 * them when a battle begins or ends.
 */
#include "battle/cameras/ViewportFit.h"

#include "framework/JxEventListener.h"

namespace kv {

COMPONENT(CameraRectCtrl, FIELD(m_camera), FIELD(ActivateWhenIOS))
COMPONENT(FlexibleCamRectCtrl, FIELD(m_camera), METHOD(EVENT_ENTER_INGAME))

namespace {

constexpr Vec2 kScreen{kScreenWidth, kScreenHeight};
constexpr float kRefitSeconds = 1;
constexpr float kAnimationSeconds = 1.5f;

} // namespace

// At most one side shrinks. A screen of 1080 x 2400 keeps its full width and gets a height of 1920
// / 2400 = 0.8, with 0.1 left free above and below.
Viewport FitDesignShape(Vec2 screen) {
    const float width = std::min(screen.y / 16 * 9 / screen.x, 1.0f);
    const float height = std::min(screen.x / 9 * 16 / screen.y, 1.0f);
    return {(1 - width) / 2, (1 - height) / 2, width, height};
}

void CameraRectCtrl::OnCreate() {
    if (!m_camera)
        m_camera = node->Get<Camera>();
    if (m_camera && ActivateWhenIOS)
        m_camera->viewport = FitDesignShape(kScreen);
}

Routine CameraRectCtrl::KeepFitted() {
    for (;;) {
        m_camera->viewport = FitDesignShape(kScreen);
        co_await Seconds(kRefitSeconds);
    }
}

void FlexibleCamRectCtrl::OnCreate() {
    if (!m_camera)
        m_camera = node->Get<Camera>();
    FitTo(kScreen);
}

void FlexibleCamRectCtrl::FitTo(Vec2 screen) {
    const Viewport fitted = FitDesignShape(screen);
    // std::min yields exactly 1 on a screen that is not too tall, so the comparison is sound.
    // Returning here also skips the listener, so the event does not start Animate without a
    // camera.
    if (!m_camera || fitted.height == 1)
        return;
    m_fY = fitted.y;
    m_fHeight = fitted.height;
    JxEventListener::AddListener("EVENT_ENTER_INGAME", this);
}

void FlexibleCamRectCtrl::EVENT_ENTER_INGAME(bool bEnter) {
    RestartRoutine(&FlexibleCamRectCtrl::Animate, bEnter);
}

Routine FlexibleCamRectCtrl::Animate(bool bEnter) {
    for (float elapsed = 0; elapsed < kAnimationSeconds;) {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        // 0 is the full screen and 1 the fitted shape, and leaving a battle runs it backwards.
        // Halfway to a fit of y 0.1 and height 0.8, the viewport has y 0.05 and height 0.9.
        const float narrowed = bEnter ? elapsed / kAnimationSeconds : 1 - elapsed / kAnimationSeconds;
        m_camera->viewport = {m_fX, Lerp(0.0f, m_fY, narrowed), m_fWidth, Lerp(1.0f, m_fHeight, narrowed)};
    }
}

} // namespace kv

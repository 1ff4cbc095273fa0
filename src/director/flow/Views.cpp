// The two views of the play scene, the lobby's and the battle's, and the movements between them.

#include "battle/cameras/OrbitCamera.h"
#include "data/QvConfig.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "framework/JxEventListener.h"

namespace kv {

namespace {

// Moves the play scene between its lobby and battle views. SwingCamera turns the orbit camera
// frame by frame and takes the zoom for each angle from ZoomAt, so the two arrive together, while
// SlideBands starts tweens for the top and bottom bands and returns at once. Callers await the
// swing to know that the view is in place.
float ZoomAt(float angle) {
    const QvConfig& config = *QvConfig::Static;
    // The share of the turn still to go: with angles 0 (idle) and 40 (battle), angle 10 gives
    // 0.75, so zooms of 100 and 200 yield 125. The two angles must differ, and nothing clamps the
    // result.
    const float shortOfBattle =
        (config.startCameraGameAngle - angle) / (config.startCameraGameAngle - config.startCameraIdleAngle);
    return config.startCameraIdleZoom + (config.startCameraGameZoom - config.startCameraIdleZoom) * (1 - shortOfBattle);
}

} // namespace

Routine QvGameMaster::SwingCamera(View view) {
    const bool toBattle = view == View::Battle;
    JxEventListener::Broadcast("EVENT_PRINCESS_ANIMATION", std::string(toBattle ? "turn_back" : "turn_front"));
    JxEventListener::Broadcast("EVENT_ENTER_INGAME", toBattle);

    const QvConfig& config = *QvConfig::Static;
    const float target = toBattle ? config.startCameraGameAngle : config.startCameraIdleAngle;
    // The signs assume that the battle angle is the larger and the configured speed positive;
    // otherwise the loop would turn away from its target.
    const float speed = toBattle ? config.startCameraAngleSpeed : -config.startCameraAngleSpeed;
    while (true) {
        orbitCamera->SetEnabled(true);
        orbitCamera->_y += Time::Delta() * speed;
        orbitCamera->_distance = ZoomAt(orbitCamera->_y);
        if (toBattle ? orbitCamera->_y >= target : orbitCamera->_y < target)
            break;
        co_await NextFrame();
    }
    // The last step usually overshoots, and ZoomAt extrapolates with it, so both values are set
    // exactly.
    orbitCamera->_y = target;
    orbitCamera->_distance = toBattle ? config.startCameraGameZoom : config.startCameraIdleZoom;
}

void QvGameMaster::SlideBands(View view) {
    const QvConfig& config = *QvConfig::Static;
    const bool toBattle = view == View::Battle;
    const float time = config.startUITransitionTime;
    const float top = toBattle ? config.startUIGamePositionTop : config.startUIIdlePositionTop;
    const float bottom = toBattle ? config.startUIGamePositionBottom : config.startUIIdlePositionBottom;

    PositionTween::Begin(topRoot, {.to = {0, top, 0}, .duration = time, .ease = Ease::InOut});
    PositionTween::Begin(bottomRoot, {.to = {0, bottom, 0}, .duration = time, .ease = Ease::InOut});
    AlphaTween::Begin(imageGoldBG, {.from = toBattle ? 0.0f : 1.0f, .to = toBattle ? 1.0f : 0.0f, .duration = time});
}

} // namespace kv

/*
 * Places a node on a sphere around its target from two angles and a distance. Code that wants to
 * move the camera changes _x, _y or _distance, and the late frame turns them into a pose. Because
 * that overwrites the node's rotation each frame, OrbitHold disables the component while something
 * else, such as a shake, moves the camera.
 */
#include "battle/cameras/OrbitCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Motion.h"

namespace kv {

COMPONENT(OrbitCamera, FIELD(_target), FIELD(_distance), FIELD(_zoomStep), FIELD(yMinLimit), FIELD(yMaxLimit),
          FIELD(_x), FIELD(_y), FIELD(pauseUpdate), PROBE(enabled, self.IsEnabled()))

namespace {

constexpr float kSwayDegreesPerSecond = 5;
constexpr float kSwayDegrees = 10;

} // namespace

Ref<OrbitCamera> OrbitCamera::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->node->Get<OrbitCamera>() : nullptr;
}

void OrbitCamera::OnStart() {
    SetZoom(_distance);
}

void OrbitCamera::OnLateFrame() {
    if (pauseUpdate)
        return;
    _y = ClampAngle(_y, yMinLimit, yMaxLimit);
    // Each branch ends in SetZoom and so in Rotate. That is how changes to the angles or a moving
    // target take effect without the wheel.
    if (Input::Wheel() < 0)
        ZoomOut();
    else if (Input::Wheel() > 0)
        ZoomIn();
    else
        SetZoom(_distance);
}

void OrbitCamera::SetZoom(float inZoom) {
    _distance = inZoom;
    _distanceVector = {0, 0, -inZoom};
    Rotate(_x, _y);
}

void OrbitCamera::Rotate(float x, float y) {
    if (!_target)
        return;
    // One rotation serves both the view and the offset, which keeps the target in the centre. With
    // both angles 0 and a distance of 20, the node stands 20 behind the target on z and looks
    // along +z.
    const Quat rotation = Euler({y, x, 0});
    node->SetRotation(rotation);
    node->SetPosition(rotation * _distanceVector + _target->Position());
}

// Takes off one full turn at most: -370 becomes -10, while -800 becomes -440 and ends at min.
// Needs min <= max.
float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return std::clamp(angle, min, max);
}

Routine OrbitCamera::Sway() {
    // The equality test relies on MoveTowards ending exactly on the side. From 0 the sway takes 2
    // seconds to reach 10 degrees, then 4 seconds for each crossing.
    for (float side = kSwayDegrees;; side = _x == side ? -side : side) {
        _x = MoveTowards(_x, side, kSwayDegreesPerSecond * Time::Delta());
        co_await NextFrame();
    }
}

OrbitHold::OrbitHold() {
    if (orbit)
        orbit->SetEnabled(false);
}

OrbitHold::~OrbitHold() {
    if (orbit)
        orbit->SetEnabled(true);
}

void ShakeMainCamera(float degrees, float seconds) {
    if (const Ref<Camera> camera = Camera::Main())
        Motion::ShakeRotation(camera->node, {.amount = Vec3(degrees), .time = seconds});
}

} // namespace kv

/*
 * Adds a drag to a stored turn and elevation, and rebuilds the node's pose from them while the
 * finger is held.
 */
#include "battle/cameras/TouchOrbit.h"

#include "battle/cameras/OrbitCamera.h"
#include "engine/input/Input.h"

namespace kv {

COMPONENT(TouchOrbit, FIELD(target), FIELD(distance), FIELD(yMinLimit), FIELD(yMaxLimit))

constexpr float kDegreesPerPixel = 0.02f * 120;

void TouchOrbit::OnStart() {
    // Starts from the node's own angles, so the first drag carries on from there.
    const Vec3 angles = EulerAngles(node->Rotation());
    turn = angles.y;
    elevation = angles.x;
}

void TouchOrbit::OnLateFrame() {
    if (!target || !Input::Held() || Input::Position().x < kScreenWidth * 0.5f)
        return;
    // At 2.4 degrees per pixel, a drag of 10 pixels turns by 24 degrees.
    const Vec2 degrees = Input::Movement() * kDegreesPerPixel;
    turn += degrees.x;
    elevation = OrbitCamera::ClampAngle(elevation - degrees.y, yMinLimit, yMaxLimit);
    node->SetRotation(Euler({elevation, turn, 0}));
    // Forward depends on the rotation, which must therefore be set first.
    node->SetPosition(target->Position() - node->Forward() * distance);
}

} // namespace kv

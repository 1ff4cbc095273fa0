#pragma once

#include "engine/Engine.h"

namespace kv {

// Keeps its node on an orbit around a target, looking at it. Angles are degrees.
class OrbitCamera : public Component {
    DECLARE_COMPONENT(OrbitCamera, Component);

public:
    // The main camera's, or none.
    static Ref<OrbitCamera> Main();
    static float ClampAngle(float angle, float min, float max);

    void Rotate(float x, float y);
    void SetZoom(float inZoom);
    float GetZoom() const { return _distance; }
    void ZoomIn() { SetZoom(_distance - _zoomStep); }
    void ZoomOut() { SetZoom(_distance + _zoomStep); }

    float _distance = 20;
    float _x = 0; // the turn about the vertical axis
    float _y = 0; // the elevation
    bool pauseUpdate = false;

private:
    void OnStart() override;
    void OnLateFrame() override;
    Routine Sway();

    Ref<Node> _target;
    float _zoomStep = 1;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    Vec3 _distanceVector = kZero;
};

// Holds the main camera's orbit still for as long as it lives, so that a shake shows. A routine that is stopped
// halfway thus gives the camera back too.
class OrbitHold {
public:
    OrbitHold();
    ~OrbitHold();
    OrbitHold(const OrbitHold&) = delete;
    OrbitHold& operator=(const OrbitHold&) = delete;

private:
    Ref<OrbitCamera> orbit = OrbitCamera::Main();
};

// Shakes the main camera by up to so many degrees about each axis.
void ShakeMainCamera(float degrees, float seconds);

} // namespace kv

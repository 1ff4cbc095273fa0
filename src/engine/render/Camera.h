#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace kv {

struct View;

// A part of the screen, in fractions of it from the bottom left.
struct Viewport {
    void Members(auto visit) {
        visit("x", x);
        visit("y", y);
        visit("width", width);
        visit("height", height);
    }

    float x = 0, y = 0, width = 1, height = 1;
};

// Looks along its node's forward axis, and draws the layers of its mask while it is enabled. Screen points are logical
// pixels from the bottom left, with the distance in front of the camera as z.
class Camera : public Component {
    DECLARE_COMPONENT(Camera, Component);

public:
    // The scene's camera marked `main`, enabled or not.
    static Ref<Camera> Main();

    // What each enabled camera sees, lowest depth first, on a target of that many pixels.
    static std::vector<View> CollectViews(Vec2 targetSize);

    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& screenPoint) const;
    Ray ScreenRay(Vec2 screenPoint) const; // starts on the near plane

    void SetLayersDrawn(LayerMask layers, bool drawn);

    bool main = false;
    float fieldOfView = 30; // vertical
    float nearPlane = 3;
    float farPlane = 600;
    Viewport viewport;
    LayerMask cullingMask;
    int depth = 0;
    Color background = Color::Clear; // clear: what lower cameras drew stays, and is drawn over

private:
    View See(Vec2 targetSize) const;
    Vec2 ViewportCentre() const;
    float FocalLength() const;
};

} // namespace kv

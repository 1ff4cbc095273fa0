/*
 * Declares a looping press-and-drag hint and two kinds of it that differ in drag length and
 * approach time.
 */
#pragma once

#include "engine/Engine.h"

namespace kv {

class Particles;

// A finger that presses and drags, over and over while it is shown.
class GestureHint : public Component {
    DECLARE_COMPONENT(GestureHint, Component);

public:
    GestureHint() = default;

protected:
    // For derived kinds to set their numbers; with the default constructor both stay 0 and the
    // finger does not travel.
    GestureHint(float dragPixels, float approachSeconds) : dragPixels(dragPixels), approachSeconds(approachSeconds) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    Routine CoroutineControlTip();

    Ref<Node> imageTipfinger;
    Ref<Node> imageTouchText;
    Ref<Node> imageDragText;
    Ref<Node> objectFxClick;
    Ref<Particles> particleClick; // optional

    float dragPixels = 0; // upwards
    float approachSeconds = 0;
    Vec3 startPosition = kZero;
    Vec3 endPosition = kZero;
    // In world space, unlike the two positions above, which are local to the parent.
    Vec3 fxStartPosition = kZero;
};

class QvUITipShoot : public GestureHint {
    DECLARE_COMPONENT(QvUITipShoot, GestureHint);

public:
    QvUITipShoot() : GestureHint(250, 0.65f) {}
};

// The negative length makes this finger drag downwards.
class QvUITipRecall : public GestureHint {
    DECLARE_COMPONENT(QvUITipRecall, GestureHint);

public:
    QvUITipRecall() : GestureHint(-250, 0.75f) {}
};

} // namespace kv

/*
 * Fades interface nodes in when they are enabled, either with a motion tween over all paints below
 * the node or with a routine that raises a canvas group's alpha each frame.
 */
#include "framework/motion/Fades.h"

#include "engine/tween/Motion.h"
#include "engine/tween/Paint.h"
#include "engine/ui/Canvas.h"

namespace kv {

COMPONENT(JxUIFadein, FIELD(fadeTime), FIELD(reset_alpha), METHOD(FadeoutDeactive), METHOD(OnComplete))
COMPONENT(JxUICanvasFadein, FIELD(fadeSpeed))

void JxUIFadein::OnEnable() {
    if (reset_alpha) {
        for (const Paint& paint : Paint::AllUnder(*node))
            paint.SetAlpha(1);
    }
    Motion::FadeFrom(node, {.alpha = 0, .time = fadeTime});
}

void JxUIFadein::FadeoutDeactive() {
    Motion::FadeTo(node, {.alpha = 0, .time = fadeTime, .onComplete = "OnComplete"});
}

void JxUIFadein::OnComplete() {
    node->Hide();
}

void JxUICanvasFadein::OnEnable() {
    RestartRoutine(&JxUICanvasFadein::FadeIn, node->GetOrAdd<CanvasGroup>());
}

void JxUICanvasFadein::OnDisable() {
    StopAllRoutines();
}

Routine JxUICanvasFadein::FadeIn(Ref<CanvasGroup> group) {
    const double start = Time::PreciseReal();
    group->alpha = 0;
    while (group->alpha < 1) {
        co_await NextFrame();
        // The time is counted from the start, not from the last frame, so the steps grow: with
        // frames of 0.1 s and fadeSpeed 0.5, alpha goes 0.2, 0.6, 1.
        group->alpha = std::min(group->alpha + float(Time::PreciseReal() - start) / fadeSpeed, 1.0f);
    }
}

} // namespace kv

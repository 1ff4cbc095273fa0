/*
 * Small components that act from their engine callbacks alone. Those that wait do so in a routine,
 * and the tween trigger first stops its tweens on creation so that they cannot run ahead of it.
 */
#include "framework/motion/SceneEffects.h"

#include "engine/render/Particles.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"

namespace kv {

COMPONENT(JxTweenShake)
COMPONENT(JxDeactivateObject, FIELD(deactivateDelay))
COMPONENT(JxTweenTrigger, FIELD(delay), FIELD(style), FIELD(method), FIELD(trigger), FIELD(arrayTweener))
COMPONENT(JxUnscaledParticle)
COMPONENT(JxUILangauageSprite)

namespace {

constexpr float kShakeDegrees = 2.5f;
constexpr float kShakeSeconds = 20;
constexpr float kPausedBelowScale = 0.01f;

} // namespace

void JxTweenShake::OnEnable() {
    Motion::ShakeRotation(node, {.amount = Vec3(kShakeDegrees), .time = kShakeSeconds});
}

void JxDeactivateObject::OnEnable() {
    RestartRoutine(&JxDeactivateObject::Deactivate);
}

Routine JxDeactivateObject::Deactivate() {
    co_await Seconds(deactivateDelay);
    node->Hide();
}

void JxTweenTrigger::OnCreate() {
    for (const Ref<Tween>& tween : arrayTweener)
        tween->Stop();
}

void JxTweenTrigger::OnEnable() {
    // With END neither this nor OnStart matches, and the tweens stay as OnCreate left them.
    if (trigger == Trigger::ON_ENABLE)
        RestartRoutine(&JxTweenTrigger::PlayTweens);
}

void JxTweenTrigger::OnStart() {
    if (trigger == Trigger::ON_START)
        RestartRoutine(&JxTweenTrigger::PlayTweens);
}

Routine JxTweenTrigger::PlayTweens() {
    co_await Seconds(delay);
    for (const Ref<Tween>& tween : arrayTweener) {
        // Style and easing are set before the restart, so that they hold from the first frame and
        // replace the tween's own.
        tween->style = style;
        tween->ease = method;
        tween->Restart();
    }
}

void JxUnscaledParticle::OnCreate() {
    particleSystemCache = node->Get<Particles>();
}

void JxUnscaledParticle::OnFrame() {
    // Only a time scale below 0.01 counts as paused. At 0.5, say, nothing is added here, since the
    // particles still move by themselves.
    if (particleSystemCache && Time::Scale() < kPausedBelowScale)
        particleSystemCache->Advance(Time::UnscaledDelta());
}

} // namespace kv

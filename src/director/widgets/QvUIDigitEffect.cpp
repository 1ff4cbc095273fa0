#include "director/widgets/QvUIDigitEffect.h"

#include "battle/Pooled.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/JxObjectPool.h"

namespace kv {

COMPONENT(QvUIDigitEffect, FIELD(hidesInStretch), PROBE(alpha, self.Alpha()), PROBE(grown, self.Grown()))

namespace {

constexpr float kBigScale = 1.75f;
constexpr float kStartScale = 0.25f;
constexpr float kGrowingShare = 0.25f; // of its life

} // namespace

Ref<QvUIDigitEffect> QvUIDigitEffect::Pop(const std::string& templateName, Ref<Node> counter, std::string text,
                                          bool isBig, Place place) {
    const Ref<QvUIDigitEffect> pop = JxObjectPool::Static->Take<QvUIDigitEffect>(templateName);
    pop->node->Show(); // First, so that it is created even below a hidden counter.
    pop->node->SetParent(counter, Keep::Local);
    pop->textDigit->SetText(std::move(text));
    pop->place = place;
    pop->StartEffect(isBig);
    return pop;
}

void QvUIDigitEffect::OnCreate() {
    textDigit = node->Get<Text>();
    tweenAlpha = node->Get<AlphaTween>();
    tweenPosition = node->Get<PositionTween>();
    localScale = node->LocalScale();
    pathFrom = tweenPosition->from;
    pathTo = tweenPosition->to;
}

// Hiding its counter ended the routine that would have returned it.
void QvUIDigitEffect::OnEnable() {
    if (std::exchange(onCoroutine, false))
        Pooled::Return(node);
}

// The tweens write its position and scale as if its counter's text were at rest; a pulse of the text is divided out.
void QvUIDigitEffect::OnLateFrame() {
    if (node->LocalPosition() != placedPosition)
        tweenedPosition = node->LocalPosition();
    if (node->LocalScale() != placedScale)
        tweenedScale = node->LocalScale();
    UndoPulse();
    WaitOutStretch();
}

float QvUIDigitEffect::Alpha() const {
    return textDigit ? textDigit->color.a : 0;
}

float QvUIDigitEffect::Grown() const {
    return node->LocalScale().y / (localScale.y * place.scale);
}

void QvUIDigitEffect::UndoPulse() {
    const Ref<Node> text = node->Parent();
    const Vec3 pulse = text ? glm::max(text->LocalScale(), Vec3(0.01f)) : kOne;
    placedPosition = tweenedPosition / pulse;
    placedScale = tweenedScale / pulse;
    node->SetLocalPosition(placedPosition);
    node->SetLocalScale(placedScale);
}

// In a volley coins land closer together than the third of a second that each stretches the gold counter over the path
// of its gain: a gain that went on unseen meanwhile would be seen late, or not at all. It stands still instead, out of
// sight, and goes on where it stood once the counter has settled.
void QvUIDigitEffect::WaitOutStretch() {
    const bool stretched = hidesInStretch && QvGameMaster::Static && QvGameMaster::Static->GoldCounterStretched();
    if (stretched == waiting)
        return;
    waiting = stretched;
    if (waiting) {
        alphaBefore = textDigit->color.a;
        textDigit->color.a = 0;
        const Ref<Tween> tweens[] = {tweenAlpha, tweenPosition, node->Get<ScaleTween>()};
        for (const Ref<Tween>& tween : tweens) {
            if (tween && tween->IsPlaying()) {
                tween->SetEnabled(false);
                stopped.push_back(tween);
            }
        }
        return;
    }
    textDigit->color.a = alphaBefore;
    for (const Ref<Tween>& tween : stopped)
        tween->SetEnabled(true);
    stopped.clear();
}

void QvUIDigitEffect::GoOn() {
    waiting = false;
    stopped.clear();
}

void QvUIDigitEffect::StartEffect(bool isBig) {
    StopRoutine(&QvUIDigitEffect::CoroutineTween);
    GoOn();
    if (!node->IsActiveInHierarchy()) {
        Pooled::Return(node);
        return;
    }
    StartRoutine(&QvUIDigitEffect::CoroutineTween, tweenAlpha->duration);
    tweenAlpha->Restart();
    tweenPosition->from = place.offset + pathFrom * place.scale;
    tweenPosition->to = place.offset + pathTo * place.scale;
    tweenPosition->Restart();
    const Vec3 size = localScale * place.scale;
    ScaleTween::Begin(node, {.from = size * kStartScale,
                             .to = isBig ? size * kBigScale : size,
                             .duration = tweenAlpha->duration * kGrowingShare,
                             .ease = Ease::In});
    tweenedPosition = tweenPosition->from;
    tweenedScale = size * kStartScale;
    UndoPulse();
    WaitOutStretch();
}

void QvUIDigitEffect::Stay() {
    tweenPosition->SetEnabled(false);
    tweenedPosition = place.offset;
    UndoPulse();
}

Routine QvUIDigitEffect::CoroutineTween(float delay) {
    onCoroutine = true;
    for (float left = delay; left > 0; left -= waiting ? 0 : Time::UnscaledDelta())
        co_await NextFrame();
    onCoroutine = false;
    Pooled::Return(node);
}

} // namespace kv

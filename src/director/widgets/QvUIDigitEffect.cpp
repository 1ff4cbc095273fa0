#include "director/widgets/QvUIDigitEffect.h"

#include "battle/Pooled.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/JxObjectPool.h"

namespace kv {

COMPONENT(QvUIDigitEffect)

namespace {

constexpr float kBigScale = 1.75f;
constexpr float kStartScale = 0.25f;
constexpr float kGrowingShare = 0.25f; // of its life

} // namespace

Ref<QvUIDigitEffect> QvUIDigitEffect::Pop(const std::string& templateName, Ref<Node> counter, std::string text,
                                          bool isBig) {
    const Ref<QvUIDigitEffect> pop = JxObjectPool::Static->Take<QvUIDigitEffect>(templateName);
    pop->node->Show(); // First, so that it is created even below a hidden counter.
    pop->node->SetParent(counter, Keep::Local);
    pop->textDigit->SetText(std::move(text));
    pop->StartEffect(isBig);
    return pop;
}

void QvUIDigitEffect::OnCreate() {
    textDigit = node->Get<Text>();
    tweenAlpha = node->Get<AlphaTween>();
    tweenPosition = node->Get<PositionTween>();
    localScale = node->LocalScale();
}

// Hiding its counter ended the routine that would have returned it.
void QvUIDigitEffect::OnEnable() {
    if (std::exchange(onCoroutine, false))
        Pooled::Return(node);
}

void QvUIDigitEffect::StartEffect(bool isBig) {
    StopRoutine(&QvUIDigitEffect::CoroutineTween);
    if (!node->IsActiveInHierarchy()) {
        Pooled::Return(node);
        return;
    }
    StartRoutine(&QvUIDigitEffect::CoroutineTween, tweenAlpha->duration);
    tweenAlpha->Restart();
    tweenPosition->Restart();
    ScaleTween::Begin(node, {.from = localScale * kStartScale,
                             .to = isBig ? localScale * kBigScale : localScale,
                             .duration = tweenAlpha->duration * kGrowingShare,
                             .ease = Ease::In});
}

Routine QvUIDigitEffect::CoroutineTween(float delay) {
    onCoroutine = true;
    co_await RealSeconds(delay);
    onCoroutine = false;
    Pooled::Return(node);
}

} // namespace kv

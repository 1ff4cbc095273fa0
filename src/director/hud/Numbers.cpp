// How numbers are written, and the pulses and pops with which a changed one draws the eye.

#include "director/QvGameMaster.h"
#include "engine/text/Format.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace kv {

namespace {

constexpr float kPulseSeconds = 0.35f;
constexpr float kButtonPulseSeconds = 0.2f;

struct Unit {
    int64_t size;
    const char* pattern;
};

constexpr std::array<Unit, 4> kUnits{
    {{1'000'000'000'000, "{0:F1}T"}, {1'000'000'000, "{0:F1}B"}, {1'000'000, "{0:F1}M"}, {1'000, "{0:F1}K"}}};

// A counter whose text has no room below it keeps a place named "gains" beside it, where its changes pop instead: at
// that point of the text's own space, at that size.
QvUIDigitEffect::Place PlaceOfChanges(const Node& text) {
    const Ref<Node> counter = text.Parent();
    for (int i = 0; counter && i < counter->ChildCount(); ++i) {
        if (const Ref<Node> child = counter->Child(i); child->name == "gains")
            return {.offset = child->LocalPosition() - text.LocalPosition(), .scale = child->LocalScale().x};
    }
    return {};
}

} // namespace

std::string QvGameMaster::SetDigitWithScaling(int64_t inDigit) {
    for (const Unit& unit : kUnits) {
        if (inDigit >= unit.size)
            return Format(unit.pattern, float(inDigit) / float(unit.size));
    }
    return std::to_string(inDigit);
}

void QvGameMaster::SetDigitWithScaling(int64_t inDigit, Ref<Text> textTarget) {
    textTarget->SetText(SetDigitWithScaling(inDigit));
}

void QvGameMaster::PlayEffectTextScale(Vec3 originScale, Ref<Text> inText, float targetScale) {
    inText->node->SetLocalScale(originScale);
    Motion::ScaleFrom(inText->node, {.y = originScale.y * targetScale, .time = kPulseSeconds, .ease = Ease::InBounce});
}

void QvGameMaster::PlayEffectTextScaleByTween(Vec3 originScale, Ref<Node> inTarget, float targetScale, float inDelay) {
    ScaleTween::Begin(inTarget, {.from = kOne * targetScale,
                                 .to = originScale,
                                 .duration = kPulseSeconds,
                                 .ease = Ease::BounceIn,
                                 .delay = inDelay});
}

void QvGameMaster::PlayEffectTextScaleByTween(Vec3 originScale, Ref<Text> inText, float targetScale, float inDelay) {
    PlayEffectTextScaleByTween(originScale, inText->node, targetScale, inDelay);
}

void QvGameMaster::PlayEffectTextScaleByTween(Vec3 originScale, const std::vector<Ref<Text>>& inTexts,
                                              float targetScale, float inDelay) {
    for (const Ref<Text>& text : inTexts)
        PlayEffectTextScaleByTween(originScale, text, targetScale, inDelay);
}

void QvGameMaster::TweenEnableButton(Ref<Node> inTarget, bool inEnable, float targetScale) {
    const Ref<ScaleTween> pulse = inTarget->Get<ScaleTween>();
    if (!pulse)
        return;
    pulse->to = kOne * targetScale;
    pulse->style = LoopStyle::PingPong;
    pulse->duration = kButtonPulseSeconds;
    pulse->SetEnabled(inEnable);
    if (!inEnable)
        inTarget->SetLocalScale(kOne);
    pulse->Rewind();
}

Ref<QvUIDigitEffect> QvGameMaster::AddDigitEffectNormal(Ref<Node> inParent, int addAmount, const std::string& insert) {
    return AddDigitEffectNormal(inParent, addAmount, kZero, insert);
}

// The offset moves this pop's path only: the pooled pop takes its template's path again the next time.
Ref<QvUIDigitEffect> QvGameMaster::AddDigitEffectNormal(Ref<Node> inParent, int addAmount, Vec3 offset,
                                                        const std::string& insert) {
    QvUIDigitEffect::Place place = PlaceOfChanges(*inParent);
    place.offset += offset;
    return QvUIDigitEffect::Pop("DIGIT_EFFECT_YELLOW_NORMAL", inParent, insert + SetDigitWithScaling(addAmount), false,
                                place);
}

} // namespace kv

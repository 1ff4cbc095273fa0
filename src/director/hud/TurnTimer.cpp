// The bar that fills until the zombies move.

#include "director/QvGameMaster.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/motion/Playback.h"

namespace kv {

// Each event redraws the whole timer from its two arguments; the one thing remembered between
// calls is whether the hurry sign is already showing.
COMPONENT_SECTION(QvGameMaster, TurnTimer, METHOD(EVENT_UI_SET_MOBMOVE_TIMER))

namespace {

constexpr float kBarPixels = 280;
constexpr float kHurrySeconds = 2;

} // namespace

void QvGameMaster::EVENT_UI_SET_MOBMOVE_TIMER(float inTime, float inDuration) {
    if (m_State != State::ON_GAME)
        return;
    const bool ranOut = inTime < 0;
    // With 3 seconds left of 10, used is 0.7 and the mark stands at 196 of 280 pixels. A negative
    // time pins it to the end.
    const float used = ranOut ? 1 : 1 - inTime / inDuration;

    imageMobMoveTimer->fillAmount = ranOut ? 0 : used;
    textTimeLineRemain->SetText(Format("{0:F1}", std::max(inTime, 0.0f)));
    const Vec3 mark = imageTimerMark->LocalPosition();
    imageTimerMark->SetLocalPosition({used * kBarPixels, mark.y, mark.z});

    imageTimerMarkRed->SetActive(ranOut);
    if (ranOut)
        ScaleTween::Begin(imageTimerMarkRed, {.from = kOne * 1.35f, .to = kOne, .duration = 0.35f, .ease = Ease::In});

    const bool hurry = !ranOut && inTime < kHurrySeconds;
    // Asked before SetActive below, so the tween starts once per warning and not on every event.
    if (hurry && !objectTimerHurryUp->IsActive())
        JxUITweener::Play(objectTimerHurryUp, false);
    objectTimerHurryUp->SetActive(hurry);
}

} // namespace kv

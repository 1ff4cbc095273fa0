// Gold, gems and coupons as they arrive: added at once, and shown a moment later.

#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "director/widgets/QvSkeletonAnimator.h"
#include "engine/tween/MotionRunner.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, Currencies, METHOD(EVENT_ADD_GOLD), METHOD(EVENT_ADD_GOLD_BY_MISSION),
                  METHOD(EVENT_ADD_GEM), METHOD(EVENT_ADD_GEM_BY_MISSION), METHOD(EVENT_COUPON_AMOUNT_CHANGED))

namespace {

constexpr float kFeedbackDelay = 0.25f;
constexpr float kSecondsBetweenQueuedPops = 0.5f;

struct Counter {
    Ref<Node> screen;
    Ref<Text> text;
    float pulse = 1.5f;
    bool drifts = true; // else it stays where it pops, for want of room
};

void ShowGain(int amount, std::initializer_list<Counter> counters) {
    for (const Counter& counter : counters) {
        if (!counter.screen->IsActive())
            continue;
        QvGameMaster::PlayEffectTextScaleByTween(kOne, counter.text, counter.pulse);
        const Ref<QvUIDigitEffect> pop = QvGameMaster::AddDigitEffectNormal(counter.text->node, amount, "+");
        if (!counter.drifts)
            pop->Stay();
    }
}

} // namespace

// A coin that lands, a boss's gold: a gain of the run that its report carries.
void QvGameMaster::EVENT_ADD_GOLD(int addGold, bool isBig, bool needGoldPlus) {
    if (needGoldPlus) {
        QvInven::Static->AddRunGold(addGold);
        listAddGold.push_back({isBig, addGold});
    }
    ShowAddedGold(addGold);
}

// Gold that the server has granted already, or that no report carries. It stops at the top as the server's copy does.
void QvGameMaster::EVENT_ADD_GOLD_BY_MISSION(int addGold) {
    QvInven::Static->AddGold(addGold);
    listAddGold.push_back({true, addGold});
    ShowAddedGold(addGold);
}

void QvGameMaster::ShowAddedGold(int addGold) {
    SetDigitWithScaling(QvInven::Static->haveGold, textGold);
    PlayEffectTextScale(originalLocalScaleGold, textGold, 2.5f);
    JxEventListener::Broadcast("EVENT_FXGUI_PLAY", QvSkeletonAnimator::EVENT::GAIN_GOLD);
    PlaySoundFx(SOUND_FX::COIN_GET);
    StartRoutine(&QvGameMaster::CoroutineEffectAddGold, addGold);
}

// The director stretches the gold counter with a motion as gold comes in, and pulses it with a tween as a purchase
// spends it; nothing else scales it.
bool QvGameMaster::GoldCounterStretched() const {
    const Ref<MotionRunner> motions = textGold->node->Get<MotionRunner>();
    const Ref<ScaleTween> pulse = textGold->node->Get<ScaleTween>();
    return (motions && motions->Scales()) || (pulse && pulse->IsPlaying());
}

Routine QvGameMaster::CoroutineEffectAddGold(int inAmount) {
    co_await RealSeconds(kFeedbackDelay);
    ShowGain(inAmount, {{storeGemRoot, textStoreGemHaveGold, 1.35f},
                        {storeGoldRoot, textStoreGoldHaveGold, 1.35f},
                        {startRoot, textHaveGold},
                        {gameRoot, textHaveGoldInGame}});
    EVENT_REFRESH_UI();
}

// The gains drop into the narrow space between the gold counter and the ticker, which holds one of them at a time, a
// large one at its largest: each waits for the one before to have played. The half second between two counts only
// while the counter is still, as the gain before waits out of sight while a landing stretches the counter over it.
Routine QvGameMaster::CoroutineAddGoldEffect() {
    for (float sinceLastPop = 0;; sinceLastPop += GoldCounterStretched() ? 0 : Time::Delta()) {
        const bool roomFree = !goldGainInSight || !goldGainInSight->node->IsActiveInHierarchy();
        if (sinceLastPop > kSecondsBetweenQueuedPops && roomFree && !listAddGold.empty()) {
            sinceLastPop = 0;
            const auto [isBig, amount] = listAddGold.front();
            listAddGold.pop_front();
            goldGainInSight =
                QvUIDigitEffect::Pop("DIGIT_EFFECT_YELLOW", textGold->node, "+" + SetDigitWithScaling(amount), isBig);
        }
        co_await NextFrame();
    }
}

// A boss's gems, a gain of the run that its report carries.
void QvGameMaster::EVENT_ADD_GEM(int addGem) {
    QvInven::Static->AddRunGems(addGem);
    ShowAddedGems(addGem);
}

// Gems that the server has granted already.
void QvGameMaster::EVENT_ADD_GEM_BY_MISSION(int addGem) {
    QvInven::Static->AddGems(addGem);
    ShowAddedGems(addGem);
}

void QvGameMaster::ShowAddedGems(int addGem) {
    EVENT_REFRESH_UI();
    StartRoutine(&QvGameMaster::CoruotineEffectAddGem, addGem);
    PlaySoundFx(SOUND_FX::COIN_GET);
}

Routine QvGameMaster::CoruotineEffectAddGem(int inAmount) {
    co_await RealSeconds(kFeedbackDelay);
    ShowGain(inAmount, {{storeGemRoot, textStoreGemHaveGem},
                        {storeGoldRoot, textStoreGoldHaveGem},
                        {startRoot, textHaveGem},
                        {gameRoot, textHaveGemInGame, 1.5f, false}});
    EVENT_REFRESH_UI();
}

void QvGameMaster::EVENT_COUPON_AMOUNT_CHANGED(CouponType type, int iSubID, int iDiff) {
    UpgradeCoupon& coupons = QvInven::Static->GetUpgradeCoupon();
    coupons.ChangeCouponCount(type, iSubID, iDiff);
    if (!startRoot->IsActive())
        return;
    PlayEffectTextScaleByTween(kOne, textHaveCoupon, 1.35f, kFeedbackDelay);
    SetDigitWithScaling(coupons.GetTotalCouponCount(), textHaveCoupon);
    AddDigitEffectNormal(textHaveCoupon->node, iDiff, "");
}

} // namespace kv

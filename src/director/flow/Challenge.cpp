// The challenge mode: its five tiers, the price of a try, and its records.

#include "data/QvConfig.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "director/flow/ChallengeTries.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "platform/services/JxGPGS.h"
#include "sdk/Analytics.h"
#include "server/ServerConfirmMgr.h"

namespace kv {

// Offers the challenge tier that fits the player's level, asks for gems once the free tries are
// spent, and settles the run at its end. RefreshUIQuickMode fills the tier buttons; a click on one
// stores that tier's rules in the director and asks ChallengeTries for a price. A free try starts
// at once, while a paid one first passes through the cost panel and its countdown. After the run
// ProcessGameResultChallenge finds the tier again from the stored start stage, so
// quickModeStartStage has to last until then.
COMPONENT_SECTION(QvGameMaster, Challenge, METHOD(ON_CLICK_CONTINUE_CHALLENGE),
                  METHOD(ON_CLICK_CONTINUE_CHALLENGE_CLOSE), METHOD(ON_CLICK_CONTINUE_QUICK),
                  METHOD(ON_CLICK_CHALLENGE_CONFIRM_YES), METHOD(ON_CLICK_CHALLENGE_CONFIRM_CANCEL))

namespace {

constexpr int kTierCount = QvInven::kChallengeTiers;
constexpr int kLinesPerMilestone = 10;

// Member pointers let one constant table name the widgets of a panel that exists only at run time;
// ShowTier binds them to the panel it is given.
struct Tier {
    Ref<Button> ChallengeReferences::* button;
    Ref<Text> ChallengeReferences::* levels;
    Ref<Text> ChallengeReferences::* knights;
    void (JxGPGS::*reportScore)(int32_t);
    const char* analyticsEvent;
};

using Panel = ChallengeReferences;
// The row order is the tier number less one. A missing row would still compile and leave null
// member pointers, so a higher kTierCount needs a new row here.
constexpr std::array<Tier, kTierCount> kTiers{{
    {&Panel::buttonQuickChallenge1, &Panel::textQuickReqRevel1, &Panel::textQuickKnightMax1,
     &JxGPGS::ReportScoreChallengeNewbie, "challenge_newbie"},
    {&Panel::buttonQuickChallenge2, &Panel::textQuickReqRevel2, &Panel::textQuickKnightMax2,
     &JxGPGS::ReportScoreChallengeBronze, "challenge_bronze"},
    {&Panel::buttonQuickChallenge3, &Panel::textQuickReqRevel3, &Panel::textQuickKnightMax3,
     &JxGPGS::ReportScoreChallengeSilver, "challenge_silver"},
    {&Panel::buttonQuickChallenge4, &Panel::textQuickReqRevel4, &Panel::textQuickKnightMax4,
     &JxGPGS::ReportScoreChallengeGold, "challenge_gold"},
    {&Panel::buttonQuickChallenge5, &Panel::textQuickReqRevel5, &Panel::textQuickKnightMax5,
     &JxGPGS::ReportScoreChallengeStar, "challenge_diamond"},
}};

// Tiers are numbered from 1, as the tuning values and the records are.
void ShowTier(Panel& panel, int number) {
    const Tier& tier = kTiers[size_t(number - 1)];
    const QvConfig::ChallengeTier rules = QvConfig::Static->GetChallengeTier(number);
    const bool isTop = number == kTierCount;
    // A tier ends one level below the next one's requirement: if tier 2 requires level 20, tier 1
    // is offered up to 19. The top tier has no successor to ask for, hence the open end.
    const int lastLevel = isTop ? INT32_MAX : QvConfig::Static->GetChallengeTier(number + 1).requireLevel - 1;
    const int level = QvInven::Static->princessLevel;
    const bool isOffered = level >= rules.requireLevel && level <= lastLevel;

    (panel.*tier.knights)->SetText(Format("X{0}", rules.maxKnight));
    (panel.*tier.levels)->SetText(Format(isTop ? "LV{0} ~ " : "LV{0} ~ {1}", rules.requireLevel, lastLevel));
    (panel.*tier.knights)->color = (panel.*tier.levels)->color = isOffered ? Color::White : Color::Grey;

    const Ref<Button> button = panel.*tier.button;
    button->interactable = isOffered;
    // The refresh runs again on each return to the lobby and whenever the cost panel is cancelled.
    // Without ending the earlier pulse and undoing its scale, a tier that is no longer offered
    // would go on pulsing.
    ScaleTween::Cancel(button->node);
    button->node->SetLocalScale(kOne);
    if (isOffered)
        ScaleTween::Begin(button->node, {.to = kOne * 1.1f, .duration = 0.25f, .style = LoopStyle::PingPong});
}

// Tests tiers 1 to 4 in turn and falls through to 5, so an unknown stage counts as the top tier.
// If two tiers shared a start stage, the lower number would win.
int TierStartingAt(int stage) {
    int number = 1;
    while (number < kTierCount && QvConfig::Static->GetChallengeTier(number).startStage != stage)
        ++number;
    return number;
}

// Undoes both halves of ON_CLICK_CONTINUE_CHALLENGE, so that no close handler stays registered for
// a hidden panel.
void HideTierPanel(QvGameMaster& director) {
    director.rootChallenge->Hide();
    QvSceneManager::Static->UnregisterClose({&director, &QvGameMaster::ON_CLICK_CONTINUE_CHALLENGE_CLOSE});
}

void HideCostPanel(QvGameMaster& director) {
    director.rootChallengeCost->Hide();
    QvSceneManager::Static->UnregisterClose({&director, &QvGameMaster::ON_CLICK_CHALLENGE_CONFIRM_CANCEL});
}

} // namespace

void QvGameMaster::ON_CLICK_CONTINUE_CHALLENGE() {
    if (PreventInput)
        return;
    rootChallenge->Show();
    QvSceneManager::Static->RegisterClose({this, &QvGameMaster::ON_CLICK_CONTINUE_CHALLENGE_CLOSE});
}

void QvGameMaster::ON_CLICK_CONTINUE_CHALLENGE_CLOSE() {
    HideTierPanel(*this);
    StopRoutine(&QvGameMaster::CoroutineChallengeTimeCheck);
}

void QvGameMaster::RefreshUIQuickMode() {
    for (int number = 1; number <= kTierCount; ++number)
        ShowTier(*this, number);
}

void QvGameMaster::ON_CLICK_CONTINUE_QUICK(int slot) {
    // The slot counts from 0, the tiers from 1. A slot outside the range keeps the rules chosen
    // before, and the try goes on with those.
    if (slot >= 0 && slot < kTierCount) {
        const QvConfig::ChallengeTier rules = QvConfig::Static->GetChallengeTier(slot + 1);
        quickModeMaxKnight = rules.maxKnight;
        quickModeStartStage = rules.startStage;
    }

    const std::optional<int> price = ChallengeTries::PriceOfNext();
    if (!price) {
        StartChallenge();
        HideTierPanel(*this);
        return;
    }
    // Kept so that the confirmation charges the price that was shown instead of working it out
    // anew.
    recentChallengeRequireGem = *price;
    rootChallengeCost->Show();
    textChallengeCostGem->SetText(Format("X {0}", *price));
    StartRoutine(&QvGameMaster::CoroutineChallengeTimeCheck, QvConfig::Static->quickModeFreeChallengeResetPeriodSecond);
    QvSceneManager::Static->RegisterClose({this, &QvGameMaster::ON_CLICK_CHALLENGE_CONFIRM_CANCEL});
}

Routine QvGameMaster::CoroutineChallengeTimeCheck(int resetPeriodSecond) {
    // The time left is read once and then reduced by unscaled frame time, so the countdown keeps
    // running when game time is slowed or halted.
    auto remaining = float(ChallengeTries::TimeToReset(resetPeriodSecond).TotalSeconds());
    while (remaining > 0) {
        // With 3725 seconds left the text reads 01:02:05.
        const TimeSpan shown = TimeSpan::FromSeconds(ToInt(remaining));
        textChallengeCostTime->SetText(Format("{0:D2}:{1:D2}:{2:D2}", shown.Hours(), shown.Minutes(), shown.Seconds()));
        remaining -= Time::UnscaledDelta();
        co_await NextFrame();
    }
    // A new period has begun, so the price on show no longer holds. The count goes back to zero
    // and the cost panel closes, leaving the tier panel open for another choice.
    ChallengeTries::Forget();
    ON_CLICK_CHALLENGE_CONFIRM_CANCEL();
}

void QvGameMaster::ON_CLICK_CHALLENGE_CONFIRM_CANCEL() {
    RefreshUIQuickMode();
    HideCostPanel(*this);
}

void QvGameMaster::ON_CLICK_CHALLENGE_CONFIRM_YES() {
    // Too few gems leads to the store with both panels left open, so the player can confirm after
    // buying. An exact match is enough.
    if (QvInven::Static->haveGem < recentChallengeRequireGem) {
        ON_CLICK_STORE_GEM();
        return;
    }
    HideTierPanel(*this);
    HideCostPanel(*this);

    // The run does not wait for the echo that takes the gems.
    if (ServerConfirmMgr::Static) {
        // The amount is negative because gems are taken: a price of 30 is sent as -30.
        ServerConfirmMgr::Static->RequestServerConfirm(ItemActionType::CHALLENGE_TRY_AGAIN,
                                                       UserItem::Amount(ItemType::GEM, -recentChallengeRequireGem));
    }
    StartChallenge();
}

void QvGameMaster::StartChallenge() {
    // Mode and start wave are set before the broadcast, so that listeners of EVENT_START_GAME find
    // them in place. Free and paid runs both pass through here and both count as tries.
    ChooseMode(GameMode::CHALLENGE);
    QvSceneManager::Static->startWave = QvConfig::Static->startWave;
    JxEventListener::Broadcast("EVENT_START_GAME");
    ChallengeTries::Count();
}

void QvGameMaster::ProcessGameResultChallenge() {
    if (!QvApplication::Static)
        return;
    const int number = TierStartingAt(quickModeStartStage);
    const Tier& tier = kTiers[size_t(number - 1)];
    // A reference into the inventory: the assignment below stores the new record. The milestone
    // test must therefore come before it, and ShowResult receives the new best.
    int32_t& record = QvInven::Static->ChallengeRecord(number);

    const bool isRecord = currentLine > record;
    if (isRecord) {
        if (JxGPGS::Static)
            (*JxGPGS::Static.*tier.reportScore)(currentLine);
        // Only the highest ten newly reached is sent. Going from a record of 17 to 34 compares 1
        // with 3 and sends 30; going from 31 to 38 compares 3 with 3 and sends nothing.
        const int milestone = currentLine / kLinesPerMilestone;
        if (record / kLinesPerMilestone < milestone)
            SendUnitCustomEventChallenge(tier.analyticsEvent, milestone * kLinesPerMilestone);
        record = currentLine;
    }
    ShowResult(currentLine, record, isRecord);
}

void QvGameMaster::SendUnitCustomEventChallenge(const std::string& subject, int inValue) {
    sdk::Analytics::CustomEvent(subject, {{"stage", inValue}});
}

} // namespace kv

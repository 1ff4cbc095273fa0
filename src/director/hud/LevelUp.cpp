// Experience, and the popup that stops the game to celebrate a new level.

#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/GradeSprite.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "director/widgets/QvSkeletonAnimator.h"
#include "engine/render/Particles.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "live/events/EventMgr.h"
#include "platform/services/JxGPGS.h"
#include "sdk/Analytics.h"

namespace kv {

// Experience either flies to the HUD and is added on landing, or, when it reaches the level's
// threshold, raises the level at once and starts the popup. The popup coroutine fills in the old
// figures, sets the time scale to zero, counts up in real time and then closes, while a second
// coroutine shows the unlocked icons one by one. A tap ends both early. Either way ClosePopup must
// restore the time scale saved in `timeScaleOldLevelup`, and LevelupMainUI then brings the HUD to
// the new level.
COMPONENT_SECTION(QvGameMaster, LevelUp, METHOD(EVENT_ADD_EXP), METHOD(ON_CLICK_TOUCH_EMPTY_SPACE))

namespace {

constexpr int kCannonAllowanceText = 10292;
constexpr float kSecondsBeforePause = 0.25f;
constexpr float kBeat = 0.5f;
constexpr float kReadingSeconds = 5;
constexpr float kSecondsPerUnlock = 1;
constexpr float kPulse = 1.35f;
constexpr float kHealthPulse = 1.5f;
constexpr float kHudPulse = 3.5f;

// One spell's line of the popup.
struct SpellRow {
    Ref<Text> label, textBefore, textAfter;
    Ref<Node> arrow;
    int before, after;
};

// Compares the row of the level just left with that of the level reached, so `level` is the new
// one. The coroutine raises it to at least 2 first, which keeps `level - 1` at 1 or more.
std::array<SpellRow, 2> SpellRows(const LevelUpReferences& popup, int level) {
    const QvCSVParserLevel& levels = QvData::Static->GetLevel();
    return {{{popup.textLevelupDesc1, popup.textLevelupValueSkill1, popup.textLevelupValueSkill1Next,
              popup.imageLevelupValueSkill1Arrow, levels.GetMeteorPower(level - 1), levels.GetMeteorPower(level)},
             {popup.textLevelupDesc2, popup.textLevelupValueSkill2, popup.textLevelupValueSkill2Next,
              popup.imageLevelupValueSkill2Arrow, levels.GetSpearPower(level - 1), levels.GetSpearPower(level)}}};
}

// The popup opens on the old level's figures, and counts up from there.
void FillFigures(LevelUpReferences& popup, int level) {
    const QvCSVParserLevel& levels = QvData::Static->GetLevel();
    popup.textLevelupNext->SetText(std::to_string(level - 1));
    for (const SpellRow& row : SpellRows(popup, level)) {
        row.textBefore->SetText(std::to_string(row.before));
        // The new power is written from the start; what waits for the count is its pulse and the
        // arrow, which stays hidden if the power did not grow.
        row.textAfter->SetText(std::to_string(row.after));
        row.textAfter->node->Show();
        row.label->node->Show();
        row.arrow->Hide();
    }
    popup.textLevelupDesc3->node->Hide();
    popup.textLevelupDesc4->node->Show();
    popup.textLevelupHave->SetText(std::to_string(PlayerRecord::KnightCount()));
    popup.textLevelupHaveMax->SetText(std::to_string(levels.GetKnightMax(level - 1)));
    popup.textLevelupHealth->SetText(std::to_string(levels.GetHP(level - 1)));
}

void FillCommander(QvGameMaster& popup, int level) {
    const int grade = QvInven::Static->commanderGrade;
    popup.imageLargePrincess->sprite = GradeSprite(popup.lobbyCommanderSprites, grade);
    for (const auto& badge : {popup.imageLobbyGrade, popup.imageCurrentLobbyGrade, popup.imageMiddleLobbyGrade})
        badge->sprite = GradeSprite(popup.lobbyCommanderGradeSprites, grade);
    popup.imageNextLobbyGrade->sprite = GradeSprite(popup.lobbyCommanderGradeSprites, grade + 1);
    popup.textCurrentCannon->SetText(
        QvData::Static->GetString(kCannonAllowanceText, QvData::Static->GetGradeData(grade, "Cannon")));

    // The current grade's row holds the level that opens the next grade, and a value below 1 means
    // there is none. If the row says 10, level 9 shows the middle badge alone, and level 10 shows
    // the current badge, the arrow and the next badge instead.
    const int neededLevel = QvData::Static->GetGradeData(grade, "Level");
    const bool canUpgrade = neededLevel >= 1 && level >= neededLevel;
    for (const auto& part :
         {popup.imageCurrentLobbyGrade->node, popup.imageNextGradeArrow, popup.imageNextLobbyGrade->node})
        part->SetActive(canUpgrade);
    popup.imageMiddleLobbyGrade->node->SetActive(!canUpgrade);
}

void CountUp(Ref<Text> text, int value, float pulse) {
    text->SetText(std::to_string(value));
    QvGameMaster::PlayEffectTextScaleByTween(kOne, text, pulse);
}

// Leaves CoroutineLevelup running, because that coroutine calls this itself and still has steps to
// do; the tap handler stops it separately.
void ClosePopup(QvGameMaster& director) {
    director.StopRoutine(&QvGameMaster::CoroutineLevelupUnlockKnight);
    director.rootLevelupUnlock->Hide();
    director.levelupRoot->Hide();
    // Never below 1, so a popup that began while the game was already paused does not leave it
    // paused: a saved 0 becomes 1, while a saved 2 stays 2.
    Time::SetScale(std::max(director.timeScaleOldLevelup, 1.0f));
}

std::vector<std::string> UnlockedIcons(int level) {
    std::vector<std::string> icons;
    const std::array<const ShopTable*, 2> tables{&QvData::Static->GetWeapon(), &QvData::Static->GetSpecial()};
    for (const ShopTable* table : tables) {
        for (const int id : table->GetUnlockList(level))
            icons.push_back(table->GetIcon(id));
    }
    return icons;
}

} // namespace

void QvGameMaster::EVENT_ADD_EXP(int inAddExp, Vec3 inFromPosition, bool byMeteor) {
    QvInven& inventory = *QvInven::Static;
    const QvCSVParserLevel& levels = QvData::Static->GetLevel();
    // The doubling comes before the threshold test, so it can decide a level: at 95 of 100, a gain
    // of 3 becomes 6 and levels up, where 3 alone would have flown to the HUD.
    const int amount = EventMgr::Instance()->IsEventOpen(eEVENT::EXP_DOUBLE) ? inAddExp * 2 : inAddExp;
    const int64_t threshold = levels.GetExp(inventory.princessLevel);

    if (inventory.princessExp + amount < threshold) {
        FlytoAddExp(inFromPosition, amount, byMeteor);
        return;
    }
    // A negative entry for the next level marks the end of the table. Experience is then pinned to
    // the threshold, the gauge stays full and nothing flies.
    if (levels.GetExp(inventory.princessLevel + 1) < 0) {
        inventory.princessExp = threshold;
        imageGaugeExp->fillAmount = 1;
        EVENT_REFRESH_UI();
        return;
    }

    // One call raises one level at most, however large the amount. The gain is added here
    // directly, with no flight, so it must not also be sent through FlytoAddExp.
    inventory.SetPrincessLevel(inventory.princessLevel + 1);
    inventory.AddExp(amount);
    sdk::Analytics::CustomEvent("user_level_up", {{"levelup", inventory.princessLevel}});
    if (JxGPGS::Static)
        JxGPGS::Static->ReportAchievementLevel(inventory.princessLevel);
    imageGaugeExp->fillAmount = PlayerRecord::LevelProgress();
    StartRoutine(&QvGameMaster::CoroutineLevelup);
}

Routine QvGameMaster::CoroutineLevelup() {
    PlayerRecord::Report(ItemActionType::LEVEL_UP);
    // Must be read before the pause below, or ClosePopup would have only the popup's own zero to
    // go by.
    timeScaleOldLevelup = Time::Scale();
    if (QvInven::Static->princessLevel < 2)
        QvInven::Static->SetPrincessLevel(2);
    const int level = QvInven::Static->princessLevel;

    FillFigures(*this, level);
    FillCommander(*this, level);
    levelupRoot->Show();
    JxEventListener::Broadcast("EVENT_FXGUI_PLAY", QvSkeletonAnimator::EVENT::LEVEL_UP);
    // This wait runs on game time, so it has to come before the scale drops to 0. The waits after
    // it use real time until the popup closes.
    co_await Seconds(kSecondsBeforePause);

    RestartRoutine(&QvGameMaster::CoroutineLevelupUnlockKnight, level);
    Time::SetScale(0);
    co_await RealSeconds(kBeat);
    CountUp(textLevelupNext, level, kPulse);
    co_await RealSeconds(kBeat);

    for (const SpellRow& row : SpellRows(*this, level)) {
        // A spell whose power stays the same, say 30 and 30, gets no pulse, no arrow and no beat
        // of its own.
        if (row.after <= row.before)
            continue;
        PlayEffectTextScaleByTween(kOne, row.textAfter, kPulse); // the figure, as below
        TweenScaleLevelupArrow(row.arrow);
        co_await RealSeconds(kBeat);
    }
    // Only the figures pulse: each word starts at the left of a wide box, and grown about the box's middle it would
    // reach over its icon.
    CountUp(textLevelupHealth, QvData::Static->GetLevel().GetHP(level), kHealthPulse);
    co_await RealSeconds(kBeat + kReadingSeconds);

    // The time scale has to be back before the next wait, which runs on game time and would not
    // end while the game is paused.
    ClosePopup(*this);
    co_await Seconds(kBeat);
    LevelupMainUI();
}

// Runs beside the counting figures on real time. The popup stays up for 6.5 to 7.5 seconds after
// the pause, depending on how many spells grew, and closing it cuts off icons still to come. The
// last icon stays up until then; with nothing unlocked the panel stays hidden.
Routine QvGameMaster::CoroutineLevelupUnlockKnight(int levelCurrent) {
    rootLevelupUnlock->Hide();
    co_await NextFrame();
    for (const std::string& icon : UnlockedIcons(levelCurrent)) {
        rootLevelupUnlock->Hide();
        rootLevelupUnlock->SetLocalScale(kOne * 0.1f); // Its own tween grows it.
        co_await NextFrame();
        rootLevelupUnlock->Show();
        imageLevelupUnlockBlack->sprite = imageLevelupUnlockKnight->sprite = JxObjectPool::Static->TakeSprite(icon);
        co_await RealSeconds(kSecondsPerUnlock);
    }
}

void QvGameMaster::TweenScaleLevelupArrow(Ref<Node> inTarget) {
    ScaleTween::Begin(inTarget, {.from = Vec3(1, 0.5f, 1), .to = kOne, .duration = 0.25f});
    inTarget->Show();
}

void QvGameMaster::ON_CLICK_TOUCH_EMPTY_SPACE() {
    ClosePopup(*this);
    // Without this the coroutine would go on to close the popup and run LevelupMainUI a second
    // time.
    StopRoutine(&QvGameMaster::CoroutineLevelup);
    LevelupMainUI();
}

void QvGameMaster::LevelupMainUI() {
    particleLevelup->node->Show();
    particleLevelup->Replay();
    playerScript->LevelupEffect();
    Motion::StopRecursive(princessRoot);

    // Health is refilled before ShowLevelPowers, which writes `princessHP` as both the current and
    // the greatest health and draws a full bar.
    princessHP = PlayerRecord::MaxHealth();
    ShowLevelPowers();
    for (const auto& text :
         {textHaveMax, textPricessHP, textPricessHPMax, textSkill1, textSkillPower1, textSkillPower2})
        PlayEffectTextScale(kOne, text, kHudPulse);
    EVENT_REFRESH_UI();
}

} // namespace kv

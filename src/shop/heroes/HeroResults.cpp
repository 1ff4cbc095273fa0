// What is shown once a hero has been bought or upgraded, and the guide that points at a hero's row.

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/sound/SoundIds.h"
#include "live/rewards/Goods.h"
#include "shop/Showcase.h"
#include "shop/heroes/HeroSkill.h"
#include "shop/heroes/QvUIDialogUpgrade.h"
#include "shop/heroes/QvUIListItemSpecial.h"
#include "shop/heroes/SkillLines.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, HeroResults, FIELD(rootGC), FIELD(animGCStart), FIELD(animGCEnd), FIELD(animGetSpecial),
                  FIELD(animUpgradeDone), FIELD(imageGCKnight), FIELD(textGCKnightPower),
                  FIELD(imageGetSpecialKnightIcon), FIELD(textGetSpecialName), FIELD(textGetSpecialAttack),
                  FIELD(textGetSpecialDesc), FIELD(textGetSpecialDesc2), FIELD(imageUpgradeDoneIcon),
                  FIELD(imageSecondArrow), FIELD(imageStarBefore), FIELD(imageStarAfter), FIELD(textUpgradeDoneTitle),
                  FIELD(textUpgradeDoneAttackPrev), FIELD(textUpgradeDoneAttack), FIELD(textUpgradeDoneDescPrev),
                  FIELD(textUpgradeDoneDesc), FIELD(textUpgradeDoneDesc2Prev), FIELD(textUpgradeDoneDesc2),
                  FIELD(buttonCloseUpgradeDone), METHOD(EVENT_UPGRADE_KNIGHT), METHOD(EVENT_UPGRADE_KNIGHT_CLOSE),
                  METHOD(ON_CLICK_KNIGHT_GET_SPECIAL_CONFIRM), METHOD(ON_CLICK_KNIGHT_UPGRADE_DONE_CONFIRM),
                  METHOD(ON_CLICK_KNIGHT_GC_CONFIRM))

namespace {

// The upgrade screen waits 1 + 0.25 = 1.25 s before its first text, then 0.25 s for each enabled
// text.
constexpr float kFanfareSeconds = 1;
constexpr float kRevealSeconds = 0.25f;
constexpr float kTitlePop = 2;
constexpr float kLinePop = 1.15f;

constexpr float kScrollSeconds = 0.5f;
constexpr float kScrollEase = 0.25f; // of the way that is left, each frame
constexpr int kScrollPerRow = 108;
constexpr int kScrollLead = 400;

// Covers all four results, so opening one also puts away any other. rootGC is left as it is; the
// callers show or hide it.
void HideResults(QvGameMaster& director) {
    JxUtil::ActivateGameObject(
        std::array{director.animGCStart, director.animGCEnd, director.animGetSpecial, director.animUpgradeDone}, false);
}

// Common start of both results. The old ones are hidden first, so that the hide cannot undo the
// show. The music stays paused until CloseResult, and the stored id is what
// ON_CLICK_KNIGHT_GC_CONFIRM later hands to the guide.
void OpenResult(QvGameMaster& director, Ref<Animator> result, int heroId) {
    HideResults(director);
    JxEventListener::Broadcast("EVENT_PAUSE_SOUND_BGM");
    director.rootGC->Show();
    result->node->Show();
    SkillLines::ShowBelow(result->node, heroId);
    director.kinghtGetRecentID = heroId;
    PlaySoundFx(SOUND_FX::GACHA_SUCCESS);
}

// Undoes OpenResult. The Action is built afresh from object and method, so the handler passed must
// be the very method that was registered for closing.
void CloseResult(QvGameMaster& director, void (QvGameMaster::*handler)()) {
    QvSceneManager::Static->UnregisterClose(Action(&director, handler));
    director.rootGC->Hide();
    HideResults(director);
    JxEventListener::Broadcast("EVENT_RESUME_SOUND_BGM");
}

// Draws one side of the before and after comparison. ShowIn also switches the skill texts on or
// off, which the reveal in CoroutineUpgradeDone relies on.
void ShowHeroAt(int heroId, int level, Ref<Image> stars, Ref<Text> attack, Ref<Text> firstSkill,
                Ref<Text> secondSkill) {
    Showcase::ShowStars(stars, level);
    attack->SetText(std::to_string(QvData::Static->GetAmmo().GetPower(heroId, level)));
    HeroSkill::First(heroId).ShowIn(firstSkill, level);
    HeroSkill::Second(heroId).ShowIn(secondSkill, level);
}

// Starts the node enlarged and lets it fall back to normal size. It does not wait: a caller that
// wants one pop after another has to wait kRevealSeconds itself.
void Pop(Ref<Node> target, float factor) {
    ScaleTween::Begin(target, {.from = kOne * factor, .to = kOne, .duration = kRevealSeconds, .ease = Ease::BounceIn});
    PlaySoundFx(SOUND_FX::GACHA_COUNT);
}

// Uses find, as operator[] would add an empty entry for an unknown hero. Callers must test for
// null.
Ref<QvUIListItemSpecial> RowOf(const QvGameMaster& director, int heroId) {
    const auto found = director.dicListItemSpecial.find(heroId);
    return found == director.dicListItemSpecial.end() ? nullptr : found->second;
}

Routine ScrollToRow(Ref<ScrollView> list, Ref<QvUIListItemSpecial> row) {
    const auto rows = list->node->GetAllInChildren<QvUIListItemSpecial>();
    // A row that is not among the children gives the number of rows as its index.
    const auto index = int(std::ranges::find(rows, row) - rows.begin());
    // Leaves rows visible above the wanted one. Index 9 gives 8 * 108 - 400 = 464; index 4 gives
    // 324 - 400 = -76, which is raised to 0, the top of the list.
    const auto target = float(std::max(0, (index - 1) * kScrollPerRow - kScrollLead));
    // Ends by time and not on arrival. From 0 towards 464 the offset goes 116, 203, 268.25, with
    // ever smaller steps.
    for (const float start = Time::Real(); Time::Real() - start < kScrollSeconds; co_await NextFrame())
        list->ScrollTo(Lerp(list->Offset(), target, kScrollEase));
}

} // namespace

// A new hero

Routine QvGameMaster::CoroutineGetSpecialKnight(int knightId) {
    OpenResult(*this, animGetSpecial, knightId);
    QvSceneManager::Static->RegisterClose(Action(this, &QvGameMaster::ON_CLICK_KNIGHT_GET_SPECIAL_CONFIRM));
    imageGetSpecialKnightIcon->sprite = Goods::IconOfKnight(knightId);
    textGetSpecialName->SetText(Showcase::KnightName(knightId));
    textGetSpecialAttack->SetText(std::to_string(QvData::Static->GetAmmo().GetPower(knightId)));
    // Both descriptions are optional in the scene. A new hero is described at level 0, and only
    // the second text is switched off when its skill does not exist.
    if (textGetSpecialDesc)
        textGetSpecialDesc->SetText(HeroSkill::First(knightId).Describe(0));
    if (textGetSpecialDesc2)
        HeroSkill::Second(knightId).ShowIn(textGetSpecialDesc2, 0);
    // The one suspension point here; without a co_ keyword the function would not be a coroutine.
    co_await NextFrame();
}

void QvGameMaster::ON_CLICK_KNIGHT_GET_SPECIAL_CONFIRM() {
    CloseResult(*this, &QvGameMaster::ON_CLICK_KNIGHT_GET_SPECIAL_CONFIRM);
    ReopenKnightPanel();
}

void QvGameMaster::ON_CLICK_KNIGHT_GC_CONFIRM() {
    CloseResult(*this, &QvGameMaster::ON_CLICK_KNIGHT_GC_CONFIRM);
    // Without a hero to point at, the result just closes, with neither panel nor guide.
    if (kinghtGetRecentID <= 0)
        return;
    // The panel comes first, because the guide scrolls its list and looks for the hero's row in
    // it.
    ReopenKnightPanel();
    StartRoutine(&QvGameMaster::CoroutineSetRecentGCKnightSlot, kinghtGetRecentID);
}

// An upgrade

void QvGameMaster::EVENT_UPGRADE_KNIGHT(int knightId) {
    // Restarted, so that a second upgrade does not run two reveals over the same texts.
    RestartRoutine(&QvGameMaster::CoroutineUpgradeDone, knightId);
}

void QvGameMaster::EVENT_UPGRADE_KNIGHT_CLOSE(int /*knightID*/) {
    ReopenKnightPanel();
}

Routine QvGameMaster::CoroutineUpgradeDone(int knightId) {
    // The inventory must already hold the new level, since the old one is derived from it: a level
    // of 4 here is shown as 3 before and 4 after.
    const int level = QvInven::Static->GetWeaponLevel(knightId);
    OpenResult(*this, animUpgradeDone, knightId);
    imageUpgradeDoneIcon->sprite = Goods::IconOfKnight(knightId);
    ShowHeroAt(knightId, level - 1, imageStarBefore, textUpgradeDoneAttackPrev, textUpgradeDoneDescPrev,
               textUpgradeDoneDesc2Prev);
    ShowHeroAt(knightId, level, imageStarAfter, textUpgradeDoneAttack, textUpgradeDoneDesc, textUpgradeDoneDesc2);
    imageSecondArrow->SetEnabled(HeroSkill::Second(knightId).Exists());

    // Until the end the back key does nothing, rather than close the dialog and the panel underneath.
    const Action holdBack(this, &QvGameMaster::IgnoreBackKey);
    QvSceneManager::Static->RegisterClose(holdBack);
    // Holds back taps on the button, as holdBack does for the back key.
    buttonCloseUpgradeDone->interactable = false;
    co_await QvApplication::WaitforSecondUnscaled(kFanfareSeconds + kRevealSeconds);

    // The loop below skips disabled texts, so the title has to be enabled before it.
    textUpgradeDoneTitle->SetEnabled(true);
    const std::array lines{textUpgradeDoneTitle,    textUpgradeDoneAttackPrev, textUpgradeDoneAttack,
                           textUpgradeDoneDescPrev, textUpgradeDoneDesc,       textUpgradeDoneDesc2Prev,
                           textUpgradeDoneDesc2};
    for (const Ref<Text>& line : lines) {
        // ShowHeroAt disabled the texts of a skill the hero lacks; they cost neither sound nor
        // time. With both skills, seven texts end after 1.25 + 7 * 0.25 = 3 s; with the first
        // alone, five end after 2.5 s.
        if (!line->IsEnabled())
            continue;
        Pop(line->node, line == textUpgradeDoneTitle ? kTitlePop : kLinePop);
        co_await QvApplication::WaitforSecondUnscaled(kRevealSeconds);
    }

    // The handlers are swapped only now, and the new one is the one that CloseResult will
    // unregister.
    QvSceneManager::Static->UnregisterClose(holdBack);
    QvSceneManager::Static->RegisterClose(Action(this, &QvGameMaster::ON_CLICK_KNIGHT_UPGRADE_DONE_CONFIRM));
    Pop(buttonCloseUpgradeDone->node, kLinePop);
    buttonCloseUpgradeDone->interactable = true;
}

void QvGameMaster::ON_CLICK_KNIGHT_UPGRADE_DONE_CONFIRM() {
    CloseResult(*this, &QvGameMaster::ON_CLICK_KNIGHT_UPGRADE_DONE_CONFIRM);
    // Redraws the dialog underneath for the new level. At the top level it closes itself instead,
    // and its close event reopens the panel.
    dialogUpgrade->RefreshUI();
}

// The guide

Routine QvGameMaster::CoroutineSetRecentGCKnightSlot(int knightID) {
    // Stays set through the waiting and scrolling, and is cleared below even if the row never
    // turns up.
    QvSceneManager::Static->protectESC = true;
    // Waits until the list is arranged. The count is lowered the first time the row is found and
    // only then: exchange returns the old value, and it is not reached while the row is null.
    for (bool found = false; onArrangeKnightItem; co_await NextFrame()) {
        if (const Ref<QvUIListItemSpecial> row = RowOf(*this, knightID); row && !std::exchange(found, true))
            row->SetIncreaseKnightPrev();
    }
    if (const Ref<QvUIListItemSpecial> row = RowOf(*this, knightID)) {
        co_await ScrollToRow(scrollRectKnightManage, row);
        // Tested again, because the list may have changed during the frames spent scrolling.
        if (row)
            row->EffectIncreaseKnight();
    }
    QvSceneManager::Static->protectESC = false;
    // Started after protectESC is cleared, so the tip does not hold up the back key.
    StartRoutine(&QvGameMaster::CoroutineTipKnightUpgrade, knightID);
}

Routine QvGameMaster::CoroutineTipKnightUpgrade(int knightID) {
    tipSpecialUpgrade->Show();
    // Runs until the panel closes or the player does something. The row is looked up each frame,
    // so the tip follows it as the list moves, and stays where it was while there is no row.
    for (; knightObject->IsActive() && !Showcase::IsAnyInput(); co_await NextFrame()) {
        if (const Ref<QvUIListItemSpecial> row = RowOf(*this, knightID))
            tipSpecialUpgrade->SetPosition(row->node->Position());
    }
    tipSpecialUpgrade->Hide();
}

} // namespace kv

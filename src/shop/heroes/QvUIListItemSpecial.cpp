/*
 * Draws one hero's row and passes its button clicks on to QvGameMaster. Initialize sets the id
 * that the other methods look things up by, so it comes first; SetHave then adds the counts,
 * colours and stars. The real counts stay in haveUnit and haveUnitReserve while WriteCounts may
 * display others, and the guide uses this to show a gain: SetIncreaseKnightPrev, then
 * EffectIncreaseKnight.
 */
#include "shop/heroes/QvUIListItemSpecial.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxUtil.h"
#include "live/rewards/Goods.h"
#include "shop/ShopTexts.h"
#include "shop/Showcase.h"
#include "shop/heroes/HeroSkill.h"

namespace kv {

COMPONENT(QvUIListItemSpecial, FIELD(knightIcon), FIELD(knightIconTemp), FIELD(imageStar), FIELD(buttonBuy),
          FIELD(buttonUpgrade), FIELD(buttonDelete), FIELD(buttonAbility), FIELD(textPower), FIELD(textHave),
          FIELD(textHaveReserve), FIELD(textNew), FIELD(textXPrefix), FIELD(textPriceBuy), FIELD(textUnitLevel),
          FIELD(textUpgradeButton), FIELD(imageNewArrived), FIELD(imagePriceIconGem), FIELD(imagePriceIconGold),
          FIELD(imagePriceIconLock), FIELD(imageBack), FIELD(textName), FIELD(imageSkill0), FIELD(imageSkill1),
          METHOD(ON_CLICK_SPECIAL_BUY), METHOD(ON_CLICK_KNIGHT_UPGRADE), METHOD(ON_CLICK_KNIGHT_SPECIAL_DETAIL),
          METHOD(ON_CLICK_KNIGHT_DELETE))

using namespace Showcase;

namespace {

constexpr Color kFaded = Color::White.WithAlpha(0.25f);
constexpr Color kNoReserve{1, 1, 0.847f, 1};
constexpr float kPopSeconds = 0.25f;
constexpr float kCountDelay = 0.1f;
constexpr float kEffectSeconds = 0.5f;

// Swings between the two sizes without end, until another scale tween is begun on the node.
void Pulse(Ref<Node> target, float scale) {
    ScaleTween::Begin(target, {.from = kOne * scale, .to = kOne, .duration = 0.5f, .style = LoopStyle::PingPong});
}

} // namespace

void QvUIListItemSpecial::Initialize(int inId, Ref<QvGameMaster>, bool isNew, bool satisfyLevel, bool satisfyLevelGold,
                                     const std::string& inPriceText, const std::string&) {
    knightId = inId;
    // The second icon is a copy for EffectKnightIconScale and is hidden again below.
    knightIcon->sprite = knightIconTemp->sprite = Goods::IconOfKnight(inId);
    textPower->SetText(std::to_string(QvData::Static->GetAmmo().GetPower(inId, QvInven::Static->GetWeaponLevel(inId))));
    textPriceBuy->SetText(inPriceText);
    if (textName)
        textName->SetText(KnightName(inId));
    ShowSkills();

    SetListener(buttonBuy, Action(this, &QvUIListItemSpecial::ON_CLICK_SPECIAL_BUY));
    SetListener(buttonDelete, Action(this, &QvUIListItemSpecial::ON_CLICK_KNIGHT_DELETE));
    SetListener(buttonUpgrade, Action(this, &QvUIListItemSpecial::ON_CLICK_KNIGHT_UPGRADE));
    SetListener(buttonAbility, Action(this, &QvUIListItemSpecial::ON_CLICK_KNIGHT_SPECIAL_DETAIL));

    // Exactly one of the three icons shows: the lock while the level is not reached, otherwise
    // gold or gem depending on satisfyLevelGold.
    SetShown(imagePriceIconGold, satisfyLevel && satisfyLevelGold);
    SetShown(imagePriceIconGem, satisfyLevel && !satisfyLevelGold);
    SetShown(imagePriceIconLock, !satisfyLevel);
    SetShown(knightIconTemp, false);
    SetShown(textNew, isNew);
    // The default hero is not for sale.
    if (inId == QvConfig::Static->defaultWeaponId)
        SetDeactiveBuy();
    // A locked hero appears as a black shape on a faded row. SetHave writes the same two colours,
    // so a later call replaces this look.
    if (!satisfyLevel) {
        imageBack->color = kFaded;
        knightIcon->color = Color::Black;
    }
}

void QvUIListItemSpecial::ShowSkills() {
    // Rows without both skill images are left alone, since the loop uses the two without a test.
    if (!imageSkill0 || !imageSkill1)
        return;
    for (const auto& [image, skill] :
         {std::pair(imageSkill0, HeroSkill::First(knightId)), std::pair(imageSkill1, HeroSkill::Second(knightId))}) {
        image->sprite = skill.Icon();
        image->SetEnabled(skill.Exists());
    }
}

void QvUIListItemSpecial::SetHave(int inHave, int inHaveReserve, bool forceDeactive) {
    // Kept so that the guide can return to the true counts after showing a lower one.
    haveUnit = inHave;
    haveUnitReserve = inHaveReserve;
    WriteCounts(inHave, inHaveReserve);
    if (textHaveReserve)
        textHaveReserve->color = inHaveReserve > 0 ? Color::Red : kNoReserve;

    // A hero counts as held if either number is above 0: 0 and 2 still gives full colour and
    // visible counts.
    const bool held = inHave > 0 || inHaveReserve > 0;
    imageBack->color = knightIcon->color = held ? Color::White : kFaded;
    JxUtil::ActivateGameObject(std::array{textXPrefix, textHave, textHaveReserve}, held);
    SetShown(buttonDelete, held && !forceDeactive);
    if (imageStar)
        ShowLevel();
}

void QvUIListItemSpecial::ShowLevel() {
    const int level = QvInven::Static->GetWeaponLevel(knightId);
    ShowStars(imageStar, level);
    // At the top level the stars pulse.
    if (level >= QvData::Static->GetUpgrade().GetMaxUpgrade(QvData::Static->GetAmmo().GetUpgradeID(knightId)))
        Pulse(imageStar->node, 1.1f);
}

// Changes only the texts and not the stored counts; the guide depends on that.
void QvUIListItemSpecial::WriteCounts(int have, int reserve) {
    if (textHave)
        textHave->SetText(std::to_string(have));
    if (textHaveReserve)
        textHaveReserve->SetText(Format("({0})", reserve));
}

void QvUIListItemSpecial::SetEnableBuy(bool inEnable) {
    buttonBuy->interactable = inEnable;
}

void QvUIListItemSpecial::SetDeactiveBuy() {
    buttonBuy->node->Hide();
}

void QvUIListItemSpecial::SetActiveUpgrade(bool isActive) {
    // isActive decides whether the button is seen, canUpgrade whether it can be pressed. At the
    // top level it can thus stay visible, disabled and with another caption.
    const bool canUpgrade = QvInven::Static->CanUpgrade(knightId, true);
    buttonUpgrade->node->SetActive(isActive);
    buttonUpgrade->interactable = canUpgrade;
    textUpgradeButton->SetText(QvData::Static->GetString(canUpgrade ? ShopText::Upgrade : ShopText::HeroAtTop));
    if (canUpgrade)
        Pulse(buttonUpgrade->node, 1.025f);
}

void QvUIListItemSpecial::SetNewText() {
    SetShown(textNew, true);
}

void QvUIListItemSpecial::SetNewArrived() {
    SetShown(imageNewArrived, true);
}

// The guide

void QvUIListItemSpecial::SetIncreaseKnightPrev() {
    // Takes the one off the reserve if there is any: 3 and 2 show as 3 (1), while 3 and 0 show as
    // 2 (0).
    if (haveUnitReserve > 0)
        WriteCounts(haveUnit, haveUnitReserve - 1);
    else
        WriteCounts(haveUnit - 1, haveUnitReserve);
}

void QvUIListItemSpecial::EffectIncreaseKnight() {
    ScaleTween::Begin(node, {.from = kOne * 1.15f, .to = kOne, .duration = kPopSeconds});
    // The count follows 0.1 s later, while the 0.25 s pop is still running.
    StartRoutine(&QvUIListItemSpecial::CoroutineDelayIncreaseKnight, kCountDelay);
}

Routine QvUIListItemSpecial::CoroutineDelayIncreaseKnight(float inDelay) {
    co_await RealSeconds(inDelay);
    // Puts the true counts back, which the player sees as a rise by one.
    WriteCounts(haveUnit, haveUnitReserve);
    Pulse(node, 1.02f);
    co_await Until(IsAnyInput);
    // With no starting size given, the row settles from wherever the pulse has brought it, and the
    // pulse ends.
    ScaleTween::Begin(node, {.to = kOne, .duration = kPopSeconds});
}

// Buttons

void QvUIListItemSpecial::ON_CLICK_SPECIAL_BUY() {
    StartRoutine(&QvUIListItemSpecial::CO_ON_CLICK_SPECIAL_BUY);
}

Routine QvUIListItemSpecial::CO_ON_CLICK_SPECIAL_BUY() {
    // Hands back the routine of LockDuring, which keeps the button locked until the purchase has
    // run, so a second tap cannot start another.
    return LockDuring(buttonBuy, QvGameMaster::Static->SPECIAL_BUY(knightId));
}

void QvUIListItemSpecial::ON_CLICK_KNIGHT_UPGRADE() {
    QvGameMaster::Static->ON_CLICK_KNIGHT_UPGRADE(knightId);
}

void QvUIListItemSpecial::ON_CLICK_KNIGHT_SPECIAL_DETAIL() {
    QvGameMaster::Static->ON_CLICK_KNIGHT_SPECIAL_DETAIL(knightId);
}

// Unused by the game

void QvUIListItemSpecial::EffectKnightIconScale() {
    knightIconTemp->node->Show();
    knightIconTemp->node->Get<ScaleTween>()->Restart();
    // The copy is hidden again after half a second.
    StartRoutine(&QvUIListItemSpecial::CoroutineStop, kEffectSeconds);
}

Routine QvUIListItemSpecial::CoroutineStop(float inDelay) {
    co_await RealSeconds(inDelay);
    knightIconTemp->node->Hide();
}

} // namespace kv

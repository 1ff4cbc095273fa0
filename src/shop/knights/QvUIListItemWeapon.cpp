/*
 * Draws one gun of the list and offers the next step for it: buy the gun, load knights from stock,
 * or buy knights. Initialize sets the ids, limits and listeners, and SetHave then supplies the
 * load and draws the row through UpdateCondition. Drawing first settles a set of flags from the
 * inventory, and the visible parts, price and label follow from those flags. Clicks become
 * requests to QvGameMaster, except for the equip toggle, which sends its own request and then
 * reads the inventory back.
 */
#include "shop/knights/QvUIListItemWeapon.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxObjectPool.h"
#include "framework/JxUtil.h"
#include "live/rewards/Goods.h"
#include "shop/Showcase.h"
#include "shop/requests/ItemRequests.h"

namespace kv {

COMPONENT(QvUIListItemWeapon, FIELD(normalBg), FIELD(buyBg), FIELD(lockBg), FIELD(weaponIcon), FIELD(weaponIconTemp),
          FIELD(imageBullet), FIELD(toggleEquip), FIELD(buttonAmmoBuy), FIELD(buttonAmmoRoad), FIELD(buttonWeaponBuy),
          FIELD(buttonLock), FIELD(buttonGroup), FIELD(fullAmmo), FIELD(equipedGroup), FIELD(noEquipedGroup),
          FIELD(weaponStatusDisable), FIELD(weaponStatusEnable), FIELD(buySurggestion), FIELD(ammoPowerLine),
          FIELD(outOfPlay), FIELD(bullletStatusDisable), FIELD(bullletStatusEnable), FIELD(textName), FIELD(textNew),
          FIELD(textHave), FIELD(textPower), FIELD(textBulletPower), FIELD(textMaxHave), FIELD(textMaxPower),
          FIELD(textPriceBuy), FIELD(imagePriceIconGem), FIELD(imagePriceIconGold), FIELD(imagePriceIconLock),
          FIELD(imageNewArrived), FIELD(imageBack), FIELD(BuyEffect), FIELD(HaveOutline), METHOD(ON_CLICK_BUY_BUTTON),
          METHOD(ON_CLICK_REROAD_BUTTON), METHOD(ON_TOGGLE_EQUIP_BUTTON), METHOD(ON_CLICK_KNIGHT_SPECIAL_DETAIL),
          PROBE(haveUnit, self.haveUnit), PROBE(equipcondition, self.equipcondition))

using namespace Showcase;

namespace {

// How long the icon copies stay visible after EffectKnightIconScale.
constexpr float kEffectSeconds = 0.5f;

void SetSprites(const std::vector<Ref<Image>>& images, Sprite sprite) {
    for (const Ref<Image>& image : images)
        image->sprite = sprite;
}

using JxUtil::SetTexts;

// The click handlers rely on what ShowParts has made visible, so a missing or hidden button counts
// as no offer.
bool IsOffered(Ref<Button> button) {
    return button && button->node->IsActive();
}

} // namespace

// Leaves the flags for sale, reload and full load undecided. They are settled by the
// UpdateCondition that SetHave or SetEquip runs, so one of these has to follow.
void QvUIListItemWeapon::Initialize(int inId, Ref<QvGameMaster>, bool isNew, bool, bool, const std::string&,
                                    const std::string&, bool equiped) {
    const QvCSVParserWeapon& guns = QvData::Static->GetWeapon();
    weaponId = inId;
    ammoId = guns.GetAmmoID(inId);
    minStage = guns.GetMinStage(inId);
    maxStage = guns.GetMaxStage(inId);
    haveUnitMax = guns.GetMaxAmmo(inId);
    // Both ends count: with waves 10 to 20, the gun is in play at 10 and at 20. The result is kept
    // until the next Initialize, even if the wave moves on.
    stagecondition = minStage <= QvInven::Static->waveCurrent && QvInven::Static->waveCurrent <= maxStage;

    equipcondition = equiped;
    // The listener is taken off while the toggle gets its starting value, so that filling the row
    // doesn't send an equip request. Clearing also keeps a row that is initialized twice from
    // answering twice.
    toggleEquip->onChange.Clear();
    toggleEquip->SetOn(equiped);
    toggleEquip->onChange.Add(Callback<bool>(this, &QvUIListItemWeapon::ON_TOGGLE_EQUIP_BUTTON));
    SetListener(buttonAmmoBuy, Action(this, &QvUIListItemWeapon::ON_CLICK_BUY_BUTTON));
    SetListener(buttonWeaponBuy, Action(this, &QvUIListItemWeapon::ON_CLICK_BUY_BUTTON));
    SetListener(buttonAmmoRoad, Action(this, &QvUIListItemWeapon::ON_CLICK_REROAD_BUTTON));

    const Sprite icon = JxObjectPool::Static->TakeSprite(guns.GetIcon(inId));
    SetSprites(weaponIcon, icon);
    SetSprites(weaponIconTemp, icon);
    SetSprites(imageBullet, Goods::IconOfKnight(ammoId));
    textName->SetText(QvData::Static->GetString(guns.GetName(inId)));
    JxUtil::ActivateGameObject(weaponIconTemp, false);
    SetEffectPlaying(BuyEffect, false);
    SetShown(textNew, isNew);
}

// Only the loaded count is used; the other two arguments have no effect.
void QvUIListItemWeapon::SetHave(int inHave, int, bool) {
    haveUnit = inHave;
    UpdateCondition();
}

void QvUIListItemWeapon::SetEquip(bool bEquip) {
    equipcondition = bEquip;
    toggleEquip->SetOn(bEquip);
    UpdateCondition();
}

void QvUIListItemWeapon::SetNewText() {
    SetShown(textNew, true);
}

// Drawing

void QvUIListItemWeapon::UpdateCondition() {
    // The order matters: DecideConditions must run before ShowParts and SetPriceIcon, which read
    // the flags that it sets.
    const bool owned = QvInven::Static->HaveWeapon(weaponId);
    WriteFigures();
    DecideConditions(owned);
    ShowParts(owned);
    SetPriceIcon();
}

void QvUIListItemWeapon::WriteFigures() {
    // Power is per knight, at the gun's present level. With a power of 12 and 5 of 8 knights
    // loaded, the row shows 60 in total, 12 each and 96 at most.
    const int64_t power = QvData::Static->GetAmmo().GetPower(ammoId, QvInven::Static->GetWeaponLevel(weaponId));
    textPower->SetText(std::to_string(power * haveUnit));
    SetTexts(textBulletPower, std::to_string(power));
    SetTexts(textMaxHave, std::to_string(haveUnitMax));
    SetTexts(textMaxPower, std::to_string(power * haveUnitMax));
    if (haveUnit > 0)
        textHave->SetText(std::to_string(haveUnit));
}

void QvUIListItemWeapon::DecideConditions(bool owned) {
    const int level = QvInven::Static->princessLevel;
    // For an owned gun the states are tried in order: full, reload, buy knights. At most one
    // holds. With 5 of 8 loaded, 2 knights in stock mean reload; with none in stock, knights are
    // for sale if the level allows it.
    fullcondition = owned && haveUnit >= haveUnitMax;
    reloadcondition = owned && !fullcondition && QvInven::Static->GetUnusedAmmoQty(ammoId) > 0;

    const QvCSVParserBullet& knights = QvData::Static->GetBullet();
    const bool wantsKnights = owned && !fullcondition && !reloadcondition;
    ammobuylevelcondition = wantsKnights && level >= knights.GetReqLevelBuy(ammoId);
    // Gold sale has its own level. If buying needs level 5 and gold needs 20, a princess of level
    // 7 pays in gems and one of level 20 in gold.
    ammobuygoldcondition = wantsKnights && level >= knights.GetReqLevelGoldBuy(ammoId);
    ammobuycondition = ammobuylevelcondition || ammobuygoldcondition;

    const QvCSVParserWeapon& guns = QvData::Static->GetWeapon();
    // A gun that isn't owned is sold only during its own waves. As knights are sold only for owned
    // guns, the two kinds of sale can't both be open.
    const bool wantsGun = !owned && stagecondition;
    weaponbuylevelcondition = wantsGun && level >= guns.GetReqLevelBuy(weaponId);
    weaponbuygoldcondition = wantsGun && level >= guns.GetReqLevelGoldBuy(weaponId);
    weaponbuycondition = weaponbuylevelcondition || weaponbuygoldcondition;
}

void QvUIListItemWeapon::ShowParts(bool owned) {
    const bool inUse = fullcondition || reloadcondition || ammobuycondition;
    JxUtil::ActivateGameObject(equipedGroup, equipcondition);
    JxUtil::ActivateGameObject(noEquipedGroup, !equipcondition);
    JxUtil::ActivateGameObject(std::array{HaveOutline, toggleEquip->node, weaponStatusEnable, bullletStatusEnable},
                               owned);
    JxUtil::ActivateGameObject(std::array{weaponStatusDisable, bullletStatusDisable}, !owned);
    // Knights of this kind are waiting in stock with no gun of this type to carry them, which is a
    // reason to suggest it.
    const bool suggestsGun = !owned && QvInven::Static->GetUnusedAmmoQty(ammoId) > 0;
    SetShown(buySurggestion, suggestsGun);
    SetShown(ammoPowerLine, !suggestsGun);
    SetShown(outOfPlay, owned && !stagecondition);
    SetShown(fullAmmo, equipcondition && fullcondition);
    SetShown(buttonGroup, equipcondition && !fullcondition);
    SetShown(buttonWeaponBuy, weaponbuycondition);
    SetShown(buttonAmmoBuy, ammobuycondition);
    SetShown(buttonAmmoRoad, reloadcondition);
    // An owned gun shows the lock only while it is equipped and has no step left, and it isn't
    // full. A gun that isn't owned shows it whenever it can't be bought.
    SetShown(buttonLock, owned ? equipcondition && !inUse : !weaponbuycondition);
    SetShown(textNew, weaponbuycondition);
    // Exactly one of the three backgrounds is active: inUse needs an owned gun, weaponbuycondition
    // one that isn't owned, and the lock takes the remaining cases.
    normalBg->SetActive(inUse);
    buyBg->SetActive(weaponbuycondition);
    lockBg->SetActive(!inUse && !weaponbuycondition);
}

void QvUIListItemWeapon::SetPriceIcon() {
    const bool forSale = weaponbuycondition || ammobuycondition;
    const bool forGold = weaponbuygoldcondition || ammobuygoldcondition;
    JxUtil::ActivateGameObject(imagePriceIconGold, forGold);
    JxUtil::ActivateGameObject(imagePriceIconGem, forSale && !forGold);
    // While reloading or full, none of the three icons is shown, because no price is due.
    JxUtil::ActivateGameObject(imagePriceIconLock, !forSale && !fullcondition && !reloadcondition);

    const Ref<QvInven> inven = QvInven::Static;
    const auto showNumber = [&](int number) { SetTexts(textPriceBuy, QvGameMaster::SetDigitWithScaling(number)); };
    // For a reload the number is a count of knights, not a price: with 3 in stock and 6 of 8
    // loaded, it is 2. A full gun keeps the previous text.
    if (reloadcondition)
        showNumber(std::min(inven->GetUnusedAmmoQty(ammoId), haveUnitMax - haveUnit));
    else if (forSale)
        showNumber((weaponbuycondition ? inven->GetWeaponPrice(weaponId) : inven->GetBulletPrice(ammoId)).amount);
    else if (!fullcondition)
        SetTexts(textPriceBuy, LockLabel());
}

std::string QvUIListItemWeapon::LockLabel() const {
    // The waves come before the level: outside waves 10 to 20 the label is ST.10-20, even if the
    // level is too low as well.
    if (!stagecondition)
        return Format("ST.{0}-{1}", minStage, maxStage);
    return Format("LV.{0}", QvInven::Static->HaveWeapon(weaponId)
                                ? QvData::Static->GetBullet().GetReqLevelBuy(ammoId)
                                : QvData::Static->GetWeapon().GetReqLevelBuy(weaponId));
}

void QvUIListItemWeapon::EffectKnightIconScale() {
    SetEffectPlaying(BuyEffect, true);
    // The icon copies are animated only if the row is visible in the tree. A repeated call starts
    // the half second again.
    if (node->IsActiveInHierarchy())
        RestartRoutine(&QvUIListItemWeapon::CoroutineEffectKnightIcon, kEffectSeconds);
}

Routine QvUIListItemWeapon::CoroutineEffectKnightIcon(float inDelay) {
    for (const Ref<Image>& copy : weaponIconTemp) {
        copy->node->Show();
        copy->node->Get<ScaleTween>()->Restart();
    }
    // Real time is needed here, because the open panel sets the time scale to 0 and a wait on game
    // time would not end.
    co_await RealSeconds(inDelay);
    JxUtil::ActivateGameObject(weaponIconTemp, false);
}

// Buttons

void QvUIListItemWeapon::ON_CLICK_BUY_BUTTON() {
    // Both buy buttons lead here, and the visible one decides what is bought.
    if (IsOffered(buttonWeaponBuy))
        StartRoutine(&QvUIListItemWeapon::CO_ON_CLICK_WEAPON_BUY_BUTTON);
    else if (IsOffered(buttonAmmoBuy))
        StartRoutine(&QvUIListItemWeapon::CO_ON_CLICK_WEAPON_AMMO_BUY_BUTTON);
}

void QvUIListItemWeapon::ON_CLICK_REROAD_BUTTON() {
    if (IsOffered(buttonAmmoRoad))
        StartRoutine(&QvUIListItemWeapon::CO_ON_CLICK_REROAD_BUTTON);
}

Routine QvUIListItemWeapon::CO_ON_CLICK_WEAPON_BUY_BUTTON() {
    return LockDuring(buttonWeaponBuy, QvGameMaster::Static->WEAPON_BUY(weaponId));
}

Routine QvUIListItemWeapon::CO_ON_CLICK_WEAPON_AMMO_BUY_BUTTON() {
    return LockDuring(buttonAmmoBuy, QvGameMaster::Static->WEAPON_AMMO_BUY(weaponId, ammoId));
}

Routine QvUIListItemWeapon::CO_ON_CLICK_REROAD_BUTTON() {
    return LockDuring(buttonAmmoRoad, QvGameMaster::Static->WEAPON_RELOAD(weaponId, ammoId));
}

void QvUIListItemWeapon::ON_TOGGLE_EQUIP_BUTTON(bool bOn) {
    if (toggleEquip->interactable) // otherwise the row itself is putting the toggle back
        StartRoutine(&QvUIListItemWeapon::CO_ON_TOGGLE_EQUIP_BUTTON, bOn);
}

Routine QvUIListItemWeapon::CO_ON_TOGGLE_EQUIP_BUTTON(bool bOn) {
    // Locking the toggle does two jobs: it stops a second click during the request, and it makes
    // ON_TOGGLE_EQUIP_BUTTON ignore the change that SetEquip may cause below.
    toggleEquip->interactable = false;
    co_await TryExclude(weaponId, !bOn);
    // The inventory has the last word, not bOn. If the request changed nothing, the toggle returns
    // to its former state; a gun that is no longer found counts as not equipped.
    const auto gun = QvInven::Static->GetWeapon(weaponId);
    SetEquip(gun && !gun->exclude);
    toggleEquip->interactable = true;
    QvGameMaster::Static->RefreshKnightManagePowerSection();
}

// The request carries the gun's id and the exclude flag, with zeros in the other fields. Excluding
// is the reverse of equipping, hence the negated argument in the toggle's routine.
Routine QvUIListItemWeapon::TryExclude(int weaponId, bool IsExclude) {
    const UserItem wanted(ItemType::WEAPON, weaponId, 0, 0, 0, 0, IsExclude);
    return ItemRequests::SendAndWait(ItemActionType::WEAPON_EXCLUDE, QvInven::Static->CreateItem(wanted));
}

// Unused by the game

void QvUIListItemWeapon::SetNewArrived() {
    SetShown(imageNewArrived, true);
}

// Overrides parts that ShowParts controls, so the effect lasts until the next UpdateCondition.
void QvUIListItemWeapon::SetDeactiveBuy() {
    JxUtil::ActivateGameObject(std::array{toggleEquip->node, bullletStatusEnable, bullletStatusDisable}, false);
    JxUtil::ActivateGameObject(std::array{buttonAmmoBuy, buttonWeaponBuy}, false);
    SetShown(buttonLock, true);
}

void QvUIListItemWeapon::SetActiveUpgrade(bool isActive) {
    SetShown(buttonAmmoRoad, isActive);
    if (buttonAmmoRoad)
        buttonAmmoRoad->interactable = QvInven::Static->CanUpgrade(weaponId, false);
}

} // namespace kv

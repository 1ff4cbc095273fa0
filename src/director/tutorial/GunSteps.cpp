/*
 * These tutorial steps teach buying and loading a gun, using the shop's own row and the director's
 * own purchase routines. The weapon is settled in OnCreate, and each OnStart relies on it after
 * calling its base. Steps that need a gun in hand give one first, then fill the row, then switch
 * off its controls. The buying step moves on according to the inventory, the loading step when its
 * effect has reported back.
 */
#include "director/tutorial/GunSteps.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxUtil.h"
#include "framework/motion/Playback.h"
#include "shop/Showcase.h"
#include "shop/knights/QvUIListItemWeapon.h"

namespace kv {

COMPONENT(GunStep, FIELD(m_weapon_item), FIELD(m_weapon_Slot))
COMPONENT(QvTutorial_Weapon)
COMPONENT(QvTutorial_Weapon_Click)
COMPONENT(QvTutorial_Weapon_Buy, FIELD(textAmmo), FIELD(textPriceBuy), FIELD(m_bullet_Slot))
COMPONENT(QvTutorial_Weapon_Road, METHOD(ON_CLICK_REROAD_BUTTON))

void GunStep::OnCreate() {
    QvTutorial::OnCreate();
    // The slot is a position in the weapon table's list of keys, not an id, so reordering that
    // table changes which gun is taught.
    weaponId = QvData::Static->GetWeapon().GetKeys().at(size_t(m_weapon_Slot));
}

void GunStep::ShowRow() {
    // The record is read straight away, so the gun must already be in the inventory; callers check
    // for it or call EnsureGun first.
    const auto gun = QvInven::Static->GetWeapon(weaponId);
    m_weapon_item->Initialize(weaponId, QvGameMaster::Static, true, true, true, "", "", !gun->exclude);
    m_weapon_item->haveUnit = gun->qty;
    m_weapon_item->UpdateCondition();
}

void GunStep::EnsureGun() {
    // The test keeps a repeated step from piling up guns.
    if (!QvInven::Static->HaveWeapon(weaponId))
        QvInven::Static->AddWeapon(weaponId, 1);
}

void GunStep::FreezeRow() {
    m_weapon_item->toggleEquip->SetEnabled(false);
    JxUtil::ActivateComponent(
        std::array{m_weapon_item->buttonAmmoBuy, m_weapon_item->buttonWeaponBuy, m_weapon_item->buttonAmmoRoad}, false);
}

void QvTutorial_Weapon::OnStart() {
    GunStep::OnStart();
    if (m_weapon_item && QvInven::Static->HaveWeapon(weaponId))
        ShowRow();
}

void QvTutorial_Weapon_Click::OnStart() {
    GunStep::OnStart();
    if (!m_weapon_item)
        return;
    EnsureGun();
    ShowRow();
    FreezeRow();
}

// Buying

void QvTutorial_Weapon_Buy::OnCreate() {
    GunStep::OnCreate();
    m_bullet_Id = Showcase::KnightInSlot(m_bullet_Slot);
}

void QvTutorial_Weapon_Buy::OnStart() {
    GunStep::OnStart();
    if (textAmmo)
        textAmmo->SetText(std::to_string(QvInven::Static->GetUnusedAmmoQty(m_bullet_Id)));
    if (textPriceBuy)
        QvGameMaster::SetDigitWithScaling(QvData::Static->GetWeapon().GetPriceGold(weaponId), textPriceBuy);
}

void QvTutorial_Weapon_Buy::ON_CLICK_BUTTON() {
    // When no purchase is possible the step simply moves on, so the tutorial does not get stuck
    // here.
    if (CanPurchase())
        StartRoutine(&QvTutorial_Weapon_Buy::CO_ON_CLICK_WEAPON_BUY_BUTTON);
    else
        ON_NEXT();
}

Routine QvTutorial_Weapon_Buy::CO_ON_CLICK_WEAPON_BUY_BUTTON() {
    co_await Showcase::LockDuring(nextStepButton, QvGameMaster::Static->WEAPON_BUY(weaponId));
    // Success is judged by what the inventory holds after the purchase, not by a result from the
    // routine.
    if (!GiveUpUnless(QvInven::Static->HaveWeapon(weaponId)))
        ON_NEXT();
}

// Loading

void QvTutorial_Weapon_Road::OnCreate() {
    GunStep::OnCreate();
    // Needs weaponId, which the base OnCreate has just set.
    ammoId = QvData::Static->GetWeapon().GetAmmoID(weaponId);
    callback = Action(this, &QvTutorial_Weapon_Road::NextStep);
}

void QvTutorial_Weapon_Road::OnStart() {
    GunStep::OnStart();
    if (!m_weapon_item)
        return;
    EnsureGun();
    // At least one unused round is needed, or the player would have nothing to load.
    if (QvInven::Static->GetUnusedAmmoQty(ammoId) == 0)
        QvInven::Static->AddBullet(ammoId, 1);
    ShowRow();
    FreezeRow();
    m_weapon_item->EffectKnightIconScale();
    // Has to follow FreezeRow, which switched this button off with the others; it is the one
    // control the player is meant to press.
    m_weapon_item->buttonAmmoRoad->SetEnabled(true);
    Showcase::SetListener(m_weapon_item->buttonAmmoRoad, Action(this, &QvTutorial_Weapon_Road::ON_CLICK_REROAD_BUTTON));
}

void QvTutorial_Weapon_Road::ON_CLICK_REROAD_BUTTON() {
    StartRoutine(&QvTutorial_Weapon_Road::CO_ON_CLICK_REROAD_BUTTON);
}

Routine QvTutorial_Weapon_Road::CO_ON_CLICK_REROAD_BUTTON() {
    // Blocked until NextStep, so a second tap cannot start another reload while the effect plays.
    m_weapon_item->buttonAmmoRoad->interactable = false;
    if (CanPurchase())
        co_await QvGameMaster::Static->WEAPON_RELOAD(weaponId, ammoId);
    // The quantity is read afresh after the reload, before the row redraws itself from it. This
    // also runs when the reload was skipped, so the step still reaches its effect.
    m_weapon_item->haveUnit = QvInven::Static->GetWeapon(weaponId)->qty;
    m_weapon_item->UpdateCondition();
    // The tutorial advances through this callback, so NextStep follows the effect and not the
    // reload itself.
    JxUITweener::AddListener(m_weapon_item->BuyEffect, callback, true);
    m_weapon_item->EffectKnightIconScale();
}

void QvTutorial_Weapon_Road::NextStep() {
    m_weapon_item->buttonAmmoRoad->interactable = true;
    ON_NEXT();
}

} // namespace kv

/*
 * Compares a hero's current level with the next one and sends the request to buy that level.
 * RefreshUI reads the level, upgrade row and cost from inventory and tables, and the drawing and
 * button methods work from those stored values. Initialize must therefore run first, and RefreshUI
 * again after each upgrade. The dialog closes itself when no further level can be had, and its
 * close event tells the panel.
 */
#include "shop/heroes/QvUIDialogUpgrade.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/anim/SkeletalEffect.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvSceneManager.h"
#include "live/rewards/Goods.h"
#include "shop/ShopTexts.h"
#include "shop/Showcase.h"
#include "shop/heroes/HeroSkill.h"
#include "shop/heroes/SkillLines.h"
#include "shop/requests/ItemRequests.h"
#include "shop/upgrade/UpgradeButton.h"

namespace kv {

COMPONENT(QvUIDialogUpgrade, FIELD(textName), FIELD(textCurLevel), FIELD(textCostGem), FIELD(textCostGem_Disabled),
          FIELD(imageIcon), FIELD(imageStar), FIELD(textBefore0), FIELD(textBefore1), FIELD(textBefore2),
          FIELD(textAfter0), FIELD(textAfter1), FIELD(textAfter2), FIELD(buttonUpgrade_Coupon),
          FIELD(buttonUpgrade_GoldGem), FIELD(buttonCancel), FIELD(scriptSkeletonAnim_NextLevel),
          FIELD(scriptSkeletonAnim_Coupon), FIELD(scriptSkeletonAnim_Gem), FIELD(m_objBtnEffect_Coupon),
          FIELD(m_objBtnEffect_Gem), FIELD(m_objDisabledBtn_UpgradeCoupon), FIELD(m_objDisabledBtn_UpgradeGem),
          FIELD(objectTip1), FIELD(objectTip2), METHOD(OnClick_TryUpgrade_Gem), METHOD(OnClick_TryUpgrade_Coupon),
          METHOD(OnClose_HeroUpgradePopup))

void QvUIDialogUpgrade::Initialize(int heroId) {
    // Registered before RefreshUI, which may close the dialog at once and then unregisters this
    // same handler.
    QvSceneManager::Static->RegisterClose(Action(this, &QvUIDialogUpgrade::OnClose_HeroUpgradePopup));
    knightId = heroId;
    RefreshUI();
}

void QvUIDialogUpgrade::OnClose_HeroUpgradePopup() {
    node->Hide();
    JxEventListener::Broadcast("EVENT_UPGRADE_KNIGHT_CLOSE", knightId);
    QvSceneManager::Static->UnregisterClose(Action(this, &QvUIDialogUpgrade::OnClose_HeroUpgradePopup));
}

void QvUIDialogUpgrade::RefreshUI() {
    // Has to return before anything is read for levelCurrent + 1, a level that such a hero does
    // not have.
    if (!QvInven::Static->CanUpgrade(knightId, true)) {
        OnClose_HeroUpgradePopup();
        return;
    }
    levelCurrent = QvInven::Static->GetWeaponLevel(knightId);
    upgradeId = QvData::Static->GetAmmo().GetUpgradeID(knightId);
    // Costs are looked up by the level to be reached: a hero at level 3 pays the entry for 4.
    upgradeCost = QvData::Static->GetUpgrade().GetUpgradeCost(upgradeId, levelCurrent + 1);

    textName->SetText(Showcase::KnightName(knightId));
    textCurLevel->SetText(QvData::Static->GetString(ShopText::Level, levelCurrent));
    imageIcon->sprite = Goods::IconOfKnight(knightId);
    Showcase::ShowStars(imageStar, levelCurrent);
    SkillLines::ShowBelow(node, knightId);
    ShowLevel(levelCurrent, textBefore0, textBefore1, textBefore2);
    ShowLevel(levelCurrent + 1, textAfter0, textAfter1, textAfter2);
    ShowButtons();
}

void QvUIDialogUpgrade::ShowLevel(int level, Ref<Text> power, Ref<Text> firstSkill, Ref<Text> secondSkill) const {
    power->SetText(QvData::Static->GetString(ShopText::PowerPrefix) +
                   std::to_string(QvData::Static->GetAmmo().GetPower(knightId, level)));
    HeroSkill::First(knightId).ShowIn(firstSkill, level);
    HeroSkill::Second(knightId).ShowIn(secondSkill, level);
}

void QvUIDialogUpgrade::ShowButtons() {
    using Look = UpgradeButton::Look;
    // The price is written on both the normal and the disabled button, so it is right whichever is
    // shown.
    QvGameMaster::SetDigitWithScaling(upgradeCost, textCostGem);
    QvGameMaster::SetDigitWithScaling(upgradeCost, textCostGem_Disabled);
    scriptSkeletonAnim_NextLevel->Rewind();
    // Offered without looking at the gems; whether they suffice is settled on the click. The
    // coupon button is greyed when there is no coupon for the next level.
    UpgradeButton{buttonUpgrade_GoldGem, m_objDisabledBtn_UpgradeGem, m_objBtnEffect_Gem, scriptSkeletonAnim_Gem}.Show(
        Look::Offered);
    UpgradeButton{buttonUpgrade_Coupon, m_objDisabledBtn_UpgradeCoupon, m_objBtnEffect_Coupon,
                  scriptSkeletonAnim_Coupon}
        .Show(HasCoupon() ? Look::Offered : Look::GreyCopy);
}

bool QvUIDialogUpgrade::HasCoupon() const {
    return QvInven::Static->GetUpgradeCoupon().IsCouponExist(CouponType::HERO, levelCurrent + 1);
}

bool QvUIDialogUpgrade::AffordNextLevel() {
    // Sets upgradeCost anew for the level on display, and the callers then charge exactly this
    // amount.
    upgradeCost = QvData::Static->GetUpgrade().GetUpgradeCost(upgradeId, levelCurrent + 1);
    return ItemRequests::AffordOrOpenStore({ItemType::GEM, upgradeCost});
}

void QvUIDialogUpgrade::OnClick_TryUpgrade_Gem() {
    // The payment is a negative amount: a cost of 50 is sent as -50.
    if (AffordNextLevel())
        RequestUpgrade(UserItem::Amount(ItemType::GEM, -upgradeCost));
}

void QvUIDialogUpgrade::OnClick_TryUpgrade_Coupon() {
    // Checked again on the click; without a coupon the click leads to the gem store.
    if (HasCoupon())
        RequestUpgrade(ItemRequests::SpentCoupon(CouponType::HERO, levelCurrent + 1));
    else
        JxEventListener::Broadcast("EVENT_OPEN_STORE_GEM");
}

void QvUIDialogUpgrade::RequestUpgrade(const UserItem& payment) const {
    // The hero must be in the inventory, as its exclude value is copied into the request. Level
    // and gems are not changed here.
    const UserItem oneLevel(ItemType::SPECIAL, knightId, 0, 0, 0, 1, QvInven::Static->GetWeapon(knightId)->exclude);
    ItemRequests::Send(ItemActionType::SPECIAL_UPGRADE, ItemRequests::PaidFor({oneLevel}, payment));
}

void QvUIDialogUpgrade::Updrade() {
    if (!AffordNextLevel())
        return;
    // The level is stored before the events go out, because CoroutineUpgradeDone reads it from the
    // inventory as the new level. levelCurrent keeps the old one until the next RefreshUI.
    QvInven::Static->SetWeaponLevel(knightId, levelCurrent + 1);
    QvInven::Static->AddGems(-upgradeCost);
    JxEventListener::Broadcast("EVENT_REFRESH_UI");
    JxEventListener::Broadcast("EVENT_UPGRADE_KNIGHT", knightId);
}

} // namespace kv

#pragma once

#include "shop/ShopPopup.h"
#include "shop/upgrade/UpgradeButton.h"

namespace kv {

class Image;
class Text;

// The widgets that the cannon, cannonball and grade popups share. Those named "Gold" show whichever currency is asked.
class UpgradePopup : public ShopPopup {
    DECLARE_COMPONENT(UpgradePopup, ShopPopup);

protected:
    using Look = UpgradeButton::Look;

    void ShowButtons(Look paid, Look coupon);
    void WritePrice(int price);
    void ShowSuccess(bool upgraded);

    Ref<Text> m_textCurLevel, m_textCurPower, m_textNextPower;
    Ref<Image> m_imgCannonBallIcon;
    Ref<Text> m_textUpgradePrice_Gold, m_textUpgradePrice_Gold_Disabled;

private:
    Ref<Node> buttonRow;
    Ref<Button> m_btnUpgrade_Gold, m_btnUpgrade_Coupon;
    Ref<Node> m_objDisabledBtn_UpgradeGold, m_objDisabledBtn_UpgradeCoupon;
    Ref<Node> m_objBtnEffect_Gold, m_objBtnEffect_Coupon;
    Ref<SkeletalEffect> scriptSkeletorAnim_Gold, scriptSkeletorAnim_Coupon, scriptSkeletorAnim_NextLevel;
    Ref<Node> m_objEffectUpgradeSuccess, m_objGlitter;
};

} // namespace kv

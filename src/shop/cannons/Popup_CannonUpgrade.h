#pragma once

#include "shop/upgrade/UpgradePopup.h"

namespace kv {

// Raises a cannon by a level, for gems, so that it carries more balls.
class Popup_CannonUpgrade : public UpgradePopup {
    DECLARE_COMPONENT(Popup_CannonUpgrade, UpgradePopup);

public:
    void Initialize(int slot);
    void RefreshUI(bool upgraded) override;

    void OnClick_UpgradeWithGem();
    void OnClick_UpgradeWithCoupon() {} // cannons have no coupons
    void OnClose_CannonUpgradePopup();

private:
    int CannonLevel() const;

    Ref<Text> m_textName;
    int m_MGSlot = 0;
};

} // namespace kv

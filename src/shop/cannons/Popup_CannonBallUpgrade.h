#pragma once

#include "data/inventory/Holdings.h"
#include "shop/upgrade/UpgradePopup.h"

namespace kv {

class QvUIListItemCannonball;

// Raises one cannonball level by level, for gold or for coupons. It closes when the ball reaches the top.
class Popup_CannonBallUpgrade : public UpgradePopup {
    DECLARE_COMPONENT(Popup_CannonBallUpgrade, UpgradePopup);

public:
    void Initialize(Ref<QvUIListItemCannonball> row, std::shared_ptr<InvenCannon> cannon,
                    std::shared_ptr<InvenCannonBall> ball, bool upgradeSuccess);
    void RefreshUI(bool upgraded) override;

    void OnClick_UpgradeWithGold();
    void OnClick_UpgradeWithCoupon();
    void OnClose_CannonUpgradePopup();

private:
    void ExpectEcho();

    Ref<QvUIListItemCannonball> m_scriptBallSlot;
    std::shared_ptr<InvenCannon> Cannon;
    std::shared_ptr<InvenCannonBall> Cannonball;
};

} // namespace kv

#pragma once

#include "data/inventory/Holdings.h"
#include "engine/Engine.h"
#include "server/protocol/Items.h"

namespace kv {

class Button;
class Image;
class Text;

// One place of a cannon: a ball that can be upgraded, or a free place where one can be bought.
class QvUIListItemCannonball : public Component {
    DECLARE_COMPONENT(QvUIListItemCannonball, Component);

public:
    void Initialize(std::shared_ptr<InvenCannon> inCannon, std::shared_ptr<InvenCannonBall> inBall);
    void ShowLimit(const std::string& reason); // in place of both buttons

    void TryBuyCannonBall();
    void UpgradeBall();
    void OnCloseUpgradePopup();

    // Shows what CannonballApplier has made of the row's own request.
    void EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items);

    // The game calls neither.
    void BuyBall() { TryBuyCannonBall(); }
    void TryUpgradeCannonBall();

    bool awaitsUpgrade = false; // its popup has sent one

private:
    void OnCreate() override;
    void ShowStars(int level);
    void ShowUpgrade(int level);
    void ShowChange(std::shared_ptr<InvenCannonBall> ball);
    Routine RestButtons();

    Ref<Image> imageIconCannonball, imageLevel1_5, imageLevel6_10, imageLevel11_15;
    Ref<Text> textPower, textBuyPrice, textPowerCurrent, textPowerAfter, textUpgradePrice, textLimit;
    Ref<Button> buttonBuy, buttonUpgrade;
    Ref<Node> rootBuy, rootUpgrade, rootUpgradeUpperBox, rootLimit;

    std::shared_ptr<InvenCannon> cannon;
    std::shared_ptr<InvenCannonBall> cannonBall; // none for a free place
    int shownLevel = 0;
};

} // namespace kv

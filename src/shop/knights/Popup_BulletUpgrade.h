#pragma once

#include "shop/knights/KnightPopup.h"

namespace kv {

class Button;
class Image;
class Text;

// Combines knights in stock into a stronger kind: once, or as often as the stock allows.
class Popup_BulletUpgrade : public KnightPopup {
    DECLARE_COMPONENT(Popup_BulletUpgrade, KnightPopup);

public:
    void RefreshUI(bool bUpgraded) override;
    void OnClick_UpgradeOne();
    void OnClick_UpgradeMax();

private:
    Routine CO_ON_CLICK_UPGRADE_BULLET(int qty);

    Ref<Image> m_imgSourceIcon1, m_imgSourceIcon2, m_imgDestIcon;
    Ref<Text> m_textSourcePower1, m_textSourcePower2, m_textDestPower;
    Ref<Button> m_btnUpgrade_One, m_btnUpgrade_Max;
    Ref<Image> m_imgUpdage_One_Gold, m_imgUpdage_One_Gem, m_imgUpdage_Max_Gold, m_imgUpdage_Max_Gem;
    Ref<Text> m_textPriceUpgradeOne, m_textPriceUpgradeMax;
    Ref<Node> m_effect_Upgrade;
};

} // namespace kv

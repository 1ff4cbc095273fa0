#pragma once

#include "shop/knights/KnightCounts.h"
#include "shop/knights/KnightPopup.h"

namespace kv {

class Button;
class Image;

// Sells knights of one kind into the stock, one at a time, and leads to their synthesis.
class Popup_BulletBuy : public KnightPopup, private KnightCounts {
    DECLARE_COMPONENT(Popup_BulletBuy, KnightPopup);

public:
    void RefreshUI(bool bBuy) override;
    void ON_CLICK_BUY_ONE();
    void ON_CLICK_GOTO_UPGRADE();

private:
    void OnCreate() override;
    void ShowPrice();
    Routine CO_ON_CLICK_BUY_ONE();

    Ref<Image> m_imgSourceIcon1, m_img_Gold, m_img_Gem, m_img_Lock;
    Ref<Text> m_textName, m_textPriceBuy;
    Ref<Button> m_btnBuy_One, m_btnGoto_Upgrade;
    Ref<Node> m_effect_Buy;
};

} // namespace kv

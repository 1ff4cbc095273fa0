/*
 * Draws one synthesis, with the source knight shown twice beside the result, and sends the chosen
 * number of steps to QvGameMaster. RefreshUI and the Max button each build their own Synthesis
 * from m_bullet_Id, so the id must be set before either runs. Both buttons end in the same routine
 * and differ only in the quantity.
 */
#include "shop/knights/Popup_BulletUpgrade.h"

#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxUtil.h"
#include "live/rewards/Goods.h"
#include "shop/Showcase.h"
#include "shop/requests/Synthesis.h"

namespace kv {

COMPONENT(Popup_BulletUpgrade, FIELD(m_imgSourceIcon1), FIELD(m_imgSourceIcon2), FIELD(m_imgDestIcon),
          FIELD(m_textSourcePower1), FIELD(m_textSourcePower2), FIELD(m_textDestPower), FIELD(m_btnUpgrade_One),
          FIELD(m_btnUpgrade_Max), FIELD(m_imgUpdage_One_Gold), FIELD(m_imgUpdage_One_Gem), FIELD(m_imgUpdage_Max_Gold),
          FIELD(m_imgUpdage_Max_Gem), FIELD(m_textPriceUpgradeOne), FIELD(m_textPriceUpgradeMax),
          FIELD(m_effect_Upgrade), METHOD(OnClick_UpgradeOne), METHOD(OnClick_UpgradeMax))

using namespace Showcase;

void Popup_BulletUpgrade::RefreshUI(bool bUpgraded) {
    const Synthesis synthesis(m_bullet_Id);
    m_imgSourceIcon1->sprite = m_imgSourceIcon2->sprite = Goods::IconOfKnight(synthesis.source);
    m_imgDestIcon->sprite = Goods::IconOfKnight(synthesis.result);
    m_textSourcePower1->SetText(KnightPowerLine(synthesis.source));
    m_textSourcePower2->SetText(KnightPowerLine(synthesis.source));
    m_textDestPower->SetText(KnightPowerLine(synthesis.result));

    const bool forGold = synthesis.price.currency == ItemType::GOLD;
    JxUtil::ActivateGameObject(std::array{m_imgUpdage_One_Gold, m_imgUpdage_Max_Gold}, forGold);
    JxUtil::ActivateGameObject(std::array{m_imgUpdage_One_Gem, m_imgUpdage_Max_Gem}, !forGold);

    const int steps = synthesis.StepsInStock();
    QvGameMaster::SetDigitWithScaling(synthesis.price.amount, m_textPriceUpgradeOne);
    // The steps are widened before the multiplication, because a large stock can pass 32 bits:
    // 50,000 steps at 100,000 each cost 5,000,000,000.
    QvGameMaster::SetDigitWithScaling(int64_t{steps} * synthesis.price.amount, m_textPriceUpgradeMax);
    SetInviting(m_btnUpgrade_One, steps > 0);
    // Max depends on whether Repeat yields a value for this number of steps, not on the count
    // alone as the single step does.
    SetInviting(m_btnUpgrade_Max, synthesis.Repeat(steps).has_value());
    SetEffectPlaying(m_effect_Upgrade, bUpgraded);
}

void Popup_BulletUpgrade::OnClick_UpgradeOne() {
    StartRoutine(&Popup_BulletUpgrade::CO_ON_CLICK_UPGRADE_BULLET, 1);
}

void Popup_BulletUpgrade::OnClick_UpgradeMax() {
    // The steps are counted again at the click, so the quantity follows the stock of that moment
    // and not the one last drawn.
    StartRoutine(&Popup_BulletUpgrade::CO_ON_CLICK_UPGRADE_BULLET, Synthesis(m_bullet_Id).StepsInStock());
}

Routine Popup_BulletUpgrade::CO_ON_CLICK_UPGRADE_BULLET(int qty) {
    return QvGameMaster::Static->BULLET_UPGRADE(m_bullet_Id, qty);
}

} // namespace kv

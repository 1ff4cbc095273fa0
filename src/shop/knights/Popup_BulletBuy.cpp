/*
 * Draws one kind of knight for sale and passes the purchase, or the move to synthesis, on to
 * QvGameMaster. RefreshUI takes its figures from m_bullet_Id, so the id has to be set before it
 * runs, while the move to synthesis goes by m_bullet_Slot. The buttons are connected in OnCreate,
 * apart from the drawing, so a refresh leaves their listeners alone.
 */
#include "shop/knights/Popup_BulletBuy.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "live/rewards/Goods.h"
#include "shop/Showcase.h"
#include "shop/requests/Synthesis.h"

namespace kv {

COMPONENT(Popup_BulletBuy, FIELD(m_imgSourceIcon1), FIELD(m_textName), FIELD(m_textPower), FIELD(m_textTotal),
          FIELD(m_textInUsed), FIELD(m_textSurplus), FIELD(m_btnBuy_One), FIELD(m_btnGoto_Upgrade), FIELD(m_img_Gold),
          FIELD(m_img_Gem), FIELD(m_img_Lock), FIELD(m_effect_Buy), FIELD(m_textPriceBuy), METHOD(ON_CLICK_BUY_ONE),
          METHOD(ON_CLICK_GOTO_UPGRADE))

using namespace Showcase;

void Popup_BulletBuy::OnCreate() {
    SetListener(m_btnBuy_One, Action(this, &Popup_BulletBuy::ON_CLICK_BUY_ONE));
    SetListener(m_btnGoto_Upgrade, Action(this, &Popup_BulletBuy::ON_CLICK_GOTO_UPGRADE));
}

void Popup_BulletBuy::RefreshUI(bool bBuy) {
    m_imgSourceIcon1->sprite = Goods::IconOfKnight(m_bullet_Id);
    m_textName->SetText(KnightName(m_bullet_Id));
    WriteCounts(m_bullet_Id);
    ShowPrice();
    SetInviting(m_btnGoto_Upgrade, Synthesis(m_bullet_Id).StepsInStock() > 0);
    SetEffectPlaying(m_effect_Buy, bBuy);
}

void Popup_BulletBuy::ShowPrice() {
    const QvInven::Price price = QvInven::Static->GetBulletPrice(m_bullet_Id);
    const int unlockLevel = QvData::Static->GetBullet().GetReqLevelBuy(m_bullet_Id);
    const bool forGold = price.currency == ItemType::GOLD;
    // The level holds back gem purchases alone. With a required level of 10 and a princess level
    // of 7, a gem price turns into a lock and the label LV.10, while a gold price stays open at
    // the same level.
    const bool locked = !forGold && QvInven::Static->princessLevel < unlockLevel;
    SetShown(m_img_Gold, forGold);
    SetShown(m_img_Gem, !forGold && !locked);
    SetShown(m_img_Lock, locked);
    SetInviting(m_btnBuy_One, !locked);
    m_textPriceBuy->SetText(locked ? Format("LV.{0}", unlockLevel) : QvGameMaster::SetDigitWithScaling(price.amount));
}

void Popup_BulletBuy::ON_CLICK_BUY_ONE() {
    StartRoutine(&Popup_BulletBuy::CO_ON_CLICK_BUY_ONE);
}

Routine Popup_BulletBuy::CO_ON_CLICK_BUY_ONE() {
    return LockDuring(m_btnBuy_One, QvGameMaster::Static->BULLET_BUY(m_bullet_Id));
}

void Popup_BulletBuy::ON_CLICK_GOTO_UPGRADE() {
    // This popup is cancelled before the other one is asked for.
    QvGameMaster::Static->ON_CLICK_BULLET_BUY_CANCEL();
    QvGameMaster::Static->ON_CLICK_BULLET_UPGRADE(m_bullet_Slot);
}

} // namespace kv

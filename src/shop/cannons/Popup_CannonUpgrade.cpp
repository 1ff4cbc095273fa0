/*
 * Shows what a cannon carries now and after one more level, and requests that level for gems. The
 * popup keeps just the slot and looks the level up in the inventory at each redraw and press, so
 * it holds no copy that could grow stale. A press sends a request and changes nothing locally.
 */
#include "shop/cannons/Popup_CannonUpgrade.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "shop/ShopTexts.h"
#include "shop/cannons/Cannonballs.h"
#include "shop/requests/ItemRequests.h"

namespace kv {
namespace {

std::string BallsLine(int level) {
    return QvData::Static->GetString(ShopText::BallsCarried, QvData::Static->GetCannonData(level, "Bullet"));
}

} // namespace

COMPONENT(Popup_CannonUpgrade, FIELD(m_textName), METHOD(OnClick_UpgradeWithGem), METHOD(OnClick_UpgradeWithCoupon),
          METHOD(OnClose_CannonUpgradePopup))

void Popup_CannonUpgrade::Initialize(int slot) {
    // Set before RefreshUI, which finds the cannon through it.
    m_MGSlot = slot;
    PushClose(Action(this, &Popup_CannonUpgrade::OnClose_CannonUpgradePopup));
    RefreshUI(false);
    RestartRoutine(&ShopPopup::CoRefreshUI);
}

// A slot without a cannon counts as level 1. The clamp keeps table lookups within 1 to 5: a stored
// 0 reads as 1 and a stored 7 as 5.
int Popup_CannonUpgrade::CannonLevel() const {
    const auto cannon = QvInven::Static->GetCannonFromSlot(m_MGSlot);
    return std::clamp(cannon ? cannon->cannonLevel : 1, 1, kTopCannonLevel);
}

void Popup_CannonUpgrade::RefreshUI(bool upgraded) {
    const int level = CannonLevel();
    const bool atTop = level == kTopCannonLevel;
    m_imgCannonBallIcon->sprite = JxObjectPool::Static->TakeSprite(Format("cannon_pop_{0:D2}", level));
    m_textName->SetText(QvData::Static->GetString(ShopText::CannonTitle));
    m_textCurLevel->SetText(Format("LV.{0}", level));
    m_textCurPower->SetText(BallsLine(level));
    // At level 5 a text takes the place of the line for level 6, which lies beyond the range
    // CannonLevel allows.
    m_textNextPower->SetText(atTop ? QvData::Static->GetString(ShopText::CannonAtTop) : BallsLine(level + 1));
    // The cost of a step stands at the level it starts from: going from 2 to 3 costs the "Gem"
    // value of level 2. The press reads the same value.
    WritePrice(QvData::Static->GetCannonData(level, "Gem"));
    ShowButtons(atTop ? Look::Absent : Look::Offered, Look::Absent);
    ShowSuccess(upgraded);
}

void Popup_CannonUpgrade::OnClick_UpgradeWithGem() {
    const QvInven::Price price{ItemType::GEM, QvData::Static->GetCannonData(CannonLevel(), "Gem")};
    // A price of zero or less ends here before the store can open, and no request is sent.
    if (price.amount <= 0 || !ItemRequests::AffordOrOpenStore(price))
        return;
    const UserItem oneLevel(ItemType::CANNON, m_MGSlot, 0, 0, 0, 1, 0);
    ItemRequests::Send(ItemActionType::CANNON_UPGRADE, {oneLevel, ItemRequests::Cost(price)});
}

void Popup_CannonUpgrade::OnClose_CannonUpgradePopup() {
    QvGameMaster::Static->ON_CLICK_MG_UPGRADE_CANCEL();
    JxEventListener::Broadcast("EVENT_UPGRADE_CANNON_CLOSE");
}

} // namespace kv

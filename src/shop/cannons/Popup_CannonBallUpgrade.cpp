/*
 * Shows a ball's present and next damage with the price between them, and passes button presses on
 * to Cannonballs. The popup does not handle the confirmation itself: the row that opened it does,
 * and calls Initialize again with the raised ball. Closing goes through one method, which hides
 * the popup, informs the row and then broadcasts the event.
 */
#include "shop/cannons/Popup_CannonBallUpgrade.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "shop/ShopTexts.h"
#include "shop/cannons/Cannonballs.h"
#include "shop/cannons/QvUIListItemCannonball.h"

namespace kv {
namespace {

std::string DamageLine(int level) {
    return QvData::Static->GetString(ShopText::PowerPrefix) +
           std::to_string(QvConfig::Static->GetCannonballDamage(level));
}

} // namespace

COMPONENT(Popup_CannonBallUpgrade, METHOD(OnClick_UpgradeWithGold), METHOD(OnClick_UpgradeWithCoupon),
          METHOD(OnClose_CannonUpgradePopup))

void Popup_CannonBallUpgrade::Initialize(Ref<QvUIListItemCannonball> row, std::shared_ptr<InvenCannon> cannon,
                                         std::shared_ptr<InvenCannonBall> ball, bool upgradeSuccess) {
    PushClose(Action(this, &Popup_CannonBallUpgrade::OnClose_CannonUpgradePopup));
    m_scriptBallSlot = row;
    Cannon = std::move(cannon);
    Cannonball = std::move(ball);
    RefreshUI(upgradeSuccess);
}

void Popup_CannonBallUpgrade::RefreshUI(bool upgraded) {
    const int level = Cannonball->level;
    ShowSuccess(upgraded);
    // At the top level there is no price, and the return keeps DamageLine from being asked for a
    // level past the last. This happens when a confirmed upgrade was the final one.
    const std::optional<int> price = Cannonballs::UpgradePrice(level);
    if (!price) {
        OnClose_CannonUpgradePopup();
        return;
    }
    m_imgCannonBallIcon->sprite = Cannonballs::Icon(level);
    m_textCurLevel->SetText(QvData::Static->GetString(ShopText::Level, level));
    m_textCurPower->SetText(DamageLine(level));
    m_textNextPower->SetText(DamageLine(level + 1));
    WritePrice(*price);
    // Gold is offered at this point whatever the player holds; the check is made on the press.
    ShowButtons(Look::Offered, Cannonballs::HasCouponFor(*Cannonball) ? Look::Offered : Look::GreyCopy);
}

void Popup_CannonBallUpgrade::OnClick_UpgradeWithGold() {
    // Marked before the request goes out, since the row clears the mark when it handles the
    // confirmation.
    ExpectEcho();
    Cannonballs::UpgradeWithGold(*Cannon, *Cannonball);
}

void Popup_CannonBallUpgrade::OnClick_UpgradeWithCoupon() {
    ExpectEcho();
    Cannonballs::UpgradeWithCoupon(*Cannon, *Cannonball);
}

void Popup_CannonBallUpgrade::ExpectEcho() {
    // The row may be gone while the popup is open, so the reference is tested before use.
    if (m_scriptBallSlot)
        m_scriptBallSlot->awaitsUpgrade = true;
}

void Popup_CannonBallUpgrade::OnClose_CannonUpgradePopup() {
    node->Hide();
    if (m_scriptBallSlot)
        m_scriptBallSlot->OnCloseUpgradePopup();
    JxEventListener::Broadcast("EVENT_UPGRADE_CANNON_CLOSE");
}

} // namespace kv

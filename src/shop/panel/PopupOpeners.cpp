// The director's handlers that open and close the shop's popups.

#include "director/QvGameMaster.h"
#include "framework/JxEventListener.h"
#include "framework/QvSceneManager.h"
#include "shop/cannons/Popup_CannonBallUpgrade.h"
#include "shop/cannons/Popup_CannonUpgrade.h"
#include "shop/grade/Popup_GradeUpgrade.h"
#include "shop/heroes/QvUIDialogUpgrade.h"
#include "shop/knights/Popup_BulletBuy.h"
#include "shop/knights/Popup_BulletUpgrade.h"

namespace kv {

// Opens and closes the shop's popups. An opener shows the popup's node, then initialises it for
// the tapped slot or knight, and in most cases registers the matching close handler, through the
// popup's own PushClose or through QvSceneManager. Whether a popup is open is read from its node,
// which lets the knight popups be opened again after a trip to a store.
COMPONENT_SECTION(QvGameMaster, PopupOpeners, FIELD(dialogUpgrade), FIELD(m_scriptUpgradeCommander),
                  FIELD(m_scriptBuyBullet), FIELD(m_scriptUpgradeBullet), FIELD(m_scriptUpgradeCannon),
                  FIELD(m_scriptUpgradeCannonBall), FIELD(canvasCoupon), METHOD(ON_CLICK_BULLET_BUY),
                  METHOD(ON_CLICK_BULLET_BUY_CANCEL), METHOD(ON_CLICK_BULLET_UPGRADE),
                  METHOD(ON_CLICK_BULLET_UPGRADE_CANCEL), METHOD(ON_CLICK_MACHINEGUN_UPGRADE),
                  METHOD(ON_CLICK_MG_UPGRADE_CANCEL), METHOD(ON_CLICK_GRADE_MANAGE), METHOD(ON_CLICK_KNIGHT_UPGRADE),
                  METHOD(ON_CLICK_COUPON_POPUP_OPEN), METHOD(ON_CLICK_COUPON_POPUP_CLOSE))

void QvGameMaster::ON_CLICK_BULLET_BUY(int inSlot) {
    // ReopenKnightPopups calls this on a popup that is already active, so all three steps have to
    // bear being repeated.
    m_scriptBuyBullet->node->Show();
    m_scriptBuyBullet->Initialize(inSlot, false);
    m_scriptBuyBullet->PushClose(Action(this, &QvGameMaster::ON_CLICK_BULLET_BUY_CANCEL));
}

void QvGameMaster::ON_CLICK_BULLET_BUY_CANCEL() {
    m_scriptBuyBullet->node->Hide();
}

void QvGameMaster::ON_CLICK_BULLET_UPGRADE(int inSlot) {
    m_scriptUpgradeBullet->node->Show();
    m_scriptUpgradeBullet->Initialize(inSlot, false);
    m_scriptUpgradeBullet->PushClose(Action(this, &QvGameMaster::ON_CLICK_BULLET_UPGRADE_CANCEL));
}

void QvGameMaster::ON_CLICK_BULLET_UPGRADE_CANCEL() {
    m_scriptUpgradeBullet->node->Hide();
}

// A trip to a store hides these two along with the panel. They come back in front of it.
void QvGameMaster::ReopenKnightPopups() {
    // Closing hides the popup's own node, so one that the player has closed is not brought back.
    // The slot is read from the popup, which still holds it from its last opening. When both are
    // active, the upgrade popup is opened last.
    if (m_scriptBuyBullet->node->IsActive())
        ON_CLICK_BULLET_BUY(m_scriptBuyBullet->m_bullet_Slot);
    if (m_scriptUpgradeBullet->node->IsActive())
        ON_CLICK_BULLET_UPGRADE(m_scriptUpgradeBullet->m_bullet_Slot);
}

void QvGameMaster::ON_CLICK_MACHINEGUN_UPGRADE(int inSlot) {
    // TryBuyCannon uses this slot as the id of the cannon and cannonball it asks for, so it must
    // follow each selection.
    cannonRecentSelected = inSlot;
    ClearCannonballRows();
    m_scriptUpgradeCannon->node->Show();
    m_scriptUpgradeCannon->Initialize(inSlot);
    m_scriptUpgradeCannon->PushClose(Action(this, &QvGameMaster::ON_CLICK_MG_UPGRADE_CANCEL));
}

void QvGameMaster::ON_CLICK_MG_UPGRADE_CANCEL() {
    m_scriptUpgradeCannon->node->Hide();
    // Opening cleared the cannonball rows, so closing has to bring the selected cannon's view
    // back.
    ShowSelectedCannon();
}

void QvGameMaster::ON_CLICK_GRADE_MANAGE() {
    // The test for an active popup also keeps a repeated tap from adding the listener a second
    // time.
    if (PreventInput || m_scriptUpgradeCommander->node->IsActive())
        return;
    m_scriptUpgradeCommander->node->Show();
    JxEventListener::AddListener("EVENT_RECEIVE_SERVER_CONFIRM", this);
    m_scriptUpgradeCommander->Initialize(false);
}

void QvGameMaster::ON_CLICK_KNIGHT_UPGRADE(int knightID) {
    dialogUpgrade->node->Show();
    dialogUpgrade->Initialize(knightID);
}

void QvGameMaster::ON_CLICK_COUPON_POPUP_OPEN() {
    if (PreventInput)
        return;
    canvasCoupon->Show();
    // The close handler passes an Action made from the same object and method to UnregisterClose.
    // The two must stay alike for the registration to be found.
    QvSceneManager::Static->RegisterClose(Action(this, &QvGameMaster::ON_CLICK_COUPON_POPUP_CLOSE));
}

void QvGameMaster::ON_CLICK_COUPON_POPUP_CLOSE() {
    QvSceneManager::Static->UnregisterClose(Action(this, &QvGameMaster::ON_CLICK_COUPON_POPUP_CLOSE));
    canvasCoupon->Hide();
}

} // namespace kv

/*
 * Opens a popup for the knight in a given slot and announces its closing by an event.
 */
#include "shop/knights/KnightPopup.h"

#include "framework/JxEventListener.h"
#include "shop/Showcase.h"

namespace kv {

COMPONENT(KnightPopup, METHOD(OnClose_UpgradePopup))

void KnightPopup::Initialize(int inSlot, bool bUpgradeSuccess) {
    PushClose(Action(this, &KnightPopup::OnClose_UpgradePopup));
    m_bullet_Slot = inSlot;
    // Looked up before RefreshUI, so that it draws the new knight.
    m_bullet_Id = Showcase::KnightInSlot(inSlot);
    RefreshUI(bUpgradeSuccess);
}

void KnightPopup::OnClose_UpgradePopup() {
    node->Hide();
    JxEventListener::Broadcast("EVENT_UPGRADE_BULLET_CLOSE");
}

} // namespace kv

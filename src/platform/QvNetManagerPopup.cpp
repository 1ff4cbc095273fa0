/*
 * Runs the message popup of the net manager and the logout that it can confirm. The popup has two
 * sets of buttons, a lone OK or OK with cancel, and ShowPopup picks one and refuses while a
 * message is up. Only the form with cancel is entered with the scene manager's close handlers, so
 * its own cancel method has to take it out again. Logging out ends the platform sessions, wipes
 * the stored preferences and loads the loading scene.
 */
#include "platform/QvNetManager.h"

#include "director/QvGameMaster.h"
#include "engine/storage/Preferences.h"
#include "framework/JxEventListener.h"
#include "framework/MyGlobals.h"
#include "framework/QvSceneManager.h"
#include "framework/localization/QvUITextFromTable.h"
#include "platform/services/FacebookMgr.h"
#include "platform/services/JxGPGS.h"

namespace kv {

void QvNetManager::MsgPopupOpen(const std::string& text) {
    // While a message is up a new one is dropped, and the first text stays until the popup is
    // hidden.
    if (ShowPopup(false))
        m_textMsg->SetString(text);
}

void QvNetManager::MsgPopupOpen(int32_t stringId) {
    if (ShowPopup(false))
        m_textMsg->SetString(stringId);
}

void QvNetManager::MsgPopupOpenOkCancel(int32_t stringId) {
    if (!ShowPopup(true))
        return;
    m_textMsg->SetString(stringId);
    // Reached only when the popup was really opened, so a repeated call does not register the
    // handler twice.
    QvSceneManager::Static->RegisterClose({this, &QvNetManager::ON_CLICK_CANCEL_LOGOUT});
}

// False when it is shown already.
bool QvNetManager::ShowPopup(bool withCancel) {
    if (m_objPopupMsg->IsActive())
        return false;
    m_objButtonOk->SetActive(!withCancel);
    m_objButtonOkCancel->SetActive(withCancel);
    m_objPopupMsg->Show();
    return true;
}

void QvNetManager::HidePopup() {
    m_objPopupMsg->Hide();
    m_objButtonOk->Hide();
    m_objButtonOkCancel->Hide();
}

void QvNetManager::ON_CLICK_QUIT() {
    HidePopup();
    MyGlobals::Quit();
}

void QvNetManager::ON_CLICK_CANCEL() {
    HidePopup();
}

void QvNetManager::ON_CLICK_CANCEL_LOGOUT() {
    // Must name the same object and method as the registration in MsgPopupOpenOkCancel.
    QvSceneManager::Static->UnregisterClose({this, &QvNetManager::ON_CLICK_CANCEL_LOGOUT});
    HidePopup();
}

void QvNetManager::ON_CLICK_LOGOUT() {
    if (JxGPGS::isLogined())
        JxGPGS::Static->Logout();
    FacebookMgr::Instance().OnClick_FacebookLogout();
    m_ListMyRegistPlatforms.clear();
    m_ListMyPlatformsIds.clear();
    if (QvGameMaster::Static)
        QvGameMaster::Static->ON_CLICK_SETTING_CLOSE();
    // Closes the popup and removes its close handler before the scene is replaced.
    ON_CLICK_CANCEL_LOGOUT();

    // The guest id and the last platform go with the rest, so the next start is that of a new guest.
    Preferences::DeleteAll();
    Preferences::Flush();
    JxEventListener::Broadcast("EVENT_GO_BACK_TO_TITLE");
    Scene::Load(kLoadingScene);
}

} // namespace kv

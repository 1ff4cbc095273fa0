/*
 * Asks Apple for a sign-in and sends the answer down one of two paths, chosen by the caller. The
 * start-up path stores token and name or reports the failure to the net manager; the linking path
 * registers the token with the account. `pending` spans both, so a new request has to wait for the
 * earlier answer.
 */
#include "platform/services/SignInWithApple.h"

#include "framework/JxEventListener.h"
#include "framework/LogMgr.h"
#include "framework/popups/PopupKinds.h"
#include "platform/QvNetManager.h"

namespace kv {

COMPONENT(SignInWithApple, METHOD(OnClick_Apple_Login))

void SignInWithApple::Login(bool forLinking) {
    if (std::exchange(pending, true))
        throw std::runtime_error("Login called while another login is in progress");
    sdk::AppleSignIn::Request(
        {this, forLinking ? &SignInWithApple::OnLinkAnswered : &SignInWithApple::OnSignInAnswered});
}

void SignInWithApple::OnClick_Apple_Login() {
    JxEventListener::Broadcast("EVENT_UI_OPEN_COMMON_POPUP", eCOMMON_POPUP::LINK_APPLE_ACCOUNT);
}

void SignInWithApple::OnSignInAnswered(const sdk::AppleSignIn::Result& result) {
    pending = false;
    if (result.error.empty()) {
        strLoginToken = result.identityToken;
        strUserName = result.displayName;
    } else if (QvNetManager::Static && QvNetManager::Static->GetState() == NetManagerState::APPLE_CONNECT_TRY) {
        JxEventListener::Broadcast("EVENT_NET_MANAGER_CHANGE_STATE", NetManagerState::APPLE_FAIL);
    }
}

void SignInWithApple::OnLinkAnswered(const sdk::AppleSignIn::Result& result) {
    pending = false;
    if (!result.error.empty()) {
        // A failed link is only logged; the stored token stays as it was.
        LogMgr::Instance()->Log(result.error);
        return;
    }
    strLoginToken = result.identityToken;
    if (QvNetManager::Static)
        QvNetManager::Static->OtherPlatformRegist(QwSocket::PLATFORM_TYPE::APPLE, strLoginToken);
}

} // namespace kv

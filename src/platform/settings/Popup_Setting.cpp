/*
 * Shows which sign-in platforms are linked to the player's account and hands button presses on to
 * the platform services. Each opening redraws the panel through ShowLinks, which reads the link
 * flags of QvNetManager and the login state of Google and Facebook. While it lives, the EVENT_
 * methods, reached by name through JxEventListener, change one platform's mark and button when its
 * connection is announced.
 */
#include "platform/settings/Popup_Setting.h"

#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/MyGlobals.h"
#include "framework/popups/PopupKinds.h"
#include "platform/QvNetManager.h"
#include "platform/dialogs/QvWebView.h"
#include "platform/services/FacebookMgr.h"
#include "platform/services/JxAdHelper.h"
#include "platform/services/JxGPGS.h"
#include "platform/services/SignInWithApple.h"

namespace kv {

COMPONENT(Popup_Setting, FIELD(m_objGoogleConnected), FIELD(m_objFacebookConnected), FIELD(m_objAppleConnected),
          FIELD(m_objFacebookConnectReward), FIELD(m_btnGoogleLogin), FIELD(m_btnFaceBookLogin), FIELD(m_btnAppleLogin),
          FIELD(m_textFacebookAccount), FIELD(m_objNavercafe), FIELD(m_objPrivacy), FIELD(m_objTerms),
          METHOD(OnClick_GoogleLogin), METHOD(OnClick_FacebookLogin), METHOD(OnClick_FacebookLogout),
          METHOD(OnClick_AppleLogin), METHOD(ON_CLICK_PrivacyPolicy), METHOD(ON_CLICK_TermOfService),
          METHOD(EVENT_GOOGLEPLAY_CONNECTED), METHOD(EVENT_FACEBOOK_CONNECTED), METHOD(EVENT_APPLE_CONNECTED))

void Popup_Setting::OnCreate() {
    // Each string is the name of a method listed in COMPONENT above, so a rename has to change
    // both.
    JxEventListener::AddListeners(this,
                                  {"EVENT_GOOGLEPLAY_CONNECTED", "EVENT_FACEBOOK_CONNECTED", "EVENT_APPLE_CONNECTED"});
    m_textFacebookAccount->SetText("");
    m_textFacebookAccount->node->Hide();
}

void Popup_Setting::OnEnable() {
    JxAdHelper::Static->ShowBanner();
    m_btnGoogleLogin->node->Show();
    // Nothing in this class shows these four again. Hiding them at each opening also undoes a Show
    // made elsewhere in the meantime.
    for (const Ref<Node>& entry : {m_btnAppleLogin->node, m_objNavercafe, m_objPrivacy, m_objTerms})
        entry->Hide();
    ShowLinks();
}

void Popup_Setting::OnDisable() {
    // Without a helper there is no banner to hide, so a null one is passed over here.
    if (JxAdHelper::Static)
        JxAdHelper::Static->HideBanner();
}

// The button of a linked platform still serves to sign in to it.
void Popup_Setting::ShowLinks() {
    // Without a net manager both platforms count as unlinked: the marks are hidden, the reward is
    // shown and the buttons can be pressed.
    const Ref<QvNetManager> net = QvNetManager::Static;
    const bool google = net && net->m_connectedGoogle;
    m_objGoogleConnected->SetActive(google);
    // Disabled only when linked and signed in. Linked but signed out gives !true || !false, which
    // is true, so the player can sign in again.
    m_btnGoogleLogin->interactable = !google || !JxGPGS::isLogined();

    const bool facebook = net && net->m_connectedFacebook;
    m_objFacebookConnected->SetActive(facebook);
    m_objFacebookConnectReward->SetActive(!facebook);
    m_btnFaceBookLogin->interactable = !facebook || !FacebookMgr::Instance().IsFacebookLoginDone();
}

void Popup_Setting::OnClick_GoogleLogin() {
    // An unlinked platform keeps its button enabled even while its session is signed in. A press
    // then does nothing.
    if (!JxGPGS::isLogined())
        JxGPGS::Static->OnClick_Google_Login();
}

void Popup_Setting::OnClick_FacebookLogin() {
    if (!FacebookMgr::Instance().IsFacebookLoginDone())
        FacebookMgr::Instance().OnClick_FacebookLogin();
}

void Popup_Setting::OnClick_FacebookLogout() {
    FacebookMgr::Instance().OnClick_FacebookLogout();
    // The events handled here tell only of connections, so after a logout the panel has to be
    // redrawn by hand.
    ShowLinks();
}

// The system version is tested first: below the minimum the player gets a popup and no sign-in
// starts. After that the link flag alone decides, and a press on a linked account does nothing.
void Popup_Setting::OnClick_AppleLogin() {
    if (JxUtil::GetIosVersionFirstNumber() < MyGlobals::SingInWithAppleIosMinVersion)
        JxEventListener::Broadcast("EVENT_UI_OPEN_COMMON_POPUP", eCOMMON_POPUP::SING_IN_WITH_APPLE_IOS_MIN_VERSION);
    else if (!QvNetManager::Static || !QvNetManager::Static->m_connectedApple)
        SignInWithApple::Static->OnClick_Apple_Login();
}

void Popup_Setting::ON_CLICK_PrivacyPolicy() {
    QvWebView::OpenWebView(Settings::Get("links.privacy"), 0, 0, 0, 0);
}

void Popup_Setting::ON_CLICK_TermOfService() {
    QvWebView::OpenWebView(Settings::Get("links.terms"), 0, 0, 0, 0);
}

// Works from the event alone and does not read the flags. The next OnEnable works the state out
// afresh.
void Popup_Setting::EVENT_GOOGLEPLAY_CONNECTED() {
    m_objGoogleConnected->Show();
    m_btnGoogleLogin->interactable = false;
}

void Popup_Setting::EVENT_FACEBOOK_CONNECTED() {
    m_objFacebookConnected->Show();
    m_objFacebookConnectReward->Hide();
    m_btnFaceBookLogin->interactable = false;
}

void Popup_Setting::EVENT_APPLE_CONNECTED() {
    m_objAppleConnected->Show();
    m_btnAppleLogin->interactable = false;
}

} // namespace kv

#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;
class Text;

// The account panel of the settings screen: a link button and a "linked" mark for each sign-in platform.
class Popup_Setting : public Component {
    DECLARE_COMPONENT(Popup_Setting, Component);

public:
    void OnClick_GoogleLogin();
    void OnClick_FacebookLogin();
    void OnClick_FacebookLogout();
    void OnClick_AppleLogin();
    void ON_CLICK_PrivacyPolicy();
    void ON_CLICK_TermOfService();

    void EVENT_GOOGLEPLAY_CONNECTED();
    void EVENT_FACEBOOK_CONNECTED();
    void EVENT_APPLE_CONNECTED();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowLinks();

    Ref<Node> m_objGoogleConnected, m_objFacebookConnected, m_objAppleConnected;
    Ref<Node> m_objFacebookConnectReward;
    Ref<Button> m_btnGoogleLogin, m_btnFaceBookLogin, m_btnAppleLogin;
    Ref<Text> m_textFacebookAccount;
    Ref<Node> m_objNavercafe, m_objPrivacy, m_objTerms;
};

} // namespace kv

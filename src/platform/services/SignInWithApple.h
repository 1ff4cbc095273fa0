#pragma once

#include "engine/Engine.h"
#include "sdk/AppleSignIn.h"

namespace kv {

// Apple's sign-in, for the start-up login or for linking it to the account.
class SignInWithApple : public Component, public Published<SignInWithApple> {
    DECLARE_COMPONENT(SignInWithApple, Component);

public:
    // Throws while an earlier request has not been answered.
    void Login(bool forLinking);
    void OnClick_Apple_Login();

    std::string strLoginToken;
    std::string strUserName;

private:
    void OnCreate() override { Static = this; }
    void OnSignInAnswered(const sdk::AppleSignIn::Result& result);
    void OnLinkAnswered(const sdk::AppleSignIn::Result& result);

    bool pending = false;
};

} // namespace kv

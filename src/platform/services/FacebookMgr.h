#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "sdk/SocialLogin.h"

namespace kv {

class Image;

// The game's front to the social login. The user id is the login token of the game server.
class FacebookMgr : public Object {
public:
    static FacebookMgr& Instance();

    void Init();
    bool GetIsInitialized() const;
    bool IsFacebookLoginDone() const;

    // Logs in unless the service still knows the user. Either way m_strUserID is filled when it has worked.
    void LoginCheck();
    void Login();
    void QueryFacebookInfo();
    void GetFacebookInfo(const sdk::SocialLogin::GraphResult& result); // its answer
    void OnClick_FacebookLogin();
    void OnClick_FacebookLogout();

    std::string GetFacebookToken() const;
    const std::string& GetFacebookEmail() const { return m_facebookEmail; }
    void SetUserPicture(Sprite picture);

    std::string m_strUserID;
    std::string m_strUserName;
    Ref<Image> m_sprUserPic;

private:
    void OnInitialized();
    void OnLoginAnswered();

    std::string m_facebookEmail;
};

} // namespace kv

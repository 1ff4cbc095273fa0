/*
 * Signs the player in to the social service, reads the profile and keeps its id, name and email
 * for the game. Init comes first, then LoginCheck, which goes to Login or straight to
 * QueryFacebookInfo; the profile answer ends in GetFacebookInfo. The net manager decides what the
 * answer means there: while it has a link under way, the id is also registered with the account.
 * Its pointer is tested before use, so the login also works without it.
 */
#include "platform/services/FacebookMgr.h"

#include "engine/ui/Image.h"
#include "framework/JxEventListener.h"
#include "framework/LogMgr.h"
#include "framework/popups/PopupKinds.h"
#include "platform/QvNetManager.h"

#include <nlohmann/json.hpp>

namespace kv {
namespace {

namespace Social = sdk::SocialLogin;

// Gives an empty string when the key is missing or holds something other than a string: {"id": 42}
// yields "", which GetFacebookInfo treats as a failed query.
std::string TextOf(const nlohmann::json& answer, const char* key) {
    const auto found = answer.find(key);
    return found != answer.end() && found->is_string() ? found->get<std::string>() : "";
}

} // namespace

FacebookMgr& FacebookMgr::Instance() {
    return Engine::Get<FacebookMgr>();
}

// May be called again: the stored id and name are dropped, and a service that is already up is
// only activated.
void FacebookMgr::Init() {
    m_strUserID.clear();
    m_strUserName.clear();
    if (GetIsInitialized())
        Social::ActivateApp();
    else
        Social::Initialize({this, &FacebookMgr::OnInitialized}, {this, [](bool shown) { Time::SetScale(shown); }});
}

void FacebookMgr::OnInitialized() {
    if (GetIsInitialized())
        Social::ActivateApp();
    else
        LogMgr::Instance()->Log("The social login could not be initialised");
}

bool FacebookMgr::GetIsInitialized() const {
    return Social::IsInitialized();
}

bool FacebookMgr::IsFacebookLoginDone() const {
    return Social::IsLoggedIn();
}

void FacebookMgr::LoginCheck() {
    if (GetFacebookToken().empty())
        Login();
    else
        QueryFacebookInfo();
}

void FacebookMgr::Login() {
    Social::LogIn({"public_profile", "email", "user_friends"}, {this, &FacebookMgr::OnLoginAnswered});
}

void FacebookMgr::OnLoginAnswered() {
    if (!IsFacebookLoginDone()) {
        if (QvNetManager::Static)
            QvNetManager::Static->SetFacebookLoginFail();
        return;
    }
    // The profile is read only once there is a token.
    if (!GetFacebookToken().empty())
        QueryFacebookInfo();
    // This answer goes to the log and nowhere else; the stored identity comes from the query
    // above.
    Social::Query("/me?fields=first_name",
                  {this, [](const Social::GraphResult& result) {
                       LogMgr::Instance()->Log(result.error.empty() ? result.json : result.error);
                   }});
}

void FacebookMgr::QueryFacebookInfo() {
    Social::Query("/me?fields=id,name,email", {this, &FacebookMgr::GetFacebookInfo});
}

void FacebookMgr::GetFacebookInfo(const Social::GraphResult& result) {
    // With exceptions switched off, malformed text gives a discarded value in which no key is
    // found, so it ends in the failure branch below.
    const auto answer = nlohmann::json::parse(result.json, nullptr, false);
    const Ref<QvNetManager> net = QvNetManager::Static;
    const bool linking = net && net->GetCurrentFacebookRegistIng();
    if (!result.error.empty() || TextOf(answer, "id").empty()) {
        LogMgr::Instance()->LogFormat("The social profile could not be read: {0}", result.error);
        if (linking)
            OnClick_FacebookLogout(); // The link button does nothing while the service is signed in.
        return;
    }
    // Only the id is required; name and email may be empty here, for instance when the account
    // gives no email.
    m_strUserID = TextOf(answer, "id");
    m_strUserName = TextOf(answer, "name");
    m_facebookEmail = TextOf(answer, "email");

    if (linking) {
        net->OtherPlatformRegist(QwSocket::PLATFORM_TYPE::FACEBOOK, m_strUserID);
        // The mark is cleared once the registration has been handed over, so a later profile query
        // does not register again.
        net->SetCurrentFacebookRegistIng(false);
    }
}

void FacebookMgr::OnClick_FacebookLogin() {
    JxEventListener::Broadcast("EVENT_UI_OPEN_COMMON_POPUP", eCOMMON_POPUP::LINK_FACEBOOK_ACCOUNT);
}

void FacebookMgr::OnClick_FacebookLogout() {
    if (IsFacebookLoginDone())
        Social::LogOut();
}

std::string FacebookMgr::GetFacebookToken() const {
    return Social::AccessToken();
}

void FacebookMgr::SetUserPicture(Sprite picture) {
    if (m_sprUserPic)
        m_sprUserPic->sprite = picture;
}

} // namespace kv

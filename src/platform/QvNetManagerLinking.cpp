/*
 * Links Google Play, Facebook and Apple logins to the player's account and keeps track of which
 * are linked. PlatformConnectInfo asks the server about the current login and raises the connected
 * marks. OtherPlatformRegist first asks who owns a new login, and Link then registers it, opens a
 * popup that offers another account, or reports that it is linked already. Both paths work from
 * the kPlatforms table, and the marks they share decide later whether a login is offered or
 * registered, and whether a failure signs the player out.
 */
#include "platform/QvNetManager.h"

#include "framework/JxEventListener.h"
#include "framework/popups/PopupKinds.h"
#include "live/rewards/RewardPopupMgr.h"
#include "platform/services/FacebookMgr.h"
#include "platform/services/JxGPGS.h"
#include "server/QvServer.h"
#include "server/ServerConfirmMgr.h"

namespace kv {
namespace {

using QwSocket::PLATFORM_TYPE;
using enum eCOMMON_POPUP;

// Used for the popup and for the confirmation, so that the amount shown and the amount requested
// stay equal.
constexpr int32_t kSocialLinkGems = 100;

struct LinkablePlatform {
    std::string_view code;
    // A pointer to the member, so one loop or lookup can read and set the flag of whichever
    // platform it has through this->*.
    bool QvNetManager::* mark;
    const char* connectedEvent;
    eCOMMON_POPUP offerItsAccount;                // when another account owns the login
    std::optional<eCOMMON_POPUP> offerNewAccount; // when this account has a different login of the platform
};

// Rows are found by code, so their order does not matter. Apple has no offer for a new account, so
// an unowned Apple login is registered even when the mark is already set.
const LinkablePlatform kPlatforms[] = {
    {PLATFORM_TYPE::GOOGLEPLAY, &QvNetManager::m_connectedGoogle, "EVENT_GOOGLEPLAY_CONNECTED",
     GOOGLEPLAY_ACCOUNT_ALREADY_CONNECTED, LOGIN_WITH_NEW_GOOGLEPLAY_ACCOUNT},
    {PLATFORM_TYPE::FACEBOOK, &QvNetManager::m_connectedFacebook, "EVENT_FACEBOOK_CONNECTED",
     FACEBOOK_ACCOUNT_ALREADY_CONNECTED, LOGIN_WITH_NEW_FACEBOOK_ACCOUNT},
    {PLATFORM_TYPE::APPLE, &QvNetManager::m_connectedApple, "EVENT_APPLE_CONNECTED", APPLE_ACCOUNT_ALREADY_CONNECTED,
     std::nullopt},
};

const LinkablePlatform& PlatformOf(const std::string& code) {
    const auto* found = std::ranges::find(kPlatforms, code, &LinkablePlatform::code);
    // invalid_argument is a logic_error, so the handler in CoOtherPlatformRegist, which catches
    // runtime_error, does not take it. A new platform needs a row in the table first.
    if (found == std::end(kPlatforms))
        throw std::invalid_argument("platform " + code + " cannot be linked");
    // The row lives in a static table, so the reference stays valid across a co_await.
    return *found;
}

// The popup only shows the gems. The confirmation's echo grants them.
void RewardSocialLink() {
    RewardPopupMgr::Static->ShowRewardPopup(false, eREWARD_TYPE::GEM, kSocialLinkGems, 0, 0, 0);
    if (ServerConfirmMgr::Static)
        ServerConfirmMgr::Static->RequestServerConfirm(ItemActionType::FACEBOOK_FIRST_LOGIN,
                                                       UserItem::Amount(ItemType::GEM, kSocialLinkGems));
}

} // namespace

void QvNetManager::PlatformConnectInfo() {
    StartRoutine(&QvNetManager::CoPlatformConnectInfo);
}

Routine QvNetManager::CoPlatformConnectInfo() {
    std::optional<QwSocket::UserRegistInfo> info;
    try {
        // If this throws, info stays empty and the routine ends below with the old lists and marks
        // untouched.
        info = co_await m_server->auth->GetRegistInfo(m_currentLoginPlatformType, m_currentLoginToken);
    } catch (const std::runtime_error& error) {
        Log::Warning("The account's linked platforms could not be read: {}", error.what());
    }
    if (!info)
        co_return;

    // Stored ahead of the checks, so the lists follow whatever answer came, while the marks need a
    // successful one for this account.
    m_ListMyRegistPlatforms = info->platforms;
    m_ListMyPlatformsIds = info->platforms_ids;
    if (!info->success || info->account_idx != GetAccountIdx() || info->platforms.empty())
        co_return;
    // Marks are only added here: a platform missing from the answer keeps the value it had. If the
    // list holds Google Play alone and no mark was set, Google becomes true, Facebook stays false,
    // and its session is closed below.
    for (const LinkablePlatform& platform : kPlatforms)
        this->*platform.mark |= std::ranges::count(info->platforms, platform.code) > 0;
    // A social session that is left over belongs to some other account.
    if (!m_connectedFacebook)
        FacebookMgr::Instance().OnClick_FacebookLogout();
}

void QvNetManager::OtherPlatformRegist(std::string platformType, std::string token, Callback<bool> callback) {
    // The members hold the latest attempt, and the routine gets its own copies, so a second call
    // during the wait cannot change the first. With an empty type or token no routine starts and
    // the callback is not called.
    m_registPlatformType = std::move(platformType);
    m_registToken = std::move(token);
    if (!m_registPlatformType.empty() && !m_registToken.empty())
        StartRoutine(CoOtherPlatformRegist(m_registPlatformType, m_registToken, std::move(callback)));
}

// A link is tried once. After a failure nothing has changed, and the player can ask again.
Routine QvNetManager::CoOtherPlatformRegist(std::string platformType, std::string token, Callback<bool> callback) {
    try {
        // Copied and not moved, because the handler below still needs platformType.
        co_await Link(platformType, token, callback);
    } catch (const std::runtime_error& error) {
        Log::Warning("The login of platform {} could not be linked: {}", platformType, error.what());
        // A link button does nothing while its platform is signed in.
        if (platformType == PLATFORM_TYPE::GOOGLEPLAY && !m_connectedGoogle)
            JxGPGS::Static->Logout();
        // The mark separates a failed new link from an account that is linked already, which keeps
        // its session.
        if (platformType == PLATFORM_TYPE::FACEBOOK && !m_connectedFacebook)
            FacebookMgr::Instance().OnClick_FacebookLogout();
    }
}

Routine QvNetManager::Link(std::string platformType, std::string token, Callback<bool> callback) {
    // Looked up first, so an unknown platform throws before a request is sent.
    const LinkablePlatform& platform = PlatformOf(platformType);
    const auto owner = co_await m_server->auth->GetRegistInfo(platformType, token);
    // A refusal with account 0 means that nobody owns the login, and it may be registered. A
    // refusal that names another number counts as a failure.
    if (!owner || (!owner->success && owner->account_idx != 0))
        throw std::runtime_error("the server would not say who owns it");

    if (!owner->success) {
        if (this->*platform.mark && platform.offerNewAccount)
            JxEventListener::Broadcast("EVENT_UI_OPEN_COMMON_POPUP", *platform.offerNewAccount);
        else
            co_await RegisterLogin(platformType, token);
    } else if (owner->account_idx != GetAccountIdx()) {
        // The login is left where it is: the popup makes the offer, nothing is registered and the
        // callback is not called.
        JxEventListener::Broadcast("EVENT_UI_OPEN_COMMON_POPUP", platform.offerItsAccount);
    } else if (std::ranges::count(owner->platforms, platformType) > 0) {
        // Apple skips the stored login type and the event, but its caller still gets the callback.
        if (platformType != PLATFORM_TYPE::APPLE) {
            SetStringLastLoginPlatformType(platformType);
            JxEventListener::Broadcast(platform.connectedEvent);
        }
        callback(true);
    }
}

Routine QvNetManager::RegisterLogin(std::string platformType, std::string token) {
    // Local state changes only after this succeeds, so a refusal leaves the marks and the stored
    // login type as they were.
    const auto result = co_await m_server->auth->Regist(platformType, token);
    if (!result || !result->success)
        throw std::runtime_error("the server refused it");

    SetStringLastLoginPlatformType(platformType);
    JxGPGS::Static->Logout();
    if (platformType == PLATFORM_TYPE::FACEBOOK)
        RewardSocialLink();
    const LinkablePlatform& platform = PlatformOf(platformType);
    JxEventListener::Broadcast(platform.connectedEvent);
    // From now on another unowned login of this platform opens the offer popup, if its row has
    // one, and is not registered.
    this->*platform.mark = true;
}

} // namespace kv

#include "platform/QvNetManager.h"

#include "platform/services/FacebookMgr.h"
#include "server/QvServer.h"

namespace kv {

using QwSocket::PLATFORM_TYPE;

void QvNetManager::PlatformConnectInfo() {
    StartRoutine(&QvNetManager::CoPlatformConnectInfo);
}

Routine QvNetManager::CoPlatformConnectInfo() {
    std::optional<QwSocket::UserRegistInfo> info;
    try {
        info = co_await m_server->auth->GetRegistInfo(m_currentLoginPlatformType, m_currentLoginToken);
    } catch (const std::runtime_error& error) {
        Log::Warning("The account's linked platforms could not be read: {}", error.what());
    }
    if (!info)
        co_return;

    m_ListMyRegistPlatforms = info->platforms;
    m_ListMyPlatformsIds = info->platforms_ids;
    if (!info->success || info->account_idx != GetAccountIdx() || info->platforms.empty())
        co_return;
    for (const std::string& platform : info->platforms) {
        m_connectedGoogle |= platform == PLATFORM_TYPE::GOOGLEPLAY;
        m_connectedFacebook |= platform == PLATFORM_TYPE::FACEBOOK;
        m_connectedApple |= platform == PLATFORM_TYPE::APPLE;
    }
    // A social session that is left over belongs to some other account.
    if (!m_connectedFacebook)
        FacebookMgr::Instance().OnClick_FacebookLogout();
}

} // namespace kv

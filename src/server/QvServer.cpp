/*
 * Logs in to the game server, exchanges the player's record with it and sends item actions. Create
 * comes first, since it makes the client that the other requests use. Player answers are kept in
 * userPlayer and reach the inventory only when SetPlayerDataFromServer copies them. Item actions
 * take another path: they are retried under one idempotency key, and their answers go to
 * ServerConfirmMgr.
 */
#include "server/QvServer.h"

#include "base/Saturating.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/net/Uuid.h"
#include "engine/time/Calendar.h"
#include "framework/JxEventListener.h"
#include "framework/LogMgr.h"
#include "platform/QvNetManager.h"
#include "platform/services/QvPlatformPlugin.h"
#include "server/ServerConfirmMgr.h"

namespace kv {

using namespace QwSocket;

namespace {

constexpr const char* kPushAlarmOn = "1";

// The result stays between 1 and the last wave. With a last wave of 50, a best wave of 0 gives 1,
// 7 gives 8, and 50 or more gives 50.
int32_t WaveAfter(int32_t bestWave) {
    const int32_t lastWave = QvData::Static->GetMaxWave();
    return bestWave <= 0 ? 1 : bestWave < lastWave ? bestWave + 1 : lastWave;
}

// Without a confirm manager the answer is dropped. The lambda refers to the arguments, so it is
// valid only during this call.
void Echo(const UserItemActionResponse& answer, const std::string& idempotencyKey = {}) {
    if (const Ref<ServerConfirmMgr> confirm = ServerConfirmMgr::Static)
        confirm->Guard([&] { confirm->ReceiveUpdateItem(answer, idempotencyKey); });
}

} // namespace

COMPONENT(QvServer)

void QvServer::OnStart() {
    // Dropping the client as well as its answers means that Create has to run again before any
    // request.
    auth.reset();
    userAuth.reset();
    userPlayer.reset();
}

Task<> QvServer::Create(std::string serverUrl) {
    auth = std::make_unique<Auth>(Uri(serverUrl));
    co_await Login();
}

Task<> QvServer::Login() {
    const LogMgr& log = *LogMgr::Instance();
    log.Log("<QvServer> Login() QvPlatformPlugin.GetCountry() : " + QvPlatformPlugin::GetCountry());
    log.Log("<QvServer> Login() QvNetManager.Static.m_currentLoginPlatformType : " +
            QvNetManager::Static->m_currentLoginPlatformType);
    log.Log("<QvServer> Login() QvNetManager.Static.m_currentLoginUserName : " +
            QvNetManager::Static->m_currentLoginUserName);

    // Authorize reads the login fields when it is called, so a later call sends the values of that
    // moment. userAuth changes only once an answer is there.
    userAuth = co_await Ask("Login", {}, [this] { return Authorize(); });
}

Reply<UserAuth> QvServer::Authorize() {
    const QvNetManager& login = *QvNetManager::Static;
    return auth->Login(login.m_currentLoginToken, QvPlatformPlugin::GetCountry(), Auth::GetLanguageCode(),
                       login.m_currentLoginPlatformType, "", login.m_currentLoginUserName, "", Calendar::ZoneName(),
                       MARKET_TYPE::GOOGLESTORE_PUB, OS_TYPE::ANDROID, kPushAlarmOn);
}

Task<> QvServer::GetPlayer() {
    ReadPlayer(co_await Ask("GetPlayer", {}, [this] { return auth->GetPlayer(); }));
}

Task<> QvServer::UpdatePlayer() {
    // The server answers an upload with a player record too, which replaces the one kept from
    // before.
    ReadPlayer(co_await Ask("UpdatePlayer", {}, [this] { return UploadRecord(*auth); }));
}

void QvServer::ReadPlayer(const UserPlayer& answer) {
    userPlayer = answer;
}

Reply<UserPlayer> QvServer::UploadRecord(Auth& client) {
    const QvInven& inven = *QvInven::Static;
    // The arguments are positional, so their order matters. The amounts are converted to unsigned
    // and must not be negative here: -1 would become the largest 64-bit value.
    return client.UpdatePlayer(inven.princessLevel, uint64_t(inven.princessExp), inven.commanderGrade,
                               uint64_t(inven.haveGold), uint64_t(inven.haveGem), inven.maxWave, inven.challengeRecent1,
                               inven.challengeRecent2, inven.challengeRecent3, inven.challengeRecent4,
                               inven.challengeRecent5, inven.portrait);
}

// Leaves out the grade, which SetPlayerDataFromServer sets together with its previous value.
void QvServer::CopyRecord(const UserPlayer& player) {
    QvInven& inven = *QvInven::Static;
    inven.SetPrincessLevel(player.level);
    inven.princessExp = Clamped<int64_t>(player.exp);
    inven.haveGold = Clamped<int64_t>(player.gold);
    // Gems are held in 32 bits here, unlike gold, so an amount of 3,000,000,000 is held at
    // 2,147,483,647 rather than wrapping to a negative number.
    inven.haveGem = Clamped<int32_t>(player.gem);
    inven.maxWave = player.wave;
    inven.challengeRecent1 = player.challenge1;
    inven.challengeRecent2 = player.challenge2;
    inven.challengeRecent3 = player.challenge3;
    inven.challengeRecent4 = player.challenge4;
    inven.challengeRecent5 = player.challenge5;
    inven.portrait = player.portrait;
}

void QvServer::SetPlayerDataFromServer() {
    // Until a player answer has arrived, the inventory stays as it is.
    if (!userPlayer)
        return;
    CopyRecord(*userPlayer);
    QvInven& inven = *QvInven::Static;
    // This follows CopyRecord because it reads the new level. With previous and current values
    // equal, a comparison of the two sees no rise from loading.
    inven.prevPrincessLevel = inven.princessLevel;
    inven.commanderGrade = inven.prevCommanderGrade = userPlayer->grade;
    inven.waveCurrent = WaveAfter(userPlayer->wave);
}

Task<> QvServer::RequestUpdateItem(UserItemAction container) {
    constexpr std::string_view kName = "RequestServerConfirm";
    TraceEntry(kName);
    // This action never goes to the server: a normal answer is made from the request itself and
    // echoed without a key.
    if (container.action == ItemActionType::BULLET_RESCUE) {
        Echo({{true, eRETURNTYPE::NORMAL}, container.action, container.items});
        co_return;
    }

    // Held until the coroutine ends, so the retries and the handling of the answer fall within it.
    const UnderWay::Token counted = itemPostsUnderWay.Begin();
    // The key is made once, before the attempts, so every repeat carries the same one and can be
    // recognised as the same action. A container that already has a key keeps it.
    if (container.idempotencyKey.empty())
        container.idempotencyKey = NewUuid();
    std::optional<UserItemActionResponse> answer;
    {
        // The inner block ends the spinner before the failure popup opens or the answer is
        // handled.
        const ScopedSpinner spinner(container.action);
        answer = co_await policy.Try<UserItemActionResponse>([this, container] { return auth->UpdateItem(container); });
    }
    // Either all attempts threw or one came back without a record. The popup receives the
    // container with its key, so a further try can be made under the same key.
    if (!answer) {
        JxEventListener::Broadcast("EVENT_UI_OPEN_NETWORK_ITEM_ACTION_POPUP", container);
        co_return;
    }

    TraceAnswer(kName, Loggable(*answer));
    ReadItemAction(*answer, container.idempotencyKey);
}

void QvServer::ReadItemAction(const UserItemActionResponse& answer, const std::string& idempotencyKey) {
    // A duplicate login is not passed on as an item answer. The player sees a popup, and the
    // confirm manager is told of the lockout with the key of the action concerned.
    if (answer.status != eRETURNTYPE::DUPLICATE_LOGIN) {
        Echo(answer, idempotencyKey);
        return;
    }
    JxEventListener::Broadcast("EVENT_UI_OPEN_COMMON_POPUP", eCOMMON_POPUP::DUPLICATE_LOGIN);
    if (const Ref<ServerConfirmMgr> confirm = ServerConfirmMgr::Static)
        confirm->Guard([&] { confirm->ReceiveLockOut(idempotencyKey); });
}

void QvServer::TraceEntry(std::string_view name) {
    LogMgr::Instance()->LogFormat("[QvServer] {0}() Entered", name);
}

void QvServer::TraceAnswer(std::string_view name, std::string_view json) {
    LogMgr::Instance()->LogFormat("[QvServer] {0}(){1}", name, json);
}

} // namespace kv

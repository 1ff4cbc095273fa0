/*
 * Takes the player from the loading screen to a loaded account, one state at a time. START picks
 * the sign-in of the last platform, the sign-in stores a token, the server login yields the
 * account, and the record check either takes over the server's data or uploads a fresh record.
 * States that have a routine are entered with Goto, while the end states, which have none, are set
 * with SetNextState. CoroutineNetworkConnectCheck runs alongside, watches m_State and shows the
 * failures.
 */
#include "platform/QvNetManager.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/net/Uuid.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "framework/localization/QvUITextFromTable.h"
#include "framework/notices/NoticeKinds.h"
#include "platform/services/FacebookMgr.h"
#include "platform/services/JxGPGS.h"
#include "platform/services/SignInWithApple.h"
#include "server/QvServer.h"
#include "server/status/QzkMgr.h"

namespace kv {
namespace {

using QwSocket::PLATFORM_TYPE;
using State = QvNetManager::State;

constexpr const char* kLastPlatformKey = "LAST_LOGIN_PLATFORM_TYPE";

constexpr float kStateDelay = 0.5f; // also the interval at which a platform's sign-in is polled
constexpr float kBoardPollInterval = 0.1f;
constexpr float kCheckInterval = 1.0f;

constexpr int32_t kSocialLoginFailedText = 10241;
constexpr std::pair<State, int32_t> kFailureTexts[] = {{State::CONNECT_FAIL, 10222}, {State::CLOUD_FAIL, 10220},
                                                       {State::GUEST_FAIL, 10243},   {State::GPGS_FAIL, 10221},
                                                       {State::APPLE_FAIL, 10242},   {State::FACEBOOK_FAIL, 10240}};

// Any type that is not recognised, an empty one included, falls through to the guest login.
State SignInStateFor(const std::string& platformType) {
    if (platformType == PLATFORM_TYPE::FACEBOOK)
        return State::FACEBOOK_CONNECT_TRY;
    if (platformType == PLATFORM_TYPE::GOOGLEPLAY)
        return State::GPGS_CONNECT_TRY;
    return platformType == PLATFORM_TYPE::APPLE ? State::APPLE_CONNECT_TRY : State::GUEST_CONNECT_TRY;
}

// A missing QzkMgr counts as closed, so START goes on waiting until it exists.
bool IsServiceOpen() {
    return QzkMgr::Static && QzkMgr::Static->GetCurrentQzkStatus() == QzkMgr::eQZKStatus::Normal;
}

// The id is made once and read back on later logins, which is how a guest returns to the same
// account.
std::string GuestId() {
    std::string id = Preferences::GetString(QvNetManager::kGuestIdKey);
    if (id.empty()) {
        id = NewUuid();
        Preferences::SetString(QvNetManager::kGuestIdKey, id);
        Preferences::Flush(); // It is the only key to the account that is about to be made.
    }
    return id;
}

// A refused record reads like a new account's, and taking it for one would overwrite the player's progress.
void RequireAcceptedRecord(const QvServer& server) {
    // The null test comes first because the second test reads through the record. During the
    // login, RunLoginStep turns the throw into CONNECT_FAIL.
    if (server.IsNullPlayerData() || !server.GetUserPlayerInfo()->success)
        throw std::runtime_error("the server refused the player's record");
}

} // namespace

COMPONENT(QvNetManager, FIELD(m_objPopupMsg), FIELD(m_objButtonOk), FIELD(m_objButtonOkCancel),
          METHOD(EVENT_NET_MANAGER_CHANGE_STATE), METHOD(EVENT_NET_MANAGER_CHANGE_STATE_AND_NEXT),
          METHOD(EVENT_GO_BACK_TO_TITLE), METHOD(ON_CLICK_QUIT), METHOD(ON_CLICK_CANCEL),
          METHOD(ON_CLICK_CANCEL_LOGOUT), METHOD(ON_CLICK_LOGOUT), ROUTINE(START_STATE),
          ROUTINE(GUEST_CONNECT_TRY_STATE), ROUTINE(GPGS_CONNECT_TRY_STATE), ROUTINE(APPLE_CONNECT_TRY_STATE),
          ROUTINE(FACEBOOK_CONNECT_TRY_STATE), ROUTINE(SERVER_CONNECT_TRY_STATE),
          ROUTINE(SERVER_DATA_EXIST_CHECK_STATE), ROUTINE(USER_DATA_SYNC_TRY_STATE), FIELD(m_textMsg),
          PROBE(accountId, self.accountId), PROBE(m_currentLoginPlatformType, self.m_currentLoginPlatformType),
          PROBE(m_connectedGoogle, self.m_connectedGoogle), PROBE(m_connectedFacebook, self.m_connectedFacebook),
          PROBE(m_connectedApple, self.m_connectedApple))

void QvNetManager::OnCreate() {
    Static = this;
    node->KeepAcrossScenes();
    JxEventListener::AddListeners(
        this, {"EVENT_NET_MANAGER_CHANGE_STATE", "EVENT_NET_MANAGER_CHANGE_STATE_AND_NEXT", "EVENT_GO_BACK_TO_TITLE"});
    userId = Settings::Get("developer.user_id");
}

void QvNetManager::OnStart() {
    m_objPopupMsg->Hide();
    // The server has to be fetched before START, since the later steps use m_server unchecked.
    m_server = node->Get<QvServer>();
    Goto(State::START);
}

void QvNetManager::EVENT_NET_MANAGER_CHANGE_STATE(State next) {
    SetNextState(next);
}

void QvNetManager::EVENT_NET_MANAGER_CHANGE_STATE_AND_NEXT(State next) {
    Goto(next);
}

void QvNetManager::EVENT_GO_BACK_TO_TITLE() {
    // QvServer sits on the same node and goes with it.
    node->Destroy();
}

Routine QvNetManager::START_STATE() {
    FacebookMgr::Instance().Init();
    if (JxGPGS::Static)
        JxGPGS::Static->Initialize();
    co_await Seconds(kStateDelay);
    // This wait has no time limit; TIMEOUT applies only once a sign-in is being polled.
    while (!IsServiceOpen())
        co_await Seconds(kBoardPollInterval);
    co_await QvData::Static->CoroutineReadData(false);
    Goto(SignInStateFor(GetStringLastLoginPlatformType()));
}

Routine QvNetManager::GUEST_CONNECT_TRY_STATE() {
    co_await Seconds(kStateDelay);
    // A guest has no platform to ask, so the stored id serves as the token and the name stays
    // empty.
    SetCurrentLoginInfo(PLATFORM_TYPE::GUEST, GuestId(), "");
    Goto(State::SERVER_CONNECT_TRY);
}

Routine QvNetManager::GPGS_CONNECT_TRY_STATE() {
    co_await Seconds(kStateDelay);
    JxGPGS::Static->Login();
    co_await AwaitSignIn(PLATFORM_TYPE::GOOGLEPLAY, State::GPGS_FAIL,
                         [] { return PlatformLogin{JxGPGS::Static->strLoginToken, JxGPGS::Static->strUserName}; });
}

Routine QvNetManager::APPLE_CONNECT_TRY_STATE() {
    co_await Seconds(kStateDelay);
    SignInWithApple::Static->Login(false);
    co_await AwaitSignIn(PLATFORM_TYPE::APPLE, State::APPLE_FAIL, [] {
        return PlatformLogin{SignInWithApple::Static->strLoginToken, SignInWithApple::Static->strUserName};
    });
}

Routine QvNetManager::FACEBOOK_CONNECT_TRY_STATE() {
    // The first delay always runs, then the loop goes on until the SDK is initialised, because
    // LoginCheck needs it ready.
    do
        co_await Seconds(kStateDelay);
    while (!FacebookMgr::Instance().GetIsInitialized());
    FacebookMgr::Instance().LoginCheck();
    co_await AwaitSignIn(PLATFORM_TYPE::FACEBOOK, State::FACEBOOK_FAIL, [] {
        return PlatformLogin{FacebookMgr::Instance().m_strUserID, FacebookMgr::Instance().m_strUserName};
    });
}

// Polls at once and then every half second: with a TIMEOUT of 60 and a step of 0.5 that makes 120
// polls before the failure is set. A token that is not empty is the sign of success.
Routine QvNetManager::AwaitSignIn(std::string platformType, State failure, PlatformLogin (*poll)()) {
    for (float elapsed = 0; elapsed < TIMEOUT; elapsed += kStateDelay) {
        if (const PlatformLogin login = poll(); !login.token.empty()) {
            SetCurrentLoginInfo(platformType, login.token, login.userName);
            Goto(State::SERVER_CONNECT_TRY);
            co_return;
        }
        // The failure may have been set from elsewhere during the wait, as SetFacebookLoginFail
        // does; the state is then already right and polling ends early.
        if (m_State == failure)
            co_return;
        co_await Seconds(kStateDelay);
    }
    SetNextState(failure);
}

Routine QvNetManager::SERVER_CONNECT_TRY_STATE() {
    return RunLoginStep(LogInToServer());
}

Routine QvNetManager::SERVER_DATA_EXIST_CHECK_STATE() {
    return RunLoginStep(TakeOrResetRecord());
}

Routine QvNetManager::USER_DATA_SYNC_TRY_STATE() {
    return RunLoginStep(UploadNewRecord());
}

// An error would otherwise leave the loading screen waiting without a word.
Routine QvNetManager::RunLoginStep(Routine step) {
    // Exceptions from the awaited step surface at the co_await, so one handler covers everything
    // the step awaits. m_State still names the failed step when it is logged, so the log comes
    // before the change of state.
    try {
        co_await step;
    } catch (const std::exception& error) {
        Log::Warning("The login failed in {}: {}", EnumName(m_State), error.what());
        SetNextState(State::CONNECT_FAIL);
    }
}

Routine QvNetManager::LogInToServer() {
    serverUrl = QzkMgr::Static->GetServerUrl();
    co_await m_server->Create(serverUrl);
    // No answer at all is a connection failure, while an answer without success is a refusal, for
    // which ShowFailure displays the server's own message.
    if (!GetUserAuth()) {
        SetNextState(State::CONNECT_FAIL);
    } else if (!GetUserAuth()->success) {
        SetNextState(State::USERAUTH_FAIL);
    } else {
        // The account must be copied before the next state, which broadcasts accountIdx.
        accountId = GetAccountId();
        accountIdx = GetAccountIdx();
        Goto(State::SERVER_DATA_EXIST_CHECK);
    }
}

// Whoever has to settle something of the account before its record is read, as the delivery of the gem packs that the
// phone's store holds open, keeps the hold until it is done: the record read next then holds their gems once.
Routine QvNetManager::TakeOrResetRecord() {
    // Only the weak pointer stays here; the shared one is moved into the broadcast. If no listener
    // keeps a copy, it expires with that statement and the wait ends at once. A strong reference
    // left in this routine would make the wait endless.
    auto hold = std::make_shared<bool>();
    const std::weak_ptr<void> held = hold;
    JxEventListener::Broadcast("EVENT_LOGIN_DELIVER_GEM_PACKS", accountIdx, std::shared_ptr<void>(std::move(hold)));
    co_await While([held] { return !held.expired(); });
    co_await m_server->GetPlayer();
    RequireAcceptedRecord(*m_server);
    if (!m_server->IsExistPlayerData()) {
        // The local data is reset before the upload, or the new account would receive the
        // inventory of whoever played on this device before.
        QvInven::Static->SetInitValue();
        QvApplication::Static->Load(); // or the new account would start with the guide marks of the one before
        Goto(State::USER_DATA_SYNC_TRY);
        co_return;
    }
    m_server->SetPlayerDataFromServer();
    co_await m_server->GetInven();
    co_await ReadLiveFeatures();
    SetNextState(State::FINISH);
}

Routine QvNetManager::UploadNewRecord() {
    co_await CoAwaitSaveDataToServer();
    SetNextState(State::FINISH);
}

Routine QvNetManager::CoAwaitSaveDataToServer() {
    // The record goes first and is checked, so a refusal throws before the inventory is sent.
    co_await m_server->UpdatePlayer();
    RequireAcceptedRecord(*m_server);
    co_await m_server->UpdateInven();
    co_await ReadLiveFeatures();
}

Routine QvNetManager::ReadLiveFeatures() {
    co_await m_server->GetAttend();
    co_await m_server->GetEvents();
    co_await m_server->GetKnightOpen();
    co_await m_server->GetAttendRewards();
}

Routine QvNetManager::CoSaveDataToServer() {
    // The upload runs as a routine of its own, which is why StartCoSaveDataToServer has to stop it
    // by name.
    co_await StartRoutine(&QvNetManager::CoAwaitSaveDataToServer);
}

void QvNetManager::StartCoSaveDataToServer() {
    // Both routines are dealt with: the inner upload is stopped and the outer one restarted, so a
    // new save replaces one under way instead of running beside it.
    StopRoutine(&QvNetManager::CoAwaitSaveDataToServer);
    RestartRoutine(&QvNetManager::CoSaveDataToServer);
}

Routine QvNetManager::CoroutineNetworkConnectCheck() {
    // A failure does not end the loop. ShowFailure is called again every second, which is harmless
    // because an open popup keeps its message.
    while (m_State != State::FINISH) {
        ShowFailure();
        co_await Seconds(kCheckInterval);
    }
    PlatformConnectInfo();
}

void QvNetManager::ShowFailure() {
    // This changes the stored platform from Facebook to Google Play, so the next start does not
    // repeat the failed login. On later passes the stored type no longer matches and nothing
    // happens.
    if (m_State == State::USERAUTH_FAIL || m_State == State::FACEBOOK_FAIL)
        FacebookLoginFailOtherPlatformStartLogin();
    if (m_State == State::USERAUTH_FAIL) {
        const std::string reason = GetUserAuth() ? GetUserAuth()->message : "";
        MsgPopupOpen(reason.empty() ? "userAuth.success = false" : reason);
    }
    // USERAUTH_FAIL is not in the table, so its message above is not followed by a second one.
    for (const auto& [failure, text] : kFailureTexts) {
        if (m_State == failure)
            MsgPopupOpen(text);
    }
}

const std::optional<QwSocket::UserAuth>& QvNetManager::GetUserAuth() const {
    // Looks the server up on the node instead of using m_server, so it does not depend on OnStart
    // having run.
    return node->Get<QvServer>()->userAuth;
}

std::string QvNetManager::GetAccountId() const {
    return GetUserAuth() ? GetUserAuth()->account.account_id : "";
}

uint32_t QvNetManager::GetAccountIdx() const {
    return GetUserAuth() ? GetUserAuth()->account.account_idx : 0;
}

std::string QvNetManager::GetStringLastLoginPlatformType() {
    return Preferences::GetString(kLastPlatformKey, PLATFORM_TYPE::GUEST);
}

void QvNetManager::SetStringLastLoginPlatformType(const std::string& platformType) {
    Preferences::SetString(kLastPlatformKey, platformType);
    Preferences::Flush();
}

void QvNetManager::FacebookLoginFailOtherPlatformStartLogin() {
    if (GetStringLastLoginPlatformType() == PLATFORM_TYPE::FACEBOOK)
        SetStringLastLoginPlatformType(PLATFORM_TYPE::GOOGLEPLAY);
}

// Keeps the login in memory only; the platform remembered for the next start is written by
// SetStringLastLoginPlatformType.
void QvNetManager::SetCurrentLoginInfo(std::string platformType, std::string token, std::string userName) {
    m_currentLoginPlatformType = std::move(platformType);
    m_currentLoginToken = std::move(token);
    m_currentLoginUserName = std::move(userName);
}

void QvNetManager::SetFacebookLoginFail() {
    // During the login the state change makes AwaitSignIn give up. At any other time the login
    // state must stay as it is, so the player only gets a notice.
    if (m_State == State::FACEBOOK_CONNECT_TRY) {
        SetNextState(State::FACEBOOK_FAIL);
        return;
    }
    JxEventListener::Broadcast("EVENT_UI_SHOW_MSG_LIST", eNOTI_POSITION::TOP,
                               std::vector{QvData::Static->GetString(kSocialLoginFailedText)});
}

} // namespace kv

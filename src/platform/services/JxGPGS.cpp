/*
 * Wraps the games services: sign-in, score and achievement reports, the service's own screens and
 * the cloud save. Login raises a spinner and asks the service; the answer arrives in
 * LoginCallBack, which reads the token and name and loads the achievements that later reports are
 * checked against. Leaving for a service screen sets onActiveGameServiceUI, and OnPause uses it on
 * return to see whether the player has signed out. Saving and loading first open the named save
 * and then work on it in a second callback.
 */
#include "platform/services/JxGPGS.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/time/Calendar.h"
#include "framework/JxEventListener.h"
#include "framework/LogMgr.h"
#include "framework/popups/PopupKinds.h"
#include "platform/QvNetManager.h"
#include "sdk/Device.h"

namespace kv {
namespace {

namespace Games = sdk::GamesService;

constexpr int kFramesUntilSignInSettles = 5;

} // namespace

COMPONENT(JxGPGS, METHOD(OnClick_Google_Login), PROBE(isLogined, self.isLogined()))

void JxGPGS::OnCreate() {
    Static = this;
    Initialize();
}

void JxGPGS::Initialize() {
    // The service is set up once; a later call leaves token and name as they are.
    if (std::exchange(initialized, true))
        return;
    strLoginToken.clear();
    strUserName.clear();
    Games::Initialize({.savedGames = true, .requestIdToken = true});
}

bool JxGPGS::isLogined() {
    return Games::IsAuthenticated();
}

void JxGPGS::Login(Callback<bool> callback) {
    loginCallback = std::move(callback);
    if (isLogined()) {
        ReadIdentity();
        return;
    }
    JxEventListener::Broadcast("EVENT_UI_OPEN_PROCEEDING_POPUP", ePOPUP_PROCEEDING::PLATFORM_LOGIN);
    Games::Authenticate({this, &JxGPGS::LoginCallBack});
    // The sign-in may cover the game with a screen of the service, so the return from it is to be
    // checked in OnPause.
    if (sdk::Device::IsInternetReachable())
        onActiveGameServiceUI = true;
    // A restart gives a second attempt the full waiting time instead of what is left of the first.
    RestartRoutine(&JxGPGS::StopWaitingForSignIn);
}

// The spinner swallows every press, so it must not outlast a service that never answers.
Routine JxGPGS::StopWaitingForSignIn() {
    co_await RealSeconds(QvNetManager::TIMEOUT);
    JxEventListener::Broadcast("EVENT_UI_CLOSE_PROCEEDING_POPUP", ePOPUP_PROCEEDING::PLATFORM_LOGIN);
}

void JxGPGS::LoginCallBack(bool success) {
    // Without this stop, the timer would still fire and could close the spinner of a later login.
    StopRoutine(&JxGPGS::StopWaitingForSignIn);
    JxEventListener::Broadcast("EVENT_UI_CLOSE_PROCEEDING_POPUP", ePOPUP_PROCEEDING::PLATFORM_LOGIN);
    if (success) {
        // Takes back the mark that CheckSignInAfterServiceScreen sets when the player has signed
        // out.
        Preferences::SetInt(QvNetManager::kLoggedOutKey, 0);
        Games::LoadAchievements({this, &JxGPGS::AchievementCallback});
        ReadIdentity();
    } else if (QvNetManager::Static && QvNetManager::Static->GetState() == NetManagerState::GPGS_CONNECT_TRY) {
        // Only a login that the net manager itself is waiting for moves its state; a failed
        // attempt at linking leaves it alone.
        JxEventListener::Broadcast("EVENT_NET_MANAGER_CHANGE_STATE", NetManagerState::GPGS_FAIL);
    }
    onActiveGameServiceUI = false;
    loginCallback(isLogined());
}

// The caller's callback is not told about a failed sign-in. After a successful one it is handed on
// to the registration, with the token that LoginCallBack has just read.
void JxGPGS::GooglePlayLogin(Callback<bool> callback) {
    Login({this, [this, callback](bool success) {
               if (success && QvNetManager::Static)
                   QvNetManager::Static->OtherPlatformRegist(QwSocket::PLATFORM_TYPE::GOOGLEPLAY, strLoginToken,
                                                             callback);
           }});
}

void JxGPGS::OnClick_Google_Login() {
    JxEventListener::Broadcast("EVENT_UI_OPEN_COMMON_POPUP", eCOMMON_POPUP::LINK_GOOGLEPLAY_ACCOUNT);
}

void JxGPGS::Logout() {
    if (isLogined())
        Games::SignOut();
}

std::string JxGPGS::GetTokens() const {
    return Games::IdToken();
}

void JxGPGS::ReadIdentity() {
    strLoginToken = GetTokens();
    strUserName = Games::DisplayName();
}

void JxGPGS::ShowLeaderboard() {
    onActiveGameServiceUI = isLogined();
    Games::ShowLeaderboards();
}

void JxGPGS::ShowAchievement() {
    onActiveGameServiceUI = isLogined();
    Games::ShowAchievements();
}

void JxGPGS::OnPause(bool paused) {
    // The exchange uses the mark up, so one visit to a service screen leads to one check, and
    // other pauses lead to none.
    if (!paused && std::exchange(onActiveGameServiceUI, false))
        StartRoutine(CheckSignInAfterServiceScreen());
}

// The service's own screens let the player sign out.
Routine JxGPGS::CheckSignInAfterServiceScreen() {
    for (int frame = 0; frame < kFramesUntilSignInSettles; ++frame)
        co_await NextFrame();
    if (!isLogined())
        Preferences::SetInt(QvNetManager::kLoggedOutKey, 1);
}

void JxGPGS::Report(const std::string& boardSetting, int score) {
    if (!isLogined())
        return;
    Games::ReportScore(Settings::Get("games.leaderboards." + boardSetting), score,
                       {this, [](bool success) { LogMgr::Instance()->LogFormat("Score reported: {0}", success); }});
}

// Replaces the old list and drops duplicates, keeping the first of equal entries.
void JxGPGS::AchievementCallback(std::vector<Achievement> achievements) {
    listAchievement.clear();
    for (Achievement& achievement : achievements) {
        if (std::ranges::count(listAchievement, achievement) == 0)
            listAchievement.push_back(std::move(achievement));
    }
}

// Looks for an entry equal to this id in the uncompleted state. Until the achievements have been
// loaded the list is empty and no id passes.
bool JxGPGS::IsValidAchievement(const std::string& id) const {
    return std::ranges::count(listAchievement, Achievement{.id = id, .completed = false}) > 0;
}

void JxGPGS::ReportAchievementStage(int wave) {
    ReportProgress("wave", {10, 50, 100, 200, 300, 400, 500}, wave);
}

void JxGPGS::ReportAchievementLevel(int level) {
    ReportProgress("level", {10, 30, 50, 99}, level);
}

// Reports to each threshold's achievement how far the value has come, in percent and at most 100.
// Wave 25 gives 100 for threshold 10 (250 before the cap), 50 for threshold 50 and 25 for
// threshold 100. The value is cast to double because integer division would give 0 below the
// threshold.
void JxGPGS::ReportProgress(std::string_view kind, std::initializer_list<int> thresholds, int value) {
    if (!isLogined())
        return;
    for (const int threshold : thresholds) {
        const std::string id = Settings::Get(fmt::format("games.achievements.{}_{}", kind, threshold));
        if (IsValidAchievement(id))
            Games::ReportProgress(id, std::min(100.0, double(value) / threshold * 100.0));
    }
}

// The bytes and the callback are kept in members because the save is opened first and written only
// when that answer arrives. A save that cannot be opened reports false without a commit.
void JxGPGS::SavedGame(const std::string& name, std::string bytes, Callback<bool> callback) {
    arraySaveData = std::move(bytes);
    delegateCallbackOnSave = std::move(callback);
    // The name is captured by copy, since this runs after SavedGame may have returned and its
    // reference parameter may be gone.
    const auto commit = [this, name](bool opened) {
        if (!opened) {
            delegateCallbackOnSave(false);
            return;
        }
        const DateTime now = Calendar::Now();
        Games::CommitSavedGame(name, {now - Calendar::Today(), "Saved game at " + now.ToString(), arraySaveData},
                               {this, [this](bool committed) { delegateCallbackOnSave(committed); }});
    };
    Games::OpenSavedGame(name, {this, commit});
}

// Reading mirrors SavedGame: open first, then read, with the callback waiting in its member.
void JxGPGS::OpenGame(const std::string& name, Callback<std::optional<std::string>> callback) {
    delegateCallbackOnOpen = std::move(callback);
    const auto read = [this, name](bool opened) {
        if (opened)
            Games::ReadSavedGame(name, {this, [this](const auto& bytes) { delegateCallbackOnOpen(bytes); }});
        else
            delegateCallbackOnOpen(std::nullopt);
    };
    Games::OpenSavedGame(name, {this, read});
}

Sprite JxGPGS::GetProfileImage() const {
    return Sprite::Find(Games::PictureName());
}

std::string JxGPGS::GetProfileName() const {
    return Games::DisplayName();
}

} // namespace kv

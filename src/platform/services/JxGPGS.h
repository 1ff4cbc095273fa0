#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "sdk/GamesService.h"

namespace kv {

// The game's front to the games services: sign-in, leaderboards, achievements and the cloud save. It keeps one
// callback per kind of request; a second request replaces the first one's.
class JxGPGS : public Component, public Published<JxGPGS> {
    DECLARE_COMPONENT(JxGPGS, Component);

public:
    using Achievement = sdk::GamesService::Achievement;

    void Initialize();
    static bool isLogined();

    // When signed in already, both only refresh the token and call no callback.
    void Login(Callback<bool> callback = {});
    void GooglePlayLogin(Callback<bool> callback = {}); // and links the login to the account
    void OnClick_Google_Login();
    void Logout();
    std::string GetTokens() const;

    void ShowLeaderboard();
    void ShowAchievement();

    // Reports do nothing while signed out.
    void ReportScore(int score) { Report("constGoogleLeaderBoardId", score); }
    void ReportScoreChallengeStar(int score) { Report("constGoogleLeaderBoardChallengeStar", score); }
    void ReportScoreChallengeGold(int score) { Report("constGoogleLeaderBoardChallengeGold", score); }
    void ReportScoreChallengeSilver(int score) { Report("constGoogleLeaderBoardChallengeSilver", score); }
    void ReportScoreChallengeBronze(int score) { Report("constGoogleLeaderBoardChallengeBronze", score); }
    void ReportScoreChallengeNewbie(int score) { Report("constGoogleLeaderBoardChallengeNewbie", score); }
    void ReportAchievementStage(int wave);
    void ReportAchievementLevel(int level);
    bool IsValidAchievement(const std::string& id) const;

    void SavedGame(const std::string& name, std::string bytes, Callback<bool> callback);
    void OpenGame(const std::string& name, Callback<std::optional<std::string>> callback); // none on any failure

    Sprite GetProfileImage() const;
    std::string GetProfileName() const;

    std::string strLoginToken;
    std::string strUserName;

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    Routine CheckSignInAfterServiceScreen();
    Routine StopWaitingForSignIn();
    void LoginCallBack(bool success);
    void AchievementCallback(std::vector<Achievement> achievements);
    void ReadIdentity();
    void Report(const std::string& boardSetting, int score);
    void ReportProgress(std::string_view kind, std::initializer_list<int> thresholds, int value);

    bool initialized = false;
    bool onActiveGameServiceUI = false;
    Callback<bool> loginCallback;
    std::string arrayLoadData;
    std::string arraySaveData;
    Callback<bool> delegateCallbackOnSave;
    Callback<std::optional<std::string>> delegateCallbackOnOpen;
    std::vector<Achievement> listAchievement;
};

} // namespace kv

#pragma once

#include "engine/core/Callback.h"
#include "engine/time/DateTime.h"

#include <optional>

// The phone's games services. Like every answer of a phone service, theirs come in a later frame, and not at all when
// the callback's owner is gone.
namespace kv::sdk::GamesService {

struct Options {
    bool savedGames = false;
    bool requestIdToken = false;
};

struct Achievement {
    std::string id;
    bool completed = false;

    bool operator==(const Achievement&) const = default;
};

struct SavedGameUpdate {
    TimeSpan playedTime;
    std::string description;
    std::string bytes;
};

void Initialize(Options options);

// A player who has signed in before is not asked again.
void Authenticate(Callback<bool> done);
bool IsAuthenticated();
void SignOut();

// Empty while signed out.
std::string UserId();
std::string IdToken();
std::string DisplayName();
std::string PictureName();

void ReportScore(const std::string& board, int64_t score, Callback<bool> done);
void ShowLeaderboards();

void LoadAchievements(Callback<std::vector<Achievement>> done);
void ReportProgress(const std::string& achievement, double percent);
void ShowAchievements();

void OpenSavedGame(const std::string& name, Callback<bool> done);
void CommitSavedGame(const std::string& name, SavedGameUpdate update, Callback<bool> done);
// A game that was never saved reads as empty; a failure as none.
void ReadSavedGame(const std::string& name, Callback<std::optional<std::string>> done);

} // namespace kv::sdk::GamesService

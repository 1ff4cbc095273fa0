/*
 * Simulates the phone's games services, with the account and its records kept in the phone store.
 * Authenticate sets the flag in Client that the identity getters, the reports and the saved games
 * consult. Scores and achievement percentages share one mechanism, in which KeepBest stores the
 * highest value for an id and Best reads it. Saved games pass through UseCloud, which decides
 * whether they can be used.
 */
#include "sdk/GamesService.h"

#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "sdk/desktop/PhoneSheet.h"
#include "sdk/desktop/PhoneStore.h"

namespace kv::sdk::GamesService {
namespace {

using Simulation::Service;

constexpr int64_t kComplete = 100;

struct Client {
    Options options;
    bool authenticated = false;
};

Client& client() {
    return Engine::Get<Client>();
}

PhoneStore::Accounts accounts() {
    return {"games", Service::Games};
}

int64_t Best(const std::string& id) {
    // A missing or unreadable record counts as 0.
    return ParseInt64(PhoneStore::Get(accounts().Key(id))).value_or(0);
}

// A record only rises: with 40 stored, a report of 30 is dropped and 55 is kept. Nothing is stored
// while signed out.
void KeepBest(const std::string& id, int64_t value) {
    if (IsAuthenticated() && value > Best(id))
        PhoneStore::Set(accounts().Key(id), std::to_string(value));
}

PhoneSheet::Row ScoreRow(const std::string& id) {
    return {.value = Best(id) > 0 ? std::to_string(Best(id)) : "-"};
}

PhoneSheet::Row ProgressRow(const std::string& id) {
    // A best of 50 shows as "50%" with a share of 0.5.
    return {.value = fmt::format("{}%", Best(id)), .share = float(Best(id)) / kComplete};
}

// A row for each id of a group of settings, which is all that the desktop knows of the games console.
void ShowStandings(PhoneSheet::Content sheet, std::string_view group, PhoneSheet::Row (*rowOf)(const std::string&)) {
    if (!IsAuthenticated())
        return;
    sheet.body = DisplayName();
    // rowOf fills in only the figures. The name is set on the row just added, with "first_win"
    // shown as "first win".
    for (const Data& id : Settings::At(group).Entries())
        sheet.rows.emplace_back(rowOf(id.Text())).name = ReplaceAll(id.Text(), "_", " ");
    PhoneSheet::Show(sheet);
}

void UseCloud(std::function<void(bool)> done) {
    // The login and the option are checked when the answer arrives, not when it is asked for, so
    // signing out in between makes it fail.
    Decide(Service::Cloud, [done](bool reached) { done(reached && IsAuthenticated() && client().options.savedGames); });
}

} // namespace

void Initialize(Options options) {
    client().options = options;
}

void Authenticate(Callback<bool> done) {
    const auto finish = [done](bool signedIn) {
        // Set before `done` runs, so that the caller can already read UserId and the other getters
        // there.
        client().authenticated = signedIn;
        done(signedIn);
    };
    // An empty name means that no account has been chosen yet, so the player has to pick one.
    // Otherwise the simulation decides without asking.
    if (accounts().Name().empty())
        accounts().Pick("Games services", "mark_games", finish);
    else
        Decide(Service::Games, finish);
}

bool IsAuthenticated() {
    return client().authenticated;
}

void SignOut() {
    client().authenticated = false;
    accounts().SignOut();
}

std::string UserId() {
    return IsAuthenticated() ? "g" + PhoneStore::Token(accounts().Key("id")) : "";
}

std::string IdToken() {
    // Also empty when the id token was not requested in the options given to Initialize.
    return IsAuthenticated() && client().options.requestIdToken ? PhoneStore::Token(accounts().Key("token")) : "";
}

std::string DisplayName() {
    return IsAuthenticated() ? accounts().Name() : "";
}

std::string PictureName() {
    return IsAuthenticated() ? "icon_account" : "";
}

void ReportScore(const std::string& board, int64_t score, Callback<bool> done) {
    KeepBest(board, score);
    // The answer tells whether the player is signed in, not whether the score was a new best.
    Simulation::Answer(done, IsAuthenticated());
}

void ShowLeaderboards() {
    ShowStandings({.title = "Leaderboards", .picture = "icon_ranking"}, "games.leaderboards", ScoreRow);
}

void LoadAchievements(Callback<std::vector<Achievement>> done) {
    std::vector<Achievement> achievements;
    // The list comes from the settings, so achievements without progress are in it too. 99 is not
    // complete, 100 is.
    for (const Data& id : Settings::At("games.achievements").Entries())
        achievements.push_back({id.Text(), Best(id.Text()) >= kComplete});
    Simulation::Answer(done, achievements);
}

void ReportProgress(const std::string& achievement, double percent) {
    KeepBest(achievement, ToInt64(percent));
}

void ShowAchievements() {
    ShowStandings({.title = "Achievements"}, "games.achievements", ProgressRow);
}

void OpenSavedGame(const std::string&, Callback<bool> done) {
    // Only reports whether the cloud can be used. Nothing is held open, and committing and reading
    // each check again.
    UseCloud(done);
}

void CommitSavedGame(const std::string& name, SavedGameUpdate update, Callback<bool> done) {
    UseCloud([=](bool usable) {
        // Stored before `done` is told, so a read started from there finds the new bytes.
        if (usable)
            PhoneStore::Set(accounts().Key(name), update.bytes);
        done(usable);
    });
}

void ReadSavedGame(const std::string& name, Callback<std::optional<std::string>> done) {
    UseCloud([=](bool usable) { done(usable ? std::optional(PhoneStore::Get(accounts().Key(name))) : std::nullopt); });
}

} // namespace kv::sdk::GamesService

namespace kv::sdk {

// Writes under the same key as CommitSavedGame but goes round UseCloud, so it works whatever the
// simulated cloud, the login flag or the options say. The next successful read under that key
// returns these bytes.
void Simulation::OverwriteSavedGame(const std::string& name, const std::string& bytes) {
    PhoneStore::Set(GamesService::accounts().Key(name), bytes);
}

} // namespace kv::sdk

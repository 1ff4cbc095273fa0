/*
 * Carries what the server holds of an account over a kill of the process, by way of the session's
 * memory. NoteBeforeKill has to run before the kill, and CheckLastKill after the next start
 * compares the notes with the server's record, then plays the `ledger` line.
 */
#include "playtest/lines/monkey/Kills.h"

#include "backend/LocalServer.h"
#include "engine/text/Format.h"
#include "platform/QvNetManager.h"
#include "playtest/Probe.h"
#include "playtest/lines/monkey/Orders.h"
#include "playtest/lines/monkey/Run.h"
#include "playtest/player/Player.h"

namespace kv::playtest::monkey {
namespace {

constexpr float kLoginSeconds = 5;

// The account as the probe `stored:` reads it, less its gems.
std::string WithoutGems(const std::string& account) {
    // Gems are compared apart, through IsDue, since a pack delivered over the kill may rightly
    // change them.
    std::string rest;
    for (const std::string& line : Split(account, "\n")) {
        if (!Trim(line).starts_with("gem:"))
            rest += line + "\n";
    }
    return rest;
}

int64_t StoredGems(Session& session, uint32_t account) {
    return LocalServerOf(session).GetService().GetPlayer(account).gem;
}

// A kill before the login has no account to check.
constexpr std::string_view kNoAccount = "none";

} // namespace

void NoteBeforeKill(Session& session) {
    if (!IsLoggedIn()) {
        // Not the same as an empty note: "none" makes CheckLastKill answer true without a
        // comparison, while an empty one makes it answer false.
        session.Remember("killed", std::string(kNoAccount));
        return;
    }
    const uint32_t account = QvNetManager::Static->accountIdx;
    session.Remember("killed", std::to_string(account));
    session.Remember("before_kill", Probes::Read(session, fmt::format("stored:{}", account)));
    session.Remember("gems_before_kill", std::to_string(StoredGems(session, account)));
    // Kept as one line of text, such as "500 1200", which CheckLastKill splits again; with no open
    // pack it is empty.
    session.Remember("packs_due", fmt::to_string(fmt::join(OpenPackGems(account), " ")));
}

bool CheckLastKill(Session& session) {
    if (Memo(session, "killed").empty())
        return false;
    const std::string killed = Memo(session, "killed");
    // Cleared before the checks, so that a kill is checked once and a second call answers false.
    session.Remember("killed", "");
    if (killed == kNoAccount)
        return true;
    const auto account = uint32_t(std::stoul(killed));
    session.WaitUntil(IsLoggedIn, kLoginSeconds);
    const std::string before = session.Recall("$before_kill");
    if (const std::string now = Probes::Read(session, fmt::format("stored:{}", account));
        WithoutGems(now) != WithoutGems(before))
        Fail("the account changed over a kill, from{}\nto{}", before, now);
    std::vector<int64_t> packs;
    for (const std::string& gems : Split(session.Recall("$packs_due"), " ")) {
        if (!gems.empty())
            packs.push_back(ParseInt64(gems).value());
    }
    const int64_t gemsBefore = std::stoll(session.Recall("$gems_before_kill"));
    if (const int64_t gained = StoredGems(session, account) - gemsBefore; !IsDue(gemsBefore, gained, packs))
        Fail("the account's gems changed by {} over a kill, where the packs open at the kill held {}", gained,
             packs.empty() ? "none" : fmt::to_string(fmt::join(packs, ", ")));
    Player::GoToLobby(session);
    session.Run("ledger");
    // Counted only here, so a kill before the login, which returned above, does not raise the
    // number.
    session.Remember("kills", std::to_string(KillsSoFar(session) + 1));
    return true;
}

int KillsSoFar(const Session& session) {
    const std::string kills = Memo(session, "kills");
    return kills.empty() ? 0 : std::stoi(kills);
}

} // namespace kv::playtest::monkey

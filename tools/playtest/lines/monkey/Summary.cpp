/*
 * Turns what the game shows and what the server was asked for into the counts of a run, and prints
 * them. Progress::Observe compares each look with the last one, and CountTraffic adds the growth
 * of the server's totals since its previous call. Both store their results in the session's
 * memory, from which Credited and PrintReached read; ForgetReached resets them there for a new
 * run.
 */
#include "playtest/lines/monkey/Summary.h"

#include "backend/LocalServer.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/core/EnumNames.h"
#include "engine/text/Format.h"
#include "framework/QvSceneManager.h"
#include "playtest/lines/monkey/Run.h"
#include "server/protocol/Items.h"

#include <map>
#include <utility>

namespace kv::playtest::monkey {
namespace {

// "credited POST /item 400 by 3": "2 1500 4", the times, the gold and the gems.
constexpr std::string_view kCredited = "credited ";

std::string CreditName(const std::string& request, int64_t account) {
    return fmt::format("{}{} by {}", kCredited, request, account);
}

} // namespace

void ForgetReached(Session& session) {
    // Loops over a copy, because Remember writes to the memory being walked. Counts go back to
    // "0", and credits to an empty text that Credited reads as no credit.
    for (const auto& [name, value] : Session::Memory(session.Remembered())) {
        if (name.starts_with(kReached))
            session.Remember(name, "0");
        else if (name.starts_with(kCredited))
            session.Remember(name, "");
    }
}

backend::Traffic::Credit Credited(const Session& session, const std::string& request, int64_t account) {
    const std::vector<std::string> words = Split(Memo(session, CreditName(request, account)), " ");
    if (words.size() != 3)
        return {};
    return {std::stoi(words[0]), std::stoll(words[1]), std::stoll(words[2])};
}

std::string ScreenName() {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    if (!director || !IsLoggedIn())
        return "start";
    // In challenge mode the state's own name is used only while the director is IDLE; in its other
    // states the screen is "challenge".
    std::string screen =
        QvGameMaster::gameMode == GameMode::CHALLENGE && director->GetState() != QvGameMaster::State::IDLE
            ? "challenge"
            : EnumName(director->GetState());
    if (QvSceneManager::Static->PopupCount() > 0)
        screen += " under a popup";
    return screen;
}

bool Progress::Observe(Session& session) {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    // "home" and "wave seen" are stored together, so an account without a home has no wave to
    // compare with yet, and the conversion below would have no number to read.
    if (!IsLoggedIn() || !director || !QvInven::Static || Memo(session, "home").empty())
        return false;
    const int wave = QvInven::Static->waveCurrent;
    const bool isChallenge = QvGameMaster::gameMode == GameMode::CHALLENGE;
    // Before the account has been read into the game, its wave is the first.
    if (const int seen = std::stoi(session.Recall("$wave seen")); !isChallenge && wave > seen) {
        // Several waves may pass between two looks: from 4 seen to 7 now, waves 4, 5 and 6 count
        // as cleared. The wave now being played is not among them, and a seen wave of 0 starts the
        // count at 1.
        for (int cleared = std::max(seen, 1); cleared < wave; ++cleared) {
            AddReached(session, "waves cleared");
            if (QvData::Static->GetWaveType(cleared) == QvCSVParserStage::Wave_Type::BOSS)
                AddReached(session, "bosses beaten");
        }
        // This mark only rises here, so a wave number that falls and climbs back counts nothing
        // twice.
        session.Remember("wave seen", std::to_string(wave));
    }

    const bool inBattle = director->IsInBattle();
    // True only on the first look that finds the battle, so a battle seen over many looks is
    // counted once.
    const bool began = inBattle && !wasInBattle;
    if (began) {
        if (isChallenge)
            AddReached(session, "challenges begun");
        else if (QvData::Static->GetWaveType(wave) == QvCSVParserStage::Wave_Type::BOSS)
            AddReached(session, "boss waves begun");
        else
            AddReached(session, "waves begun");
    }
    wasInBattle = inBattle;
    return began;
}

void CountTraffic(Session& session) {
    // The server's count runs over the whole launch, which may hold several of the monkey's lines: each adds what has
    // come since the last count of this launch.
    static std::map<std::string, int> counted;
    // The static maps remember the totals already counted in this process. ForgetReached does not
    // touch them, so requests counted for an earlier run are not added again to the next.
    const backend::Traffic traffic = LocalServerOf(session).GetTraffic();
    for (const auto& [kind, requests] : {std::pair{"sent ", &traffic.received}, {"applied ", &traffic.applied}}) {
        for (const auto& [request, count] : *requests) {
            const std::string name = kind + request;
            // A total of 8 after an earlier 5 adds 3 and leaves 8 for the next call; a request met
            // for the first time starts from 0.
            AddReached(session, name, count - std::exchange(counted[name], count));
        }
    }
    static std::map<std::string, backend::Traffic::Credit> credited;
    for (const auto& [request, accounts] : traffic.credited) {
        for (const auto& [account, credit] : accounts) {
            const std::string name = CreditName(request, account);
            const backend::Traffic::Credit before = std::exchange(credited[name], credit);
            const backend::Traffic::Credit sum = Credited(session, request, account);
            // Same reckoning for times, gold and gems: the stored sum of the run plus the growth
            // since the last call, in the order in which Credited reads the three words.
            session.Remember(name,
                             fmt::format("{} {} {}", sum.times + credit.times - before.times,
                                         sum.gold + credit.gold - before.gold, sum.gems + credit.gems - before.gems));
        }
    }
}

void PrintReached(const Session& session) {
    std::string text = "The monkey reached:\n";
    for (const auto& [name, value] : session.Remembered()) {
        if (!name.starts_with(kReached) || value == "0" || name.substr(kReached.size()) == kQuietMoments)
            continue;
        std::string what = name.substr(kReached.size());
        // An action's code is shown with its name, and its applied count joins the same line; the
        // separate "applied" entry is therefore skipped below.
        if (const std::string item = "sent POST /item "; what.starts_with(item)) {
            const int code = std::stoi(what.substr(item.size()));
            what += fmt::format(" {} (applied {})", EnumName(ItemActionType(code)),
                                Reached(session, "applied POST /item " + std::to_string(code)));
        } else if (what.starts_with("applied POST /item ")) {
            continue;
        }
        text += fmt::format("  {}: {}\n", what, value);
    }
    // Even when there were none: a run that never compared passes only because it never looked.
    text += fmt::format("  {}: {}\n", kQuietMoments, Reached(session, std::string(kQuietMoments)));
    fmt::print("{}", text);
}

} // namespace kv::playtest::monkey

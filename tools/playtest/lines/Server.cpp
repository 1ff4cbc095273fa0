// Lines that reach into the local server: its faults, its board, and its copy of the account.

#include "backend/LocalServer.h"
#include "backend/rules/Rules.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/net/Http.h"
#include "engine/net/Json.h"
#include "engine/text/Format.h"
#include "platform/QvNetManager.h"
#include "playtest/Probe.h"
#include "playtest/Session.h"
#include "playtest/lines/Ledgers.h"
#include "playtest/lines/Quiet.h"
#include "server/QvServer.h"
#include "server/protocol/Items.h"

#include <nlohmann/json.hpp>

namespace kv::playtest {
namespace {

constexpr float kLoginSeconds = 60;

template <class T, size_t N>
T Choose(const std::pair<std::string_view, T> (&choices)[N], std::string_view word) {
    for (const auto& [name, value] : choices) {
        if (name == word)
            return value;
    }
    Fail("unknown word '{}'", word);
}

backend::LocalServer& ServerOf(Session& session) {
    return session.LocalServer();
}

int64_t AwaitAccount(Session& session) {
    const auto loggedIn = [] {
        return QvNetManager::Static && QvNetManager::Static->GetState() == QvNetManager::State::FINISH;
    };
    if (!session.WaitUntil(loggedIn, kLoginSeconds))
        Fail("the game has not logged in");
    return QvNetManager::Static->accountIdx;
}

// The board as the settings would give it, read and checked by their reader: a status that it knows, dates that it
// reads, and a maintenance that ends after it starts and has the dates that its notice shows.
void SetBoard(backend::LocalServer& server, Words& words) {
    nlohmann::json board;
    board["status"] = words.Text();
    board["maintenance_start"] = words.IsEmpty() ? "" : words.Text();
    board["maintenance_end"] = words.IsEmpty() ? "" : words.Text();
    server.GetService().EditConfig(
        [&](backend::Config& config) { config.Replace(nlohmann::json{{"board", board}}.dump()); });
}

// A path that the server does not serve is never asked for, and its refusal would refuse nothing.
std::string ServedPath(Words& words) {
    const std::string path = words.Text();
    std::vector<std::string> served;
    for (const std::string& endpoint : backend::Service::Endpoints()) {
        if (std::string servedPath = endpoint.substr(endpoint.find(' ') + 1);
            std::ranges::find(served, servedPath) == served.end())
            served.push_back(std::move(servedPath));
    }
    if (std::ranges::find(served, path) == served.end())
        Fail("the server serves no '{}'; it serves {}", path, fmt::join(served, " "));
    return path;
}

void SetFault(backend::Faults& faults, const std::string& what, Words& words) {
    if (what == "down") {
        faults.down = true;
    } else if (what == "up") {
        faults = {};
        Http::SetLatency(0);
    } else if (what == "delay") {
        Http::SetLatency(words.Seconds()); // The server's own delay would pass on the wrong clock.
    } else if (what == "drop") {
        faults.answersToLose = words.Count();
    } else if (what == "refuse") {
        faults.refusedPaths.insert(ServedPath(words));
    } else {
        Fail("the server cannot '{}'", what);
    }
}

void Server(Session& session, Words& words) {
    const std::string what = words.Text();
    if (what == "board")
        SetBoard(ServerOf(session), words);
    else
        ServerOf(session).EditFaults([&](backend::Faults& faults) { SetFault(faults, what, words); });
}

// "50001:2" is {50001, 2}. Numbers that are left out read as `fallback`.
template <size_t N>
std::array<int32_t, N> ReadNumbers(const std::string& text, std::array<int32_t, N> fallback) {
    const std::vector<std::string> pieces = Split(text, ":");
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i == N || !ParseInt(pieces[i]))
            Fail("cannot read '{}'", text);
        fallback[i] = *ParseInt(pieces[i]);
    }
    return fallback;
}

// None when `name` is no kind of holding.
std::vector<backend::Row> ReadHoldings(const std::string& name, const std::string& value) {
    using enum backend::Kind;
    if (name == "knight" || name == "gun") {
        const auto [id, count] = ReadNumbers<2>(value, {0, 1});
        return {{.kind = name == "gun" ? Gun : Knight, .id = id, .quantity = count}};
    }
    if (name == "hero") {
        const auto [id, level] = ReadNumbers<2>(value, {0, 0});
        return {{.kind = Hero, .id = id, .quantity = 1, .level = level}};
    }
    if (name == "coupon") {
        const auto [type, level, count] = ReadNumbers<3>(value, {0, 1, 1});
        return {{.kind = Coupon, .id = type, .subId = level, .quantity = count}};
    }
    if (name == "cannon") {
        const auto [slot, level] = ReadNumbers<2>(value, {0, 1});
        return {{.kind = Cannon, .id = slot, .quantity = 1, .level = level},
                {.kind = Cannonball, .id = slot, .quantity = 1}};
    }
    return {};
}

// What the server would not hold no game could: a hero of no table breaks the battle of everyone who fields it. The
// server's own rule decides, as it does on every road to the holdings, and says what is wrong.
void CheckHoldable(const backend::Row& row) {
    if (const std::string why = backend::WhyNotHoldable(row); !why.empty())
        Fail("{}", why);
}

// The least experience that a player of that level can have, so that the first kill neither gains nor loses levels.
int64_t ExperienceAt(int64_t level) {
    return level > 1 ? QvData::Static->GetLevel().GetExp(int32_t(level) - 1) : 0;
}

// What the game's record can hold of it: gold and experience are 64-bit, the other values 32-bit counts.
int64_t LargestInRecord(const std::string& name) {
    return name == "gold" || name == "exp" ? INT64_MAX : INT32_MAX;
}

void SetInRecord(backend::Player& player, const std::string& name, const std::string& value) {
    const std::optional<int64_t> number = ParseInt64(value);
    if (!number || *number < 0 || *number > LargestInRecord(name))
        Fail("{} takes a number from 0 to {}, not '{}'", name, LargestInRecord(name), value);
    for (size_t i = 0; i < player.challenges.size(); ++i) {
        if (name == fmt::format("challenge{}", i + 1)) {
            player.challenges[i] = *number;
            return;
        }
    }
    const auto within = [&](int64_t lowest, int64_t top) {
        if (*number < lowest || *number > top)
            Fail("the game's tables have no {} {}; they go from {} to {}", name, *number, lowest, top);
    };
    if (name == "level")
        within(1, std::ranges::max(QvData::Static->GetLevel().GetKeys()));
    if (name == "wave")
        within(0, QvData::Static->GetMaxWave());
    player.*Choose(kRecordFields, name) = *number;
    if (name == "level")
        player.exp = ExperienceAt(*number);
}

void Account(Session& session, Words& words) {
    backend::Service& service = ServerOf(session).GetService();
    const int64_t account = AwaitAccount(session);
    do {
        const std::vector<std::string> pair = Split(words.Text(), "=");
        if (pair.size() != 2)
            Fail("expected NAME=VALUE");
        const std::vector<backend::Row> holdings = ReadHoldings(pair[0], pair[1]);
        for (const backend::Row& holding : holdings)
            CheckHoldable(holding);
        for (const backend::Row& holding : holdings)
            service.SetHolding(account, holding);
        if (holdings.empty())
            service.EditPlayer(account, [&](backend::Player& player) { SetInRecord(player, pair[0], pair[1]); });
    } while (!words.IsEmpty());
    service.ForgoAttendance(account); // The day's gift would come on top of the amounts just set.
    session.Relaunch();
}

void CompareLedgers(Session& session, Words&) {
    const int64_t account = AwaitAccount(session);
    // Retries pause between their attempts, and some rewards are granted only as they are shown.
    std::string differences;
    const auto settled = [&] {
        differences = LedgerDifferences(session, account);
        return differences.empty() && OnItsWay().empty();
    };
    if (!session.WaitUntil(settled, kLedgerSeconds)) {
        if (differences.empty())
            Fail("the game and the server agree, but {} is still on its way after {:.0f} s", OnItsWay(),
                 kLedgerSeconds);
        FailLedgers(differences);
    }
}

// "order-1x2 order-7x3"
bool IsPaidTwiceList(const std::string& value) {
    const std::vector<std::string> entries = Split(value, " ");
    return std::ranges::all_of(entries, [](const std::string& entry) {
        const size_t times = entry.rfind('x');
        return times != std::string::npos && times > 0 && ParseInt(entry.substr(times + 1)).value_or(0) >= 2;
    });
}

const Lines lines{
    {"server down|up|delay SECONDS|drop N|refuse PATH|board STATUS [START [END]]",
     "a fault, until `server up` or the next launch; `drop` commits the next N requests and loses their answers, and "
     "`refuse` takes a path that the server serves (/item). The board is normal, maintenance, update, error or "
     "network_error, its dates UTC as the settings write them (\"2026-03-01 13:00:00\"), checked as the settings' "
     "board is",
     Server},
    {"account NAME=VALUE ...",
     "sets level, exp, grade, gold, gem, wave, portrait, challenge1..5, knight=ID:COUNT, gun=ID:LOADED, hero=ID:LEVEL, "
     "cannon=SLOT:LEVEL or coupon=TYPE:LEVEL:COUNT on the server, then relaunches",
     Account},
    {"ledger",
     "once nothing is on its way, what the game shows of the account equals what the server holds: the record, the "
     "inventory, and where the game shows them the attendance track, daily missions, mailbox, treasure box and "
     "borrowing",
     CompareLedgers},
};

const Probes probes{
    {"stored:ACCOUNT", "all that the server holds for the account with that index",
     [](Session& session, const std::string& argument) {
         Words words(argument);
         const int account = words.Integer(0);
         if (!words.IsEmpty())
             Fail("'{}' is one word too many for stored:ACCOUNT", words.Text());
         backend::Service& service = ServerOf(session).GetService();
         if (!service.HoldsAccount(account))
             Fail("the server holds no account {}", account);
         return StoredAccount(service, account);
     }},
    {"in_flight", "requests that have not been answered yet",
     [](Session&, const std::string&) { return std::to_string(Http::InFlight()); }, Printed::Number},
    {"paid_orders", "the store's orders that the server has paid, of any account",
     [](Session& session, const std::string&) {
         return std::to_string(ServerOf(session).GetService().GetPaidOrders().size());
     },
     Printed::Number},
    {"paid_twice", "the store's orders that the server has paid more than once, each with how often",
     [](Session& session, const std::string&) {
         std::vector<std::string> twice;
         for (const backend::PaidOrder& paid : ServerOf(session).GetService().GetPaidOrders()) {
             if (paid.times > 1)
                 twice.push_back(fmt::format("{}x{}", paid.order, paid.times));
         }
         return twice.empty() ? std::string("none") : fmt::format("{}", fmt::join(twice, " "));
     },
     Readings::NoneOr("ORDERxTIMES, TIMES from 2, for each", IsPaidTwiceList)},
};

} // namespace
} // namespace kv::playtest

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
#include "server/QvServer.h"
#include "server/protocol/Items.h"

namespace kv::playtest {
namespace {

constexpr float kLoginSeconds = 60;

constexpr std::pair<std::string_view, backend::Board::Status> kBoardStatuses[] = {
    {"normal", backend::Board::Status::Normal},
    {"maintenance", backend::Board::Status::Maintenance},
    {"update", backend::Board::Status::Update},
    {"error", backend::Board::Status::Error},
    {"network_error", backend::Board::Status::NetworkError}};

template <class T, size_t N>
T Choose(const std::pair<std::string_view, T> (&choices)[N], std::string_view word) {
    for (const auto& [name, value] : choices) {
        if (name == word)
            return value;
    }
    Fail("unknown word '{}'", word);
}

backend::LocalServer& ServerOf(Session& session) {
    if (!session.App().Server())
        Fail("the settings name a server elsewhere");
    return *session.App().Server();
}

int64_t AwaitAccount(Session& session) {
    const auto loggedIn = [] {
        return QvNetManager::Static && QvNetManager::Static->GetState() == QvNetManager::State::FINISH;
    };
    if (!session.WaitUntil(loggedIn, kLoginSeconds))
        Fail("the game has not logged in");
    return QvNetManager::Static->accountIdx;
}

void SetBoard(backend::LocalServer& server, Words& words) {
    server.GetService().EditConfig([&](backend::Config& config) {
        config.board.status = Choose(kBoardStatuses, words.Text());
        config.board.maintenanceStart = words.IsEmpty() ? "" : words.Text();
        config.board.maintenanceEnd = words.IsEmpty() ? "" : words.Text();
    });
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
        faults.refusedPaths.insert(words.Text());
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

int32_t TopUpgradeOfHero(int32_t hero) {
    const QvData& data = *QvData::Static;
    return data.GetUpgrade().GetMaxUpgrade(data.GetSpecial().GetUpgradeID(hero));
}

// A coupon is for the upgrade to a level, which its kind's top bounds: the cannonballs', or the highest of any hero.
int32_t TopCouponLevel(int32_t type) {
    if (type == int32_t(CouponType::CANNON_BALL))
        return QvConfig::Static->GetCannonballMaxUpgrade();
    int32_t top = 0;
    for (const int32_t hero : QvData::Static->GetSpecial().GetKeys())
        top = std::max(top, TopUpgradeOfHero(hero));
    return top;
}

// What the game's tables say is wrong with a row that the server would not hold; empty when they find nothing.
std::string WhyNotHeld(const backend::Row& row) {
    using enum backend::Kind;
    const QvData& data = *QvData::Static;
    const auto outside = [](int32_t value, int32_t lowest, int32_t top, std::string_view what,
                            std::string_view of = "") {
        return value < lowest || value > top ? fmt::format("the game's tables have no {} {}{}; they go from {} to {}",
                                                           what, value, of, lowest, top)
                                             : "";
    };
    if (row.quantity < 0)
        return fmt::format("a holding cannot be below 0, not {}", row.quantity);
    switch (row.kind) {
    case Knight:
        return data.GetBullet().Contains(row.id) ? "" : fmt::format("the game's tables have no knight {}", row.id);
    case Gun: return data.GetWeapon().Contains(row.id) ? "" : fmt::format("the game's tables have no gun {}", row.id);
    case Hero:
        if (!data.GetSpecial().Contains(row.id))
            return fmt::format("the game's tables have no hero {}", row.id);
        return outside(row.level, 0, TopUpgradeOfHero(row.id), "level", fmt::format(" of hero {}", row.id));
    case Coupon:
        if (row.id != int32_t(CouponType::CANNON_BALL) && row.id != int32_t(CouponType::HERO))
            return fmt::format("the game's tables have no coupon type {}", row.id);
        return outside(row.subId, 1, TopCouponLevel(row.id), "coupon level", fmt::format(" of type {}", row.id));
    case Cannon:
    case Cannonball: {
        const auto [lowest, top] = std::ranges::minmax(data.dataCannonTable.GetKeys());
        if (row.kind == Cannon && !data.dataCannonTable.Contains(row.level)) {
            const std::string why = outside(row.level, lowest, top, "cannon level");
            return why.empty() ? fmt::format("the game's tables have no cannon level {}", row.level) : why;
        }
        return fmt::format("the game's tables have no cannon slot {}", row.id);
    }
    default: return "";
    }
}

// What the server would not hold no game could: a hero of no table breaks the battle of everyone who fields it. The
// server's own rule decides, as it does on every road to the holdings; the game's tables only say what is wrong.
void CheckHoldable(const backend::Row& row) {
    if (backend::IsHoldable(row))
        return;
    const std::string why = WhyNotHeld(row);
    if (!why.empty())
        Fail("{}", why);
    constexpr std::pair<backend::Kind, std::string_view> kNames[] = {{backend::Kind::Knight, "knight"},
                                                                     {backend::Kind::Gun, "gun"},
                                                                     {backend::Kind::Hero, "hero"},
                                                                     {backend::Kind::Cannon, "cannon"},
                                                                     {backend::Kind::Cannonball, "cannonball"},
                                                                     {backend::Kind::Coupon, "coupon"}};
    const auto named = std::ranges::find(kNames, row.kind, &std::pair<backend::Kind, std::string_view>::first);
    Fail("the server holds no {} {}/{} of {} at level {}, though the game's tables have it",
         named == std::end(kNames) ? "goods" : named->second, row.id, row.subId, row.quantity, row.level);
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
    // Retries pause between their attempts, and some rewards are applied only as they are shown.
    std::string differences;
    const auto settled = [&] {
        differences = LedgerDifferences(session, account);
        return differences.empty() && Http::InFlight() == 0;
    };
    if (!session.WaitUntil(settled, kLedgerSeconds))
        FailLedgers(differences);
}

const Lines lines{
    {"server down|up|delay SECONDS|drop N|refuse PATH|board STATUS [START [END]]",
     "a fault, until `server up` or the next launch; `drop` commits the next N requests and loses their answers. "
     "The board is normal, maintenance, update, error or network_error",
     Server},
    {"account NAME=VALUE ...",
     "sets level, exp, grade, gold, gem, wave, portrait, challenge1..5, knight=ID:COUNT, gun=ID:LOADED, hero=ID:LEVEL, "
     "cannon=SLOT:LEVEL or coupon=TYPE:LEVEL:COUNT on the server, then relaunches",
     Account},
    {"ledger",
     "once nothing is in flight, what the game shows of the account equals what the server holds: the record, the "
     "inventory, and where the game shows them the attendance track, daily missions, mailbox, treasure box and "
     "borrowing",
     CompareLedgers},
};

const Probes probes{
    {"stored:ACCOUNT", "all that the server holds for the account with that index",
     [](Session& session, const std::string& account) {
         return StoredAccount(ServerOf(session).GetService(), Words(account).Integer(0));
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
     }},
};

} // namespace
} // namespace kv::playtest

// What the game shows of the account beside what the server holds of it, entry by entry.

#include "playtest/lines/Ledgers.h"

#include "backend/Calendar.h"
#include "backend/LocalServer.h"
#include "backend/rules/Rules.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/net/Json.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Calendar.h"
#include "engine/ui/Text.h"
#include "live/events/EventMgr.h"
#include "live/friends/FriendMgr.h"
#include "live/mail/MailMgr.h"
#include "live/missions/DailyMissionMgr.h"
#include "live/treasure/MagicBoxMgr.h"
#include "playtest/Probe.h"
#include "playtest/Session.h"
#include "playtest/lines/Quiet.h"
#include "server/QvServer.h"
#include "server/protocol/Records.h"

namespace kv::playtest {
namespace {

using Ledger = std::map<std::string, std::string>;
using Action = backend::Action;

// What the server holds of a reward that it has granted and not yet paid, while something is on its way between the
// game and the server: the game may show it either way.
constexpr std::string_view kOnItsWay = "on its way";

// The box fills by the second on both sides, each on its own timer; a pause of the game's stops its count.
constexpr int64_t kBoxSlackSeconds = 3;

// The mission panel's rows, by the missions' order.
constexpr std::string_view kMissionRows[kMissionCount] = {"knights", "spell", "waves", "all_clear"};

void Enter(Ledger& ledger, const backend::Player& player) {
    for (const auto& [name, field] : kRecordFields)
        ledger[std::string(name)] = std::to_string(player.*field);
    ledger["challenges"] = fmt::format("{}", fmt::join(player.challenges, " "));
}

// An empty stock and no stock are the same thing.
void Enter(Ledger& ledger, ItemType type, int32_t id, int32_t subId, int32_t quantity, int32_t level, int32_t exclude) {
    if (quantity != 0 || (type != ItemType::BULLET && type != ItemType::COUPON))
        ledger[fmt::format("{} {}/{}", EnumName(type), id, subId)] =
            fmt::format("{} at level {}{}", quantity, level, exclude == 1 ? ", excluded" : "");
}

// Both sides of the comparison: the game's, and the server's as it would answer the game.
struct Ledgers {
    Ledger game, server;

    void Enter(const std::string& name, std::string shown, std::string held) {
        game[name] = std::move(shown);
        server[name] = std::move(held);
    }
};

class Comparison {
public:
    Comparison(backend::Service& service, int64_t account)
        : service(service), account(account), claims(service.GetPendingClaims(account)),
          isAnythingOnItsWay(!OnItsWay().empty()) {}

    Ledgers Compare() {
        EnterRecordAndInventory();
        EnterAttendance();
        EnterMissions();
        EnterMailbox();
        EnterTreasureBox();
        EnterBorrowing();
        return std::move(ledgers);
    }

private:
    // The game's reading of it, as the protocol's record that the game takes it into.
    template <class Answer>
    Answer Read(std::string_view path) {
        std::optional<Answer> answer = FromJson<Answer>(service.ReadAs(account, path));
        if (!answer)
            Fail("the server answered nothing to {}", path);
        return *answer;
    }

    // A claim still open when nothing is on its way has lost its completion: the server's readings show it unclaimed,
    // and the player may claim it again.
    bool IsOnItsWay(Action action, int64_t subject = 0) const {
        return isAnythingOnItsWay && std::ranges::any_of(claims, [&](const backend::PendingClaim& claim) {
                   return claim.action == int32_t(action) && claim.subject == subject;
               });
    }

    void EnterRecordAndInventory() {
        QvInven& inven = *QvInven::Static;
        playtest::Enter(ledgers.game, {true,
                                       inven.portrait,
                                       inven.princessLevel,
                                       inven.princessExp,
                                       inven.commanderGrade,
                                       inven.haveGold,
                                       inven.haveGem,
                                       inven.maxWave,
                                       {inven.challengeRecent1, inven.challengeRecent2, inven.challengeRecent3,
                                        inven.challengeRecent4, inven.challengeRecent5}});
        const std::vector<UserItem> coupons =
            inven.GetUpgradeCoupon().GetCouponList().value_or(std::vector<UserItem>());
        for (const std::vector<UserItem>& rows : {QvServer::InventoryRows(), coupons}) {
            for (const UserItem& row : rows)
                playtest::Enter(ledgers.game, row.item_type, row.item_id, row.item_sub_id, row.item_qty, row.level,
                                row.exclude);
        }
        playtest::Enter(ledgers.server, service.GetPlayer(account));
        for (const backend::Row& row : service.GetHoldings(account))
            playtest::Enter(ledgers.server, ItemType(row.kind), row.id, row.subId, row.quantity, row.level,
                            row.exclude);
    }

    static std::string Taken(bool taken) { return taken ? "taken" : "not taken"; }

    // The track as the game read it for today; a reading of an earlier game day is one the game no longer shows.
    void EnterAttendance() {
        const Ref<EventMgr> events = EventMgr::Instance();
        if (!events->IsUseAttendanceSystem() || !events->IsAttendanceStatusOfToday())
            return;
        const auto answer = Read<QwSocket::RewardAttendDailyResponse>("/attend");
        if (!answer.attend)
            Fail("the server's attendance answer holds no record");
        ledgers.Enter("attendance slot", std::to_string(events->AttendanceDay), std::to_string(answer.attend->daily));
        ledgers.Enter("attendance today", Taken(events->RewardedToday),
                      IsOnItsWay(Action::AttendanceReward) ? std::string(kOnItsWay)
                                                           : Taken(answer.attend->daily_rewarded == 1));
    }

    // The panel's rows as it draws them, while its mission tab is shown. Its copy of the counts is the last answer it
    // took, and falls behind the server's whenever the answer to a count is lost; the panel reads them anew before it
    // shows them, and until that reading arrives its goals read 0.
    void EnterMissions() {
        const Ref<DailyMissionMgr> missions = Scene::FindComponent<DailyMissionMgr>(Search::All);
        const Ref<Node> tab = missions ? missions->node->Find("page/missions") : nullptr;
        if (!tab || !tab->IsActiveInHierarchy() || !missions->IsStatusOfToday())
            return;
        const auto drawn = [&](size_t row, std::string_view part) {
            const Ref<Node> node = tab->Find(fmt::format("{}/{}", kMissionRows[row], part));
            if (!node)
                Fail("the mission panel has no '{}/{}'", kMissionRows[row], part);
            return node;
        };
        const auto number = [&](size_t row, std::string_view part) { return drawn(row, part)->Get<Text>()->GetText(); };
        for (size_t row = 0; row < kMissionCount; ++row) {
            if (number(row, "progress/goal") == "0")
                return;
        }
        const auto answer = Read<QwSocket::ResultMissionResponse>("/mission");
        if (!answer.mission)
            Fail("the server's mission answer holds no record");
        const DailyMissionStatus held(*answer.mission);
        for (size_t row = 0; row < kMissionCount; ++row) {
            const auto mission = int64_t(row + 1);
            ledgers.Enter(fmt::format("mission {}", mission),
                          fmt::format("{} of {}", number(row, "progress/count"), number(row, "progress/goal")),
                          fmt::format("{} of {}", held.GetProgress(row), held.GetGoal(row)));
            ledgers.Enter(
                fmt::format("mission {} reward", mission), Taken(drawn(row, "action/done")->IsActiveInHierarchy()),
                IsOnItsWay(Action::MissionReward, mission) ? std::string(kOnItsWay) : Taken(held.GetRewarded(row)));
        }
    }

    static std::string Goods(const QwSocket::UserInbox& mail) {
        return fmt::format("{} of {} {}/{} at level {}, titled {}", mail.item_qty, EnumName(mail.item_type),
                           mail.item_id, mail.item_sub_id, mail.level, mail.title_id);
    }

    // A mail whose goods are on their way has left the game's list, and comes back to it if they never arrive.
    void EnterMailbox() {
        const Ref<MailMgr> mailbox = Scene::FindComponent<MailMgr>(Search::All);
        if (!mailbox || !mailbox->HasList())
            return;
        for (const QwSocket::UserInbox& mail : mailbox->Listed())
            ledgers.Enter(fmt::format("mail {}", mail.inbox_idx), Goods(mail), "none");
        for (const QwSocket::UserInbox& mail : Read<QwSocket::UserInboxListResponse>("/inbox").inboxs) {
            const std::string name = fmt::format("mail {}", mail.inbox_idx);
            ledgers.game.try_emplace(name, "none");
            ledgers.server[name] = IsOnItsWay(Action::MailReward, int64_t(mail.inbox_idx)) ? kOnItsWay : Goods(mail);
        }
    }

    // The box counts its own seconds between readings: it may lag the server's, never run ahead of them. The wave at
    // which it began shows only in the amounts of a reading, which takes it anew, so it is not the box's to compare.
    void EnterTreasureBox() {
        const Ref<MagicBoxMgr> box = MagicBoxMgr::Static;
        if (!box || !box->node->IsActiveInHierarchy())
            return;
        const QwSocket::UserTreasure held = Read<QwSocket::RewardTreasureResponse>("/treasure").treasure;
        const bool isWithin = box->StockSeconds() <= int64_t(held.seconds) + kBoxSlackSeconds;
        const std::string within = "within the server's time";
        ledgers.Enter("treasure box time", isWithin ? within : fmt::format("{} s", box->StockSeconds()),
                      IsOnItsWay(Action::TreasureReward) ? std::string(kOnItsWay)
                      : isWithin                         ? within
                                                         : fmt::format("{} s", held.seconds));
    }

    // The friend panel reads the day's borrowing as it opens, and shows it while it is open.
    void EnterBorrowing() {
        const Ref<FriendMgr> friends = Scene::FindComponent<FriendMgr>(Search::All);
        if (!friends || !friends->node->IsActiveInHierarchy() || !friends->Borrowing())
            return;
        const QwSocket::SocialBorrow& shown = friends->Borrowing()->borrow;
        const QwSocket::SocialBorrow held = Read<QwSocket::SocialBorrowResponse>("/social/borrow").borrow;
        const auto words = [](const QwSocket::SocialBorrow& borrow) {
            return fmt::format("{} of {}, {} points", borrow.cur_cnt, borrow.max_cnt, borrow.points);
        };
        ledgers.Enter("borrowed today", words(shown), words(held));
    }

    backend::Service& service;
    int64_t account;
    std::vector<backend::PendingClaim> claims;
    bool isAnythingOnItsWay;
    Ledgers ledgers;
};

// An entry that only one side has reads "none" on the other; one that is on its way agrees with anything.
std::string Differences(Ledger client, Ledger server) {
    for (const auto& entry : client)
        server.try_emplace(entry.first, "none");
    std::string text;
    for (const auto& [name, held] : server) {
        const std::string& shown = client.try_emplace(name, "none").first->second;
        if (shown != held && held != kOnItsWay)
            text += fmt::format("\n  {}: {} in the game, {} on the server", name, shown, held);
    }
    return text;
}

// The game days that the server's accounts have lived through, each counted for every account that saw it.
int64_t AccountDays(backend::Service& service, int64_t now) {
    int64_t days = 0;
    for (const int64_t account : service.GetAccounts())
        days += backend::GameDay(now) - backend::GameDay(service.GetCreatedAt(account)) + 1;
    return days;
}

// The times that the server may pay a reward at most, beside the request that pays it.
struct Bound {
    std::string_view rule;
    std::string request;
    int64_t most;
};

// The box pays gems at a rate of its own and gold at that of the wave in play, which the account's best wave bounds,
// each doubled while its event is open; the server pays for the hours since its clock last restarted, so the hours that
// an account has lived bound all that its box paid. The box's timer may run its slack ahead of the server's after a
// reading, and a full box adds a second's gold past its cap, and each claim's gold a hair of rounding.
double EventBonus(const backend::Config& config, int32_t type, int64_t from, int64_t to) {
    for (const backend::EventWindow& window : config.events) {
        if (window.type != type)
            continue;
        for (int64_t week = backend::WeekStart(from) - backend::kWeek; week <= to; week += backend::kWeek) {
            const int64_t start = window.weekly ? week + window.start : window.start;
            if (start < to && start + window.seconds > from)
                return 2;
        }
    }
    return 1;
}

std::string BoxOverpaid(backend::Service& service, int64_t now, const Applied& applied) {
    const Ref<MagicBoxMgr> box = MagicBoxMgr::Static;
    if (!box || !QvData::Static)
        return "";
    const backend::Config config = service.GetConfig();
    const std::string request = fmt::format("POST /item {}", int32_t(Action::TreasureReward));
    std::string text;
    for (const int64_t account : service.GetAccounts()) {
        const backend::Traffic::Credit paid = applied.credited(request, account);
        if (paid.times == 0)
            continue;
        const int64_t born = service.GetCreatedAt(account);
        const double hours =
            double(std::max<int64_t>(now - born, 0) + paid.times * (kBoxSlackSeconds + 1)) / double(backend::kHour);
        float goldPerHour = 0;
        for (int64_t wave = 1; wave <= service.GetPlayer(account).wave + 1; ++wave)
            goldPerHour = std::max(goldPerHour, MagicBoxMgr::GoldPerHourAt(uint32_t(wave)));
        const int64_t gold =
            int64_t(EventBonus(config, int32_t(eEVENT::GOLD_DOUBLE), born, now) * goldPerHour * hours) + paid.times;
        const int64_t gems =
            int64_t(EventBonus(config, int32_t(eEVENT::GEM_DOUBLE), born, now) * box->GemStockAmountEachHour() * hours);
        if (paid.gold > gold || paid.gems > gems)
            text +=
                fmt::format("\n  a box's stock by the hours of account {}: {} paid {} gold and {} gems in {} claims "
                            "over {:.2f} hours, where the rule allows {} and {}",
                            account, request, paid.gold, paid.gems, paid.times, hours, gold, gems);
    }
    return text;
}

std::string Overpaid(backend::Service& service, int64_t now, const Applied& applied) {
    const backend::Config config = service.GetConfig();
    const int64_t days = AccountDays(service, now);
    const auto paying = [](Action action) { return fmt::format("POST /item {}", int32_t(action)); };
    const Bound bounds[] = {
        {"a day's gift once a game day of each account", paying(Action::AttendanceReward), days},
        {"a mission's reward once a game day of each account", paying(Action::MissionReward),
         days * int64_t(kMissionCount)},
        {"a borrow within the day's count of each account", "POST /social/borrow", days * config.borrowsPerDay},
        // A mail leaves the box as its goods are paid, and is never delivered again.
        {"a mail's goods once", paying(Action::MailReward), service.GetMailsDelivered() - service.GetMailsHeld()},
    };
    std::string text;
    for (const Bound& bound : bounds) {
        if (const int paid = applied.times(bound.request); paid > bound.most)
            text += fmt::format("\n  {}: {} paid {} times, where the rule allows {}", bound.rule, bound.request, paid,
                                bound.most);
    }
    return text + BoxOverpaid(service, now, applied);
}

backend::Service& ServiceOf(Session& session) {
    return session.LocalServer().GetService();
}

// The time of the server's clock, as the game's calendar reads it.
int64_t ServerNow() {
    return Calendar::UtcNow().UnixSeconds();
}

bool IsOverpaidList(const std::string& value) {
    return value.find(" paid ") != std::string::npos && value.find(", where the rule allows ") != std::string::npos;
}

const Probes probes{
    {"overpaid", "what the server of this launch paid beyond the rules that allow it, or `none`",
     [](Session& session, const std::string&) {
         const backend::Traffic traffic =
             session.App().Server() ? session.App().Server()->GetTraffic() : backend::Traffic{};
         const std::string text = Overpaid(ServiceOf(session), ServerNow(),
                                           {[&](const std::string& request) {
                                                const auto found = traffic.applied.find(request);
                                                return found == traffic.applied.end() ? 0 : found->second;
                                            },
                                            [&](const std::string& request, int64_t account) {
                                                const auto found = traffic.credited.find(request);
                                                if (found == traffic.credited.end() || !found->second.contains(account))
                                                    return backend::Traffic::Credit{};
                                                return found->second.at(account);
                                            }});
         return text.empty() ? std::string("none") : std::string(Trim(text));
     },
     Readings::NoneOr("a line for each rule, as \"RULE: REQUEST paid N times, where the rule allows M\", or for the "
                      "box as \"RULE: REQUEST paid G gold and M gems ..., where the rule allows G' and M'\"",
                      IsOverpaidList)},
};

} // namespace

std::string Overpaid(Session& session, const Applied& applied) {
    return Overpaid(ServiceOf(session), ServerNow(), applied);
}

void CheckPaidWithinRules(Session& session, const Applied& applied) {
    if (const std::string overpaid = Overpaid(session, applied); !overpaid.empty())
        Fail("the server paid more than its rules allow:{}", overpaid);
}

std::string LedgerDifferences(Session& session, int64_t account) {
    Ledgers ledgers = Comparison(ServiceOf(session), account).Compare();
    return Differences(std::move(ledgers.game), std::move(ledgers.server));
}

std::string StoredAccount(backend::Service& service, int64_t account) {
    Ledger ledger;
    Enter(ledger, service.GetPlayer(account));
    for (const backend::Row& row : service.GetHoldings(account))
        Enter(ledger, ItemType(row.kind), row.id, row.subId, row.quantity, row.level, row.exclude);
    return Differences({}, std::move(ledger));
}

void FailLedgers(const std::string& differences) {
    Fail("the ledgers differ:{}", differences.empty() ? " requests are still in flight" : differences);
}

} // namespace kv::playtest

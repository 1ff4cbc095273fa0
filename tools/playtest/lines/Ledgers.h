#pragma once

#include "backend/Goods.h"
#include "backend/LocalServer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kv::backend {
class Service;
}

namespace kv::playtest {

class Session;

// How long `ledger` gives the game and the server to come to agree, and the monkey a difference that quiet moments see.
inline constexpr float kLedgerSeconds = 30;

// The record's values by the names that the ledger and `account` give them.
inline constexpr std::pair<std::string_view, int64_t backend::Player::*> kRecordFields[] = {
    {"level", &backend::Player::level},      {"exp", &backend::Player::exp}, {"grade", &backend::Player::grade},
    {"gold", &backend::Player::gold},        {"gem", &backend::Player::gem}, {"wave", &backend::Player::wave},
    {"portrait", &backend::Player::portrait}};

// How what the game shows of the account differs from what the server holds of it, a line for each entry that
// differs; empty when they agree. Reads both as they stand, and waits for nothing. The record and the inventory are
// always compared; the attendance track, the daily missions, the mailbox, the treasure box and the day's borrowing
// wherever the game shows them, each beside what the server would answer its reading of them. The missions are the
// rows that their panel draws while its mission tab is shown: what the game keeps of them otherwise, it reads anew
// before it shows them. A reward that the server
// has granted and the game not yet completed agrees with whatever the game shows of it while something is on its way
// (see OnItsWay); with nothing on its way, it is stuck, and compared as the server's readings show it: unclaimed.
std::string LedgerDifferences(Session& session, int64_t account);

// All that the server holds in the account's record and inventory, a line for each entry.
std::string StoredAccount(backend::Service& service, int64_t account);

// What the server applied over a run, by the request's name in the server's traffic, "POST /item 200": how often, and
// what the applied ones of an account carried in their rows.
struct Applied {
    std::function<int(const std::string& request)> times;
    std::function<backend::Traffic::Credit(const std::string& request, int64_t account)> credited;
};

// What the server paid beyond the rules that allow it, as far as its applied requests and its own records show: a
// day's gift once a game day, a mission's reward once a day, a borrow within the day's count, each for every account
// over its days, a mail's goods once, and the treasure box's gold and gems by the hours that each account has lived on
// the server's clock, at the box's rates. A line for each rule that was broken; empty when none was.
std::string Overpaid(Session& session, const Applied& applied);

// Fails with what `Overpaid` finds.
void CheckPaidWithinRules(Session& session, const Applied& applied);

// The failure of `ledger`, for whatever finds the differences.
[[noreturn]] void FailLedgers(const std::string& differences);

} // namespace kv::playtest

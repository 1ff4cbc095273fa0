/*
 * Lists the friends whose units a player can borrow, and counts the borrows. Friends come from two
 * sources, accounts in the database and stock friends in the settings, and WriteFriend gives both
 * the same shape. CountBorrow and ReportBorrows share the borrow table, so a report made after the
 * count includes it.
 */
#include "backend/Calendar.h"
#include "backend/Names.h"
#include "backend/rules/Rules.h"

#include <fmt/format.h>

namespace kv::backend {
namespace {

constexpr int64_t kFirstStockFriend = 1'000'000'000; // beyond every real account
// Limits real accounts only; the stock strangers are added on top.
constexpr int kMaxRandomAccounts = 10;
constexpr int64_t kMaxPointsPerBorrow = 100;
const std::string kSocialPlatform = "4";

Json WriteFriend(int64_t account, const std::string& name, const Row& unit) {
    return {{"account_idx", account},
            {"name", name},
            {"item_type", unit.kind},
            {"portrait", unit.id},
            {"level", unit.level}};
}

// An account lends its portrait hero, else another hero, else its latest gun. One with none of them is left out.
void AddAccount(Call& call, int64_t account, Json& friends) {
    // Only the first row is read, so the order makes the choice. A comparison is 1 or 0 in SQLite,
    // and DESC puts the matches first: with portrait 7 and heroes 3, 7 and 9 it is 7, and without
    // hero 7 it is 9. ?2 is bound once and used twice.
    SQLite::Statement row =
        call.store.Query("SELECT name, kind, id, holding.level FROM account JOIN holding ON holding.account = idx "
                         "WHERE idx = ?1 AND kind IN (?2, ?3) ORDER BY kind = ?2 DESC, id = portrait DESC, id DESC",
                         account, Kind::Hero, Kind::Gun);
    if (!row.executeStep())
        return;
    // Cleaned again on the way out, for a name that an older server kept as it came.
    const std::string name = CleanName(row.getColumn(0).getString());
    const Row unit = {.kind = static_cast<Kind>(row.getColumn(1).getInt()),
                      .id = row.getColumn(2).getInt(),
                      .level = row.getColumn(3).getInt()};
    friends.push_back(WriteFriend(account, name.empty() ? fmt::format("Guest {}", account) : name, unit));
}

// Those without a social id are the strangers of the random list.
void AddStockFriends(const Call& call, const std::string& socialId, Json& friends) {
    int64_t account = kFirstStockFriend;
    for (const StockFriend& stock : call.config.stockFriends) {
        if (stock.socialId == socialId)
            friends.push_back(WriteFriend(account, stock.name, stock.unit));
        // Counts the friends that do not match as well, so a stock friend has the same number in
        // either list: the second is always 1000000001.
        ++account;
    }
}

// "'12','34'"
std::vector<std::string> SplitQuotedIds(const std::string& text) {
    std::vector<std::string> ids;
    for (size_t open = text.find('\''); open != std::string::npos;) {
        const size_t close = text.find('\'', open + 1);
        if (close == std::string::npos)
            break;
        std::string id = text.substr(open + 1, close - open - 1);
        // An empty id would match the strangers in AddStockFriends, and a repeated one would list
        // a friend twice.
        if (!id.empty() && std::ranges::find(ids, id) == ids.end())
            ids.push_back(std::move(id));
        open = text.find('\'', close + 1);
    }
    return ids;
}

// A row from an earlier day does not match, so the count starts again at 0 without any cleanup.
int64_t BorrowsToday(Call& call) {
    return call.store.Number("SELECT count FROM borrow WHERE account = ? AND day = ?", call.account, GameDay(call.now))
        .value_or(0);
}

// Read whatever the day, so the points carry over when the count starts again.
int64_t BorrowPoints(Call& call) {
    return call.store.Number("SELECT points FROM borrow WHERE account = ?", call.account).value_or(0);
}

} // namespace

void CountBorrow(Call& call) {
    const int64_t points = ReadNumber(call.body, "point", 0, kMaxPointsPerBorrow);
    const int64_t borrows = BorrowsToday(call);
    // With a limit of 3, counts 0 to 2 pass and 3 is refused.
    RefuseUnless(borrows < call.config.borrowsPerDay);
    // The old points are read while the arguments are built, before REPLACE overwrites them.
    call.store.Run("REPLACE INTO borrow VALUES (?, ?, ?, ?)", call.account, GameDay(call.now), borrows + 1,
                   BorrowPoints(call) + points);
}

void ReportBorrows(Call& call) {
    call.answer["borrow"] = {{"account_idx", call.account},
                             {"cur_cnt", BorrowsToday(call)},
                             {"max_cnt", call.config.borrowsPerDay},
                             {"points", BorrowPoints(call)}};
}

void ReportPlatformFriends(Call& call) {
    Json& friends = call.answer["friends"] = Json::array();
    for (const std::string& id : SplitQuotedIds(call.QueryValue("platform_ids"))) {
        // The social id is looked up as a login token. An owner without a hero or gun adds
        // nothing, and the stock friends are not tried instead.
        if (const std::optional<int64_t> owner = OwnerOfLogin(call.store, kSocialPlatform, id))
            AddAccount(call, *owner, friends);
        else
            AddStockFriends(call, id, friends);
    }
}

void ReportRandomFriends(Call& call) {
    Json& friends = call.answer["friends"] = Json::array();
    // Shuffled by the clock and not by chance, so that a run on a set clock can be repeated.
    SQLite::Statement other = call.store.Query(
        "SELECT idx FROM account WHERE signed AND idx != ? ORDER BY (idx * (? % 65520 + 1) * 40503) % 65521 LIMIT ?",
        call.account, call.now, kMaxRandomAccounts);
    while (other.executeStep())
        AddAccount(call, other.getColumn(0).getInt64(), friends);
    AddStockFriends(call, "", friends);
}

} // namespace kv::backend

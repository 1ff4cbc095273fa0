/*
 * Takes the player record, portrait and inventory that the game uploads, checks them against
 * bounds and the shipped tables, stores them, and writes the stored state into answers.
 * StorePlayer builds a whole new record, while StorePortrait changes one column. StoreInventory
 * replaces the holdings, coupons excepted.
 */
#include "backend/GameTables.h"
#include "backend/rules/Rules.h"

#include <fmt/format.h>

namespace kv::backend {
namespace {

constexpr Row kStartingGun = {.kind = Kind::Gun, .id = 10001, .quantity = 1};
constexpr int64_t kMaxAmount = INT64_MAX / 2; // leaves room for any change that a request can carry

// Counts from 1, so index 0 gives "challenge1". StorePlayer reads the same names that WritePlayer
// answers with.
std::string ChallengeName(size_t index) {
    return fmt::format("challenge{}", index + 1);
}

// Merges into the answer, so fields already there under other names stay.
void WritePlayer(const Player& player, Json& answer) {
    answer.update({{"signed", player.isSigned},
                   {"portrait", player.portrait},
                   {"level", player.level},
                   {"exp", player.exp},
                   {"grade", player.grade},
                   {"gold", player.gold},
                   {"gem", player.gem},
                   {"wave", player.wave}});
    for (size_t i = 0; i < player.challenges.size(); ++i)
        answer[ChallengeName(i)] = player.challenges[i];
}

// A hero of the game's table, or 0 for none. Others see it in their friend rows and field it.
int32_t ReadPortrait(const Call& call) {
    const int32_t portrait = ReadInt32(call.body, "portrait");
    if (portrait != 0 && !GameTables::Holds(GameTables::Shipped().heroes, portrait))
        throw BadRequest(fmt::format("the game's tables have no hero {} for a portrait", portrait));
    return portrait;
}

// StoreInventory skips a row of any other kind without refusing the upload.
bool IsUploaded(Kind kind) {
    using enum Kind;
    return kind == Knight || kind == Gun || kind == Hero || kind == Cannon || kind == Cannonball;
}

} // namespace

void StorePlayer(Call& call) {
    const GameTables& tables = GameTables::Shipped();
    const auto read = [&](const char* name, int64_t max) { return ReadNumber(call.body, name, 0, max); };
    // The record is read in full before the first write, so a BadRequest from ReadPortrait leaves
    // the store as it was.
    Player player = {.isSigned = true,
                     .portrait = ReadPortrait(call),
                     .level = ReadNumber(call.body, "level", GameTables::kFirstLevel, TopPlayerLevel()),
                     .exp = read("exp", tables.topExp),
                     .grade = read("grade", tables.topGrade),
                     .gold = read("gold", kMaxAmount),
                     .gem = read("gem", INT32_MAX),
                     .wave = read("wave", tables.lastWave)};
    for (size_t i = 0; i < player.challenges.size(); ++i)
        player.challenges[i] = read(ChallengeName(i).c_str(), INT32_MAX);

    // The game tries its inventory upload only once, and an account without a gun could never be played.
    if (!call.store.LoadPlayer(call.account).isSigned)
        call.store.SaveHolding(call.account, kStartingGun);
    // Must stay after the isSigned check: the record saved here has the flag set, and with that in
    // the store the starting gun would not be given.
    call.store.SavePlayer(call.account, player);
}

void StorePortrait(Call& call) {
    call.store.Run("UPDATE account SET portrait = ? WHERE idx = ?", ReadPortrait(call), call.account);
}

void ReportPlayer(Call& call) {
    WritePlayer(call.store.LoadPlayer(call.account), call.answer);
}

// The player reported is call.subject, not the calling account, so an earlier step has to set it.
void ReportPlayerOfLogin(Call& call) {
    WritePlayer(call.store.LoadPlayer(call.subject), call.answer);
}

void StoreInventory(Call& call) {
    // The upload counts as the full list: a holding that it leaves out is gone afterwards. Coupons
    // are spared because the loop below would not store them again.
    call.store.Run("DELETE FROM holding WHERE account = ? AND kind != ?", call.account, Kind::Coupon);
    for (Row row : ReadRows(call.body, "items")) {
        // Only a cannonball keeps its sub id; a gun sent with sub id 7 is checked and stored with
        // 0.
        if (row.kind != Kind::Cannonball)
            row.subId = 0;
        if (!IsUploaded(row.kind))
            continue;
        // Comes after the skip, so a row of a kind that is not uploaded cannot fail here.
        RefuseUnless(IsHoldable(row));
        call.store.SaveHolding(call.account, row);
    }
}

void ReportInventory(Call& call) {
    call.answer["items"] = WriteRows(call.store.LoadHoldings(call.account));
}

} // namespace kv::backend

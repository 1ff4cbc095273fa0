#include "backend/rules/Rules.h"

#include "backend/GameTables.h"
#include "base/Saturating.h"

#include <algorithm>

namespace kv::backend {
namespace {

// The game has dropped its baseline by the time it sends one of these, so it could never send it again.
bool IsStageReport(Action action) {
    using enum Action;
    constexpr Action kReports[] = {StageClear, GameOver, StageOut, ChallengeOver, StageManage, StageShop, LevelUp};
    return std::ranges::find(kReports, action) != std::end(kReports);
}

// A row that only names a knight, gun or hero must name one of the game's tables.
bool NamesKnownGoods(const Row& row) {
    const GameTables& tables = GameTables::Shipped();
    switch (row.kind) {
    case Kind::KnightId: return GameTables::Holds(tables.knights, row.id);
    case Kind::GunId: return GameTables::Holds(tables.guns, row.id);
    case Kind::HeroId: return GameTables::Holds(tables.heroes, row.id);
    default: return true;
    }
}

bool IsWithin(int32_t value, int32_t least, int32_t most) {
    return value >= least && value <= most;
}

bool IsCannonSlot(int32_t slot) {
    return IsWithin(slot, 0, GameTables::Shipped().cannonSlots - 1);
}

// Applies the rows of one action to one account. Capacities and prices are the game's business, not ours.
class Change {
public:
    Change(Call& call, Action action) : call(call), action(action), player(call.store.LoadPlayer(call.account)) {}

    void Apply(const Row& row) {
        RefuseUnless(NamesKnownGoods(row));
        switch (row.kind) {
        case Kind::Level: player.level += row.quantity; break;
        case Kind::Exp: expChange += row.quantity; break;
        case Kind::Gold: goldChange += row.quantity; break;
        case Kind::Gem: player.gem += row.quantity; break;
        case Kind::Wave: player.wave += row.quantity; break;
        case Kind::Grade: player.grade += row.quantity; break;
        case Kind::Challenge: ApplyChallenge(row); break;
        case Kind::Knight:
        case Kind::Gun:
        case Kind::Hero: ApplyUnit(row); break;
        case Kind::Cannon: ApplyCannon(row); break;
        case Kind::Cannonball: ApplyCannonball(row); break;
        case Kind::Coupon: ApplyCoupon(row); break;
        case Kind::AutoEquip:
        case Kind::KnightId:
        case Kind::GunId:
        case Kind::HeroId: break; // these only describe the rows beside them
        }
    }

    // Gains and costs may come in any order, so only their sum is judged, and only the sum stops at a bound.
    void Settle() {
        player.exp = SaturatedSum(player.exp, expChange);
        player.gold = SaturatedSum(player.gold, goldChange);
        Demand(player.gold >= 0 && player.gem >= 0);
        for (int64_t* wide : {&player.exp, &player.gold})
            *wide = std::max<int64_t>(*wide, 0);
        for (int64_t* narrow : {&player.gem, &player.wave, &player.grade})
            *narrow = Held<int32_t>(*narrow);
        // As the game holds its princess at the top level, a level gain stops there.
        player.level = std::clamp<int64_t>(player.level, 0, TopPlayerLevel());
        for (int64_t& record : player.challenges)
            record = Held<int32_t>(record);
        call.store.SavePlayer(call.account, player);
    }

private:
    void Demand(bool condition) const { RefuseUnless(condition || IsStageReport(action)); }

    std::optional<Row> Find(Kind kind, int32_t id, int32_t subId = 0) {
        return call.store.FindHolding(call.account, kind, id, subId);
    }

    // Whatever the action, a holding that no game could hold is refused, and never stored.
    void Save(const Row& holding) {
        RefuseUnless(IsHoldable(holding));
        call.store.SaveHolding(call.account, holding);
    }

    void ApplyChallenge(const Row& row) {
        if (row.id < 0 || row.id >= std::ssize(player.challenges))
            throw BadRequest("no such challenge record");
        player.challenges[row.id] += row.quantity;
    }

    void ApplyUnit(const Row& row) {
        const std::optional<Row> owned = Find(row.kind, row.id);
        Row unit = owned.value_or(Row{row.kind, row.id});
        unit.quantity = SaturatedSum(unit.quantity, row.quantity);
        // The game shows what it is told, and a report must not be lost for a knight that it no longer counts.
        Demand(unit.quantity >= 0);
        unit.quantity = std::max(unit.quantity, 0);

        const bool isHero = row.kind == Kind::Hero;
        if (isHero && action == Action::HeroPurchase)
            Demand(!owned);
        if (isHero && action == Action::HeroUpgrade) {
            Demand(owned.has_value());
            unit.level = SaturatedSum(unit.level, 1);
        }
        // Other actions carry whatever flag the game's simulation left in the row.
        if (action == Action::GunExclude || action == Action::HeroExclude) {
            Demand(owned.has_value());
            unit.exclude = row.exclude;
        }
        Save(unit);
    }

    void ApplyCannon(const Row& row) {
        const std::optional<Row> owned = Find(Kind::Cannon, row.id);
        if (action == Action::CannonPurchase) {
            RefuseUnless(!owned);
            Save({.kind = Kind::Cannon, .id = row.id, .quantity = 1, .level = 1});
        } else if (action == Action::CannonUpgrade) {
            Upgrade(owned, row.level);
        }
    }

    void ApplyCannonball(const Row& row) {
        const std::optional<Row> owned = Find(Kind::Cannonball, row.id, row.subId);
        if (action == Action::CannonPurchase || action == Action::CannonballPurchase) {
            RefuseUnless(!owned && (action == Action::CannonPurchase || Find(Kind::Cannon, row.id)));
            Save({.kind = Kind::Cannonball, .id = row.id, .subId = row.subId, .quantity = 1});
        } else if (action == Action::CannonballUpgrade) {
            Upgrade(owned, 1);
        }
    }

    void Upgrade(std::optional<Row> owned, int32_t levels) {
        if (!owned)
            throw Refusal();
        owned->level = SaturatedSum(owned->level, levels);
        Save(*owned);
    }

    void ApplyCoupon(const Row& row) {
        Row coupons = Find(Kind::Coupon, row.id, row.subId).value_or(Row{Kind::Coupon, row.id, row.subId});
        coupons.quantity = SaturatedSum(coupons.quantity, row.quantity);
        Demand(coupons.quantity >= 0);
        coupons.quantity = std::max(coupons.quantity, 0);
        RefuseUnless(IsHoldable(coupons)); // also one that these rows use up
        if (coupons.quantity > 0)
            Save(coupons);
        else
            call.store.DeleteHolding(call.account, coupons);
    }

    Call& call;
    Action action;
    Player player;
    int64_t expChange = 0; // rows are narrower than these, so their sums cannot wrap
    int64_t goldChange = 0;
};

void CompleteClaim(Call& call, Action action, const std::vector<Row>& rows) {
    switch (action) {
    case Action::AttendanceReward: CompleteAttendance(call); break;
    case Action::MissionReward: CompleteMission(call); break;
    case Action::TreasureReward: CompleteTreasure(call); break;
    case Action::MailReward: CompleteMail(call, rows); break;
    default: break;
    }
}

} // namespace

bool IsHoldable(const Row& holding) {
    const GameTables& tables = GameTables::Shipped();
    if (holding.quantity < 0)
        return false;
    switch (holding.kind) {
    case Kind::Knight: return GameTables::Holds(tables.knights, holding.id);
    case Kind::Gun: return GameTables::Holds(tables.guns, holding.id);
    case Kind::Hero: return IsWithin(holding.level, 0, tables.TopUpgradeOfHero(holding.id).value_or(-1));
    case Kind::Cannon: return IsCannonSlot(holding.id) && IsWithin(holding.level, 1, tables.topCannonLevel);
    case Kind::Cannonball:
        return IsCannonSlot(holding.id) && IsWithin(holding.subId, 0, GameTables::kCannonballsPerCannon - 1) &&
               IsWithin(holding.level, 0, GameTables::kCannonballTopUpgrade);
    case Kind::Coupon: return IsWithin(holding.subId, 1, tables.TopCouponLevel(holding.id).value_or(0));
    default: return false; // the record's values are no holdings
    }
}

int32_t TopPlayerLevel() {
    return GameTables::Shipped().topLevel;
}

void ApplyItemAction(Call& call) {
    const auto action = static_cast<Action>(ReadInt32(call.body, "action"));
    const std::vector<Row> rows = ReadRows(call.body, "items");

    CompleteClaim(call, action, rows);
    Change change(call, action);
    for (const Row& row : rows)
        change.Apply(row);
    change.Settle();
}

// The game adds what it hears, so it hears the changes and never the totals.
void EchoItemAction(Call& call) {
    call.answer["action"] = ReadInt32(call.body, "action");
    call.answer["items"] = WriteRows(ReadRows(call.body, "items"));
}

} // namespace kv::backend

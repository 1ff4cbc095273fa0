#include "backend/rules/Rules.h"

#include "backend/GameTables.h"
#include "base/Saturating.h"

#include <fmt/format.h>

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

bool IsWithin(int64_t value, int64_t least, int64_t most) {
    return value >= least && value <= most;
}

// Applies the rows of one action to one account. Capacities and prices are the game's business, not ours.
class Change {
public:
    Change(Call& call, Action action)
        : call(call), action(action), stored(call.store.LoadPlayer(call.account)), player(stored) {}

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

    // Gains and costs may come in any order, so only their sum is judged, and only the sum stops at a bound. What
    // the game's tables bound stops there too: a report is never refused, and the game's own record stops alike.
    // Only what the rows move is judged: a value that they leave alone was the record's before, and an action that
    // does not touch it is not refused for it.
    void Settle() {
        const GameTables& tables = GameTables::Shipped();
        player.exp = SaturatedSum(player.exp, expChange);
        player.gold = SaturatedSum(player.gold, goldChange);
        const auto lands = [&](int64_t Player::* value, int64_t least, int64_t most) {
            return player.*value == stored.*value || IsWithin(player.*value, least, most);
        };
        Demand(lands(&Player::gold, 0, INT64_MAX) && lands(&Player::gem, 0, INT64_MAX));
        Demand(lands(&Player::level, GameTables::kFirstLevel, INT64_MAX) && lands(&Player::grade, 0, tables.topGrade));
        player.gold = std::max<int64_t>(player.gold, 0);
        player.exp = std::clamp<int64_t>(player.exp, 0, tables.topExp);
        player.gem = Held<int32_t>(player.gem);
        player.wave = std::clamp<int64_t>(player.wave, 0, tables.lastWave);
        player.grade = std::clamp<int64_t>(player.grade, 0, tables.topGrade);
        // As the game holds its princess at the top level, a level gain stops there.
        player.level = std::clamp<int64_t>(player.level, GameTables::kFirstLevel, TopPlayerLevel());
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
    const Player stored;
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

std::string WhyNotHoldable(const Row& holding) {
    const GameTables& tables = GameTables::Shipped();
    // Empty when `value` lies from `least` to `most`.
    const auto outside = [](int64_t value, int64_t least, int64_t most, std::string_view what,
                            const std::string& of = "") {
        return IsWithin(value, least, most) ? std::string()
                                            : fmt::format("the game's tables have no {} {}{}; they go from {} to {}",
                                                          what, value, of, least, most);
    };
    if (holding.quantity < 0)
        return fmt::format("a holding cannot be below 0, not {}", holding.quantity);
    switch (holding.kind) {
    case Kind::Knight:
        return GameTables::Holds(tables.knights, holding.id)
                   ? ""
                   : fmt::format("the game's tables have no knight {}", holding.id);
    case Kind::Gun:
        return GameTables::Holds(tables.guns, holding.id) ? ""
                                                          : fmt::format("the game's tables have no gun {}", holding.id);
    case Kind::Hero: {
        const std::optional<int32_t> top = tables.TopUpgradeOfHero(holding.id);
        if (!top)
            return fmt::format("the game's tables have no hero {}", holding.id);
        return outside(holding.level, 0, *top, "level", fmt::format(" of hero {}", holding.id));
    }
    case Kind::Cannon:
        if (std::string why = outside(holding.id, 0, tables.cannonSlots - 1, "cannon slot"); !why.empty())
            return why;
        return outside(holding.level, 1, tables.topCannonLevel, "cannon level");
    case Kind::Cannonball:
        if (std::string why = outside(holding.id, 0, tables.cannonSlots - 1, "cannon slot"); !why.empty())
            return why;
        if (std::string why = outside(holding.subId, 0, GameTables::kCannonballsPerCannon - 1, "cannonball",
                                      fmt::format(" of cannon {}", holding.id));
            !why.empty())
            return why;
        return outside(holding.level, 0, GameTables::kCannonballTopUpgrade, "cannonball level");
    case Kind::Coupon: {
        const std::optional<int32_t> top = tables.TopCouponLevel(holding.id);
        if (!top)
            return fmt::format("the game's tables have no coupon type {}", holding.id);
        return outside(holding.subId, 1, *top, "coupon level", fmt::format(" of type {}", holding.id));
    }
    default: return fmt::format("the record's values are no holdings, as item type {} is", int32_t(holding.kind));
    }
}

bool IsHoldable(const Row& holding) {
    return WhyNotHoldable(holding).empty();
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

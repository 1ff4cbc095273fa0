#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace kv::backend {

// What the settings may name of the game's tables. The build writes it from the tables that the game ships with,
// so the server refuses a gift or a friend that the game could not show.
struct GameTables {
    static const GameTables& Shipped();

    // The cannonballs' top level and how many a cannon holds, which the game's settings hold rather than a table.
    static constexpr int32_t kCannonballTopUpgrade = 10;
    static constexpr int32_t kCannonballsPerCannon = 10;

    // The princess's first level, where every game starts.
    static constexpr int32_t kFirstLevel = 1;

    // The kinds of upgrade coupon, each for the upgrade to a level.
    static constexpr int32_t kCannonballCoupon = 1;
    static constexpr int32_t kHeroCoupon = 2;

    static bool Holds(const std::vector<int32_t>& ids, int32_t id) { return std::ranges::binary_search(ids, id); }

    // The highest level to which that hero can be upgraded; none for an unknown hero.
    std::optional<int32_t> TopUpgradeOfHero(int32_t hero) const {
        const auto found = std::ranges::lower_bound(heroes, hero);
        if (found == heroes.end() || *found != hero)
            return std::nullopt;
        return heroTopUpgrades[size_t(found - heroes.begin())];
    }

    // The highest level to which any hero can be upgraded.
    int32_t TopUpgradeOverHeroes() const { return heroTopUpgrades.empty() ? 0 : std::ranges::max(heroTopUpgrades); }

    // The highest level that a coupon of that kind upgrades to; none for a kind that the game lacks.
    std::optional<int32_t> TopCouponLevel(int32_t kind) const {
        if (kind == kCannonballCoupon)
            return kCannonballTopUpgrade;
        if (kind == kHeroCoupon)
            return TopUpgradeOverHeroes();
        return std::nullopt;
    }

    std::vector<int32_t> knights; // each list rising
    std::vector<int32_t> guns;
    std::vector<int32_t> heroes;
    std::vector<int32_t> heroTopUpgrades; // in the order of `heroes`
    std::vector<int32_t> texts;
    int32_t topLevel = 0;    // the princess's
    int64_t topExp = 0;      // the princess's experience, counted from the first level, stops here at the top
    int32_t topGrade = 0;    // the commander's
    int32_t lastWave = 0;    // which is then played again and again
    int32_t cannonSlots = 0; // at the commander's highest grade
    int32_t topCannonLevel = 0;
};

} // namespace kv::backend

#pragma once

// The records of what a player owns. They are shared, so a list row or a popup may keep one while the lists change.

#include "base/Saturating.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kv {

// A gun with its knights, a hero, or the stock of one kind of knight.
struct InvenUnit {
    explicit InvenUnit(int32_t tableID = 0, int32_t qty = 0) : tableID(tableID), qty(qty) {}

    static InvenUnit EmptyGun(int32_t weaponId);
    static InvenUnit Hero(int32_t heroId, int32_t qty);

    bool condition() const; // may fight in the current wave
    int32_t power() const;  // of one of its knights

    bool operator==(const InvenUnit&) const = default;

    int32_t tableID;
    int32_t qty;
    int32_t max_qty = 0;
    int32_t level = 0;
    int32_t ammo = 0; // the knight that a gun carries; a hero's own id
    bool special = false;
    bool exclude = false; // left out of battle by the player
    int32_t stage_min = 0;
    int32_t stage_max = 0;
};

struct InvenCannonBall {
    static constexpr int32_t kNoSubIndex = -1;

    int32_t subIndex = kNoSubIndex; // its place in the cannon, as the server knows it
    int32_t level = 0;
};

struct InvenCannon {
    using BallList = std::vector<std::shared_ptr<InvenCannonBall>>;

    BallList& GetBallList() { return listBall; }
    const BallList& GetBallList() const { return listBall; }
    int32_t Damage() const; // of all its balls

    int32_t cannonSlot = 0;
    int32_t cannonLevel = 1;
    BallList listBall;
};

using UnitList = std::map<int32_t, std::shared_ptr<InvenUnit>>; // by table id
using CannonList = std::vector<std::shared_ptr<InvenCannon>>;

int32_t TotalDamage(const CannonList& cannons);

// The sum of `term(unit)` over a list, which stops at the bounds of a count.
template <class Term>
int32_t SumOver(const UnitList& units, Term term) {
    int32_t sum = 0;
    for (const auto& [id, unit] : units)
        sum = SaturatedSum(sum, term(*unit));
    return sum;
}

} // namespace kv

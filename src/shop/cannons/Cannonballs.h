#pragma once

#include "data/QvInven.h"
#include "engine/ui/Sprite.h"

// The rules of cannonballs. On the wire a ball is named by its cannon's slot and its own sub id.
namespace kv {

inline constexpr int kTopCannonLevel = 5;

namespace Cannonballs {

inline constexpr int kSubIds = 10;

int GetNotUsedSubID(const InvenCannon::BallList& balls); // the lowest; -1 when all are taken
std::shared_ptr<InvenCannonBall> Find(const InvenCannon& cannon, int subId);
std::optional<int> UpgradePrice(int level); // in gold; none at the top level
Sprite Icon(int level);

// Each sends nothing for a ball at the top level.
void UpgradeWithGold(const InvenCannon& cannon, InvenCannonBall& ball);
void UpgradeWithCoupon(const InvenCannon& cannon, InvenCannonBall& ball);
bool HasCouponFor(const InvenCannonBall& ball);

// What the server's echo of a purchase or an upgrade says.
struct Echo {
    explicit Echo(const std::vector<UserItem>& items);

    int slot = -1;
    int subId = -1;
    int gold = 0; // negative
    bool couponUsed = false;
};

} // namespace Cannonballs
} // namespace kv

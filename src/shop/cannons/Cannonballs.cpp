/*
 * Prices cannonball upgrades, sends the requests for them and reads the server's answers. Both
 * ways of paying first check that the level has a price, then share one function that gives the
 * ball a sub id if it lacks one and sends the request. The level itself is not raised here; Echo
 * extracts from the answer what is needed to find the ball again through its slot and sub id.
 */
#include "shop/cannons/Cannonballs.h"

#include "data/QvConfig.h"
#include "engine/text/Format.h"
#include "framework/JxObjectPool.h"
#include "shop/requests/ItemRequests.h"

namespace kv::Cannonballs {
namespace {

void RequestUpgrade(const InvenCannon& cannon, InvenCannonBall& ball, const UserItem& payment) {
    // The id is written into the ball itself, so that Find can match the echo to it later. With 0,
    // 1 and 3 taken it becomes 2; with all ten taken it stays -1 and nothing is sent.
    if (ball.subIndex < 0)
        ball.subIndex = GetNotUsedSubID(cannon.GetBallList());
    if (ball.subIndex < 0)
        return;
    const UserItem oneLevel(ItemType::CANNONBALL, cannon.cannonSlot, ball.subIndex, 0, 0, 1, 0);
    ItemRequests::Send(ItemActionType::CANNON_BALL_UPGRADE, {oneLevel, payment});
}

} // namespace

int GetNotUsedSubID(const InvenCannon::BallList& balls) {
    for (int subId = 0; subId < kSubIds; ++subId) {
        if (std::ranges::count(balls, subId, &InvenCannonBall::subIndex) == 0)
            return subId;
    }
    return -1;
}

// Returns the inventory's own ball, not a copy, so a level written through the result is seen by
// all who share it.
std::shared_ptr<InvenCannonBall> Find(const InvenCannon& cannon, int subId) {
    const auto found = std::ranges::find(cannon.GetBallList(), subId, &InvenCannonBall::subIndex);
    return found == cannon.GetBallList().end() ? nullptr : *found;
}

// Costs are indexed by the present level: with a maximum of 3, levels 0 to 2 have a price and 3
// has none.
std::optional<int> UpgradePrice(int level) {
    if (level < 0 || level >= QvConfig::Static->GetCannonballMaxUpgrade())
        return std::nullopt;
    return QvConfig::Static->arrayCannonBallUpgradeCost[size_t(level)];
}

Sprite Icon(int level) {
    return JxObjectPool::Static->TakeSprite(Format("cannonball{0:D2}", level));
}

void UpgradeWithGold(const InvenCannon& cannon, InvenCannonBall& ball) {
    const std::optional<int> price = UpgradePrice(ball.level);
    if (price && ItemRequests::AffordOrOpenStore({ItemType::GOLD, *price}))
        RequestUpgrade(cannon, ball, UserItem::Amount(ItemType::GOLD, -*price));
}

void UpgradeWithCoupon(const InvenCannon& cannon, InvenCannonBall& ball) {
    // No gold is paid here; the price only tells whether a next level exists.
    if (UpgradePrice(ball.level) && HasCouponFor(ball))
        RequestUpgrade(cannon, ball, ItemRequests::SpentCoupon(CouponType::CANNON_BALL, ball.level + 1));
}

bool HasCouponFor(const InvenCannonBall& ball) {
    return QvInven::Static->GetUpgradeCoupon().IsCouponExist(CouponType::CANNON_BALL, ball.level + 1);
}

// The order of the items does not matter, and fields without a matching item keep their defaults.
// A coupon of another type leaves couponUsed false.
Echo::Echo(const std::vector<UserItem>& items) {
    for (const UserItem& item : items) {
        if (item.item_type == ItemType::GOLD) {
            gold = item.item_qty;
        } else if (item.item_type == ItemType::COUPON) {
            couponUsed |= CouponType(item.item_id) == CouponType::CANNON_BALL;
        } else if (item.item_type == ItemType::CANNONBALL) {
            slot = item.item_id;
            subId = item.item_sub_id;
        }
    }
}

} // namespace kv::Cannonballs

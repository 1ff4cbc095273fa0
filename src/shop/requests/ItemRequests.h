#pragma once

#include "data/QvInven.h"

// How a change of goods is worded, and handed to the server. Nothing here touches the inventory.
namespace kv::ItemRequests {

using Rows = std::vector<UserItem>;

inline UserItem Goods(ItemType type, int32_t id, int32_t qty) {
    return {type, id, 0, qty, 0, 0, 0};
}

inline UserItem Cost(QvInven::Price price) {
    return UserItem::Amount(price.currency, -price.amount);
}

inline UserItem SpentCoupon(CouponType type, int32_t level) {
    return {ItemType::COUPON, int32_t(type), level, -1, 0, 0, 0};
}

// The rows by which `wanted` would change the inventory, and then the payment.
Rows PaidFor(const Rows& wanted, const UserItem& payment);

// None when `count` times `each` does not fit a row.
std::optional<int32_t> Times(int32_t count, int32_t each);

// Whether the player can pay. If not, the store of the missing currency opens over whatever is shown.
bool AffordOrOpenStore(QvInven::Price price);

void Send(ItemActionType action, Rows rows);
Routine SendAndWait(ItemActionType action, Rows rows); // stopping the waiter does not stop the request

} // namespace kv::ItemRequests

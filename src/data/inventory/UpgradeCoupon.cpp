/*
 * Keeps coupon counts in rows found by type and level, and answers lookups and totals from them.
 * Changes go through one method, which adds a missing row and drops a spent one. Sums stop at the
 * bounds of the count instead of wrapping.
 */
#include "data/inventory/UpgradeCoupon.h"

#include "data/inventory/Holdings.h"

namespace kv {
namespace {

auto IsCoupon(CouponType type, int32_t level) {
    return [=](const UserItem& row) { return row.item_id == int32_t(type) && row.item_sub_id == level; };
}

int32_t TotalQuantity(const std::optional<std::vector<UserItem>>& rows) {
    int32_t sum = 0;
    for (const UserItem& row : rows.value_or(std::vector<UserItem>()))
        sum = SaturatedSum(sum, row.item_qty);
    return sum;
}

} // namespace

void UpgradeCoupon::ChangeCouponCount(CouponType type, int32_t iLevel, int32_t iPlusMinusCount) {
    const auto row = std::ranges::find_if(m_listCoupon, IsCoupon(type, iLevel));
    if (row != m_listCoupon.end()) {
        row->item_qty = SaturatedSum(row->item_qty, iPlusMinusCount);
        // A row of 3 changed by -3 reaches 0 and is removed. Without a row, a change of 2 adds
        // one, a change of 0 adds one that holds 0, and a negative change is ignored.
        if (row->item_qty <= 0)
            m_listCoupon.erase(row);
    } else if (iPlusMinusCount >= 0) {
        m_listCoupon.emplace_back(ItemType::COUPON, int32_t(type), iLevel, iPlusMinusCount, 0, 0, 0);
    }
}

bool UpgradeCoupon::IsCouponExist(CouponType type, int32_t iLevel) const {
    const auto matches = IsCoupon(type, iLevel);
    // A row may hold 0, so finding it is not enough.
    return std::ranges::any_of(m_listCoupon, [&](const UserItem& row) { return matches(row) && row.item_qty > 0; });
}

int32_t UpgradeCoupon::GetCouponCount(CouponType type, int32_t iSubID) const {
    // Without a level, the counts of all levels of the type are added up.
    if (iSubID == kAnyLevel)
        return TotalQuantity(GetCouponList(type));
    const auto row = std::ranges::find_if(m_listCoupon, IsCoupon(type, iSubID));
    return row == m_listCoupon.end() ? 0 : row->item_qty;
}

int32_t UpgradeCoupon::GetTotalCouponCount() const {
    return TotalQuantity(GetCouponList());
}

std::optional<std::vector<UserItem>> UpgradeCoupon::GetCouponList() const {
    return m_listCoupon.empty() ? std::nullopt : std::optional(m_listCoupon);
}

std::optional<std::vector<UserItem>> UpgradeCoupon::GetCouponList(CouponType type) const {
    // The filter works on a copy. If only other types have rows, the answer is an empty list, not
    // none.
    auto rows = GetCouponList();
    if (rows)
        std::erase_if(*rows, [&](const UserItem& row) { return row.item_id != int32_t(type); });
    return rows;
}

} // namespace kv

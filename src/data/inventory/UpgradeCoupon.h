#pragma once

#include "server/protocol/Items.h"

#include <optional>

namespace kv {

// The player's coupons, as COUPON rows. A coupon's level is the one that the upgrade it pays for reaches.
class UpgradeCoupon {
public:
    static constexpr int32_t kAnyLevel = -1;

    explicit UpgradeCoupon(std::vector<UserItem> rows = {}) : m_listCoupon(std::move(rows)) {}

    void ClearCoupon() { m_listCoupon.clear(); }
    void ChangeCouponCount(CouponType type, int32_t iLevel, int32_t iPlusMinusCount);

    bool IsCouponExist(CouponType type, int32_t iLevel) const;
    int32_t GetCouponCount(CouponType type, int32_t iSubID = kAnyLevel) const;
    int32_t GetTotalCouponCount() const;
    int32_t GetCouponTypeCount() const { return int32_t(m_listCoupon.size()); }

    // None while the holder has no rows of any type.
    std::optional<std::vector<UserItem>> GetCouponList() const;
    std::optional<std::vector<UserItem>> GetCouponList(CouponType type) const;

private:
    std::vector<UserItem> m_listCoupon;
};

} // namespace kv

#pragma once

#include <cstdint>

namespace kv {

// How a reward is shown.
enum class eREWARD_TYPE : int32_t {
    GOLD,
    GEM,
    BULLET,
    WEAPON,
    SPECIAL,
    UPGRADE_COUPON_CANNONBALL,
    UPGRADE_COUPON_HERO,
    UNKNOWN,
};

} // namespace kv

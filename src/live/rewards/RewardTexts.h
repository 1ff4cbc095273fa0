#pragma once

#include <cstdint>

// The words of the string table from which the reward popups build their sentences.
namespace kv::RewardTexts {

inline constexpr int32_t kWave = 10010;
inline constexpr int32_t kPower = 10072;
inline constexpr int32_t kCongratulations = 10116;
inline constexpr int32_t kClear = 10180;
inline constexpr int32_t kGold = 10183;
inline constexpr int32_t kGems = 10184;
inline constexpr int32_t kReward = 10185;
inline constexpr int32_t kReceived = 10186;
inline constexpr int32_t kKnight = 10188;
inline constexpr int32_t kHeroCoupon = 10268;
inline constexpr int32_t kCannonballCoupon = 10269;

} // namespace kv::RewardTexts

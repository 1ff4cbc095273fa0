#pragma once

#include <cstdint>

// The rows of the string table that the shop's code cites.
namespace kv::ShopText {

inline constexpr int32_t Upgrade = 10070;
inline constexpr int32_t PowerPrefix = 10072;
inline constexpr int32_t WatchAd = 10081;
inline constexpr int32_t CannonTitle = 10149;
inline constexpr int32_t Level = 10260;         // {0}
inline constexpr int32_t BaseLevel = 10272;     // what a first upgrade starts from
inline constexpr int32_t CannonPlaces = 10292;  // {0}
inline constexpr int32_t BallsCarried = 10297;  // {0}
inline constexpr int32_t NeedsCannonAt = 10298; // {0}: the cannon's level
inline constexpr int32_t HeroAtTop = 10299;
inline constexpr int32_t GradeAtTop = 10300;
inline constexpr int32_t KnightPower = 10302; // {0}
inline constexpr int32_t FirstGradeName = 10401;
inline constexpr int32_t BallAtTop = 10501;
inline constexpr int32_t CannonAtTop = 10502;
inline constexpr int32_t BuyOneMore = 10526;
inline constexpr int32_t GemsOnTheirWay = 42111;

} // namespace kv::ShopText

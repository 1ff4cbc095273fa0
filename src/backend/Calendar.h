#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Instants are seconds since 1970 UTC. The service keeps its days and writes its dates in UTC+9.
namespace kv::backend {

inline constexpr int64_t kHour = 3600;
inline constexpr int64_t kDay = 24 * kHour;
inline constexpr int64_t kWeek = 7 * kDay;
inline constexpr int64_t kServiceZoneOffset = 9 * kHour;

// The number of the game day, which changes at 15:00 UTC.
constexpr int64_t GameDay(int64_t instant) {
    return (instant + kServiceZoneOffset) / kDay;
}

// The instant at which the Monday of that week began.
constexpr int64_t WeekStart(int64_t instant) {
    constexpr int64_t kFirstMonday = 4; // 5 January 1970
    const int64_t day = GameDay(instant);
    return (day - (day - kFirstMonday) % 7) * kDay - kServiceZoneOffset;
}

// The last instant whose date the game reads: 9999-12-31 23:59:59 in UTC+9. Its dates have four digits of year.
inline constexpr int64_t kLastServiceInstant = 253'402'300'799 - kServiceZoneOffset;

// "yyyy-MM-dd HH:mm:ss"
std::string FormatServiceDate(int64_t instant);
// None for a date that no calendar has, such as 2026-02-30 or 24:00:00, and for one before year 1 or after 9999.
std::optional<int64_t> ParseServiceDate(const std::string& text);

} // namespace kv::backend

/*
 * Tells the time from the system clock, or from overrides kept in the engine. The other readings
 * start from UtcNow and add the zone's offset for that instant.
 */
#include "engine/time/Calendar.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace kv::Calendar {
namespace {

struct Overrides {
    // The UTC time that start-up would have had, not the time that was set.
    std::optional<DateTime> utcAtStartUp;
    std::optional<TimeSpan> zone;
};

TimeSpan SinceStartUp() {
    return TimeSpan::FromSeconds(Time::PreciseReal());
}

// Daylight saving makes the offset depend on the instant.
TimeSpan OffsetAt(DateTime utc) {
    if (const std::optional<TimeSpan> zone = Engine::Get<Overrides>().zone)
        return *zone;
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    // If the system can't convert the instant, local time equals UTC.
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(double(local.tm_gmtoff)) : TimeSpan{};
}

} // namespace

DateTime UtcNow() {
    if (const std::optional<DateTime> start = Engine::Get<Overrides>().utcAtStartUp)
        return *start + SinceStartUp();
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const Ticks since1970 = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0) + TimeSpan{since1970.count()};
}

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime Today() {
    return Now().Date();
}

DateTime ToLocal(DateTime utc) {
    return utc + OffsetAt(utc);
}

std::string ZoneName() {
    const TimeSpan offset = OffsetAt(UtcNow());
    const char sign = offset.ticks < 0 ? '-' : '+';
    // A negative offset has negative hours and minutes, so the sign is written once: -210 minutes
    // split into -3 and -30 and give "UTC-03:30".
    return fmt::format("UTC{}{:02}:{:02}", sign, std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

void SetUtcNow(DateTime utc) {
    // UtcNow adds the time since start-up back. Setting 12:00:00 after 30 seconds stores 11:59:30.
    Engine::Get<Overrides>().utcAtStartUp = utc - SinceStartUp();
}

void SetZone(TimeSpan aheadOfUtc) {
    Engine::Get<Overrides>().zone = aheadOfUtc;
}

} // namespace kv::Calendar

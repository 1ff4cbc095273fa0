#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// A length of time, which may be negative, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    static TimeSpan FromSeconds(double seconds);
    static constexpr TimeSpan FromMinutes(int64_t minutes) { return {minutes * kTicksPerMinute}; }
    static constexpr TimeSpan FromHours(int64_t hours) { return {hours * kTicksPerHour}; }
    static constexpr TimeSpan FromDays(int64_t days) { return {days * kTicksPerDay}; }

    // The parts as a clock would show them, each cut towards zero: 26.5 hours are 1 day, 2 hours and 30 minutes.
    int32_t Days() const { return int32_t(ticks / kTicksPerDay); }
    int32_t Hours() const { return int32_t(ticks / kTicksPerHour % 24); }
    int32_t Minutes() const { return int32_t(ticks / kTicksPerMinute % 60); }
    int32_t Seconds() const { return int32_t(ticks / kTicksPerSecond % 60); }

    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

    int64_t ticks = 0;
};

// What a wall clock and a calendar show, from year 1 to 9999. It knows no zone: `Calendar` converts between them.
// Arithmetic stops at the ends of that range.
class DateTime {
public:
    DateTime() = default; // the minimum, which stands for "never"
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Min() { return {}; }
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(int64_t seconds);

    // Reads "2026-03-01", with "/" or "." too, and then optionally " 12:00", "T12:00:30.25", " 01:00:00 PM".
    // A closing "Z" is ignored; a closing offset ("+09:00") is taken off, which gives UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    // Patterns know yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s and tt ("AM", "PM"); the rest is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    int64_t Ticks() const { return ticks; } // since the first midnight of year 1
    int64_t UnixSeconds() const;
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return TimeOfDay().Hours(); }
    int32_t Minute() const { return TimeOfDay().Minutes(); }
    int32_t Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

} // namespace kv

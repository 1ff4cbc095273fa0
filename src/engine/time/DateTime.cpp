/*
 * Converts between ticks since year 1, calendar fields and text. std::chrono does the calendar
 * arithmetic, and since it counts days from 1970, the constants below bridge the two origins. To
 * read text, a Scanner takes pieces off the front and fills Fields, which are checked before they
 * become a DateTime. Results are built through FromTicks, which holds them in range.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Math.h"
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace kv {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kDaysBefore10000 = 3'652'059;
// The last tick of the year 9999.
constexpr int64_t kMaxTicks = kDaysBefore10000 * TimeSpan::kTicksPerDay - 1;
constexpr int64_t kUnixEpochSeconds = kDaysBefore1970 * 24 * 60 * 60;

chrono::year_month_day CivilDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

// Ticks are never negative in a DateTime, so the division rounds down to the day. Tick 0 gives day
// -719162 from 1970, which is 1 January of year 1.
chrono::year_month_day CivilDate(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

// The defaults stand for whatever a text leaves out, so a date alone means midnight.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    std::optional<DateTime> Checked() const {
        // Only upper limits are needed for the time, as scanned numbers have no sign. ok() knows
        // month lengths and leap years, so 30 February fails.
        if (year < 1 || !CivilDate(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        return DateTime(year, month, day, hour, minute, second);
    }

    // Null means that the letter is no field and stands for itself in a pattern.
    int* Named(char letter) {
        switch (letter) {
        case 'y': return &year;
        case 'M': return &month;
        case 'd': return &day;
        case 'H':
        case 'h': return &hour;
        case 'm': return &minute;
        case 's': return &second;
        default: return nullptr;
        }
    }
};

// Takes pieces off the front of a text; each call says whether its piece was there.
struct Scanner {
    bool OneOf(std::string_view characters) {
        return !rest.empty() && characters.find(rest[0]) != std::string_view::npos && Word(rest.substr(0, 1));
    }

    bool Word(std::string_view word) {
        const bool found = rest.starts_with(word);
        rest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    // Takes at most `mostDigits`: with a limit of 2, "123" gives 12 and leaves "3". Digits are
    // used up even if there are too few, so a caller can't try another reading after a failure.
    bool Number(int& value, size_t fewestDigits, size_t mostDigits) {
        // The search gives npos when only digits are left; the size then sets the limit.
        const size_t count = std::min({rest.find_first_not_of("0123456789"), rest.size(), mostDigits});
        value = ParseInt(rest.substr(0, count)).value_or(0);
        rest.remove_prefix(count);
        return count >= fewestDigits;
    }

    std::string_view rest;
};

bool ScanDate(Scanner& in, Fields& fields) {
    constexpr std::string_view kSeparators = "-/.";
    return in.Number(fields.year, 4, 4) && in.OneOf(kSeparators) && in.Number(fields.month, 1, 2) &&
           in.OneOf(kSeparators) && in.Number(fields.day, 1, 2);
}

bool ScanTime(Scanner& in, Fields& fields) {
    // Seconds may be missing, but a second colon must be followed by two digits.
    return in.Number(fields.hour, 1, 2) && in.OneOf(":") && in.Number(fields.minute, 2, 2) &&
           (!in.OneOf(":") || in.Number(fields.second, 2, 2));
}

TimeSpan ScanFraction(Scanner& in) {
    TimeSpan fraction;
    int digit = 0;
    if (in.OneOf(".")) {
        // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000
        // ticks. From the eighth digit on the worth is 0, so further digits are taken but add
        // nothing.
        for (int64_t worth = TimeSpan::kTicksPerSecond / 10; in.Number(digit, 1, 1); worth /= 10)
            fraction.ticks += digit * worth;
    }
    return fraction;
}

// 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
void ScanHalfOfDay(Scanner& in, int& hour) {
    if (in.Word(" AM") && hour == 12)
        hour = 0;
    else if (in.Word(" PM") && hour < 12)
        hour += 12;
}

std::optional<TimeSpan> ScanOffset(Scanner& in) {
    // The sign has to be read before OneOf takes it off. It applies to hours and minutes alike:
    // "-03:30" is -210 minutes.
    const int sign = in.rest.starts_with('-') ? -1 : 1;
    int hours = 0, minutes = 0;
    // No offset counts as zero, just like "Z". Only one that starts and then breaks off is an
    // error.
    if (in.OneOf("Z") || !in.OneOf("+-"))
        return TimeSpan{};
    if (!in.Number(hours, 2, 2) || !in.OneOf(":") || !in.Number(minutes, 2, 2))
        return std::nullopt;
    return TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
}

// Takes the next run of one repeated character off a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. For its last run the search gives npos, and substr then takes
    // all that is left.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {RoundToInt64(seconds * kTicksPerSecond)};
}

// The arguments aren't checked here; parsed text goes through Fields::Checked first.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = chrono::sys_days(CivilDate(year, month, day)).time_since_epoch().count();
    *this = FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

// Keeps the invariant 0..kMaxTicks, on which the calendar fields and the time of day rely.
DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    time.ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t kMaxSeconds = kMaxTicks / TimeSpan::kTicksPerSecond;
    // Clamping before the multiplication prevents an overflow: the largest product is about
    // 3.8e18, and int64_t holds about 9.2e18.
    return FromTicks((std::clamp(seconds, -kMaxSeconds, kMaxSeconds) + kUnixEpochSeconds) * TimeSpan::kTicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{Trim(text)};
    Fields fields;
    // Once a space or "T" is taken, a time must follow.
    if (!ScanDate(in, fields) || (in.OneOf(" T") && !ScanTime(in, fields)))
        return std::nullopt;
    const TimeSpan fraction = ScanFraction(in);
    ScanHalfOfDay(in, fields.hour);
    const std::optional<TimeSpan> offset = ScanOffset(in);
    const std::optional<DateTime> time = fields.Checked();
    if (!time || !offset || !in.rest.empty())
        return std::nullopt;
    // The offset says how far the text is ahead of UTC, so 12:00 at "+09:00" becomes 03:00.
    return *time + fraction - *offset;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    Scanner in{text};
    Fields fields;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        int* field = fields.Named(run[0]);
        // A single letter takes one or two digits, so "d" reads both "1" and "31". Longer runs
        // take exactly their own length, which lets "yyyyMMdd" split digits without separators.
        // Other characters must match as they are.
        if (!(field ? in.Number(*field, run.size(), std::max<size_t>(run.size(), 2)) : in.Word(run)))
            return std::nullopt;
    }
    return in.rest.empty() ? fields.Checked() : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
    Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        // "yy" has to be caught before Named, which would give the full year. Further down, 'h'
        // maps hours 0, 12 and 13 to 12, 12 and 1, and the run's length is the least number of
        // digits.
        if (run == "tt")
            text += fields.hour < 12 ? "AM" : "PM";
        else if (run == "yy")
            text += fmt::format("{:02}", fields.year % 100);
        else if (const int* field = fields.Named(run[0]))
            text += fmt::format("{:0{}}", run[0] == 'h' ? (*field + 11) % 12 + 1 : *field, run.size());
        else
            text += run;
    }
    return text;
}

int64_t DateTime::UnixSeconds() const {
    // Dividing the non-negative ticks first rounds down before 1970 too: half a second before the
    // epoch gives -1.
    return ticks / TimeSpan::kTicksPerSecond - kUnixEpochSeconds;
}

int32_t DateTime::Year() const {
    return int(CivilDate(ticks).year());
}

int32_t DateTime::Month() const {
    return int32_t(unsigned(CivilDate(ticks).month()));
}

int32_t DateTime::Day() const {
    return int32_t(unsigned(CivilDate(ticks).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Limiting the span first keeps the sum within int64_t; FromTicks then stops it at the ends of
    // the range.
    return FromTicks(ticks + std::clamp(span.ticks, -kMaxTicks, kMaxTicks));
}

} // namespace kv

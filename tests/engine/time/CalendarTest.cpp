/*
 * Covers reading and printing a DateTime, and a Calendar whose clock and zone are set by hand and
 * then run on with real time.
 */
#include "engine/time/Calendar.h"

#include "support/EngineTest.h"

namespace kv {
namespace {

TEST(DateTime, ReadsTheFormsThatServersAndPreferencesUse) {
    const std::pair<const char*, DateTime> cases[] = {
        {"2020-08-15 15:00:00Z", {2020, 8, 15, 15}},
        {"2024-02-29", {2024, 2, 29}},
        {"2026/3/1 9:05", {2026, 3, 1, 9, 5}},
        {"2026-03-01T08:00:00+09:00", {2026, 2, 28, 23}},
        {"2026-03-01 12:10:00 AM", {2026, 3, 1, 0, 10}},
        {"2026-03-01 13:10:00 PM", {2026, 3, 1, 13, 10}},
        {"2026-03-01T00:00:01.25", DateTime(2026, 3, 1) + TimeSpan::FromSeconds(1.25)},
    };
    // An offset is taken off to reach UTC: 08:00 at +09:00 is 23:00 on the day before. 12:10 AM
    // becomes 0:10, while 13:10 PM stays as it is.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::Parse(text), expected) << text;
    // Refused are, among others, 29 February outside a leap year, the year 0, the hour 24 and
    // anything left over after the time.
    for (const char* text : {"", "0", "soon", "2026-02-29", "0000-01-01", "2026-03-01 24:00", "2026-03-01 12:00 x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;

    EXPECT_EQ(DateTime::ParseExact("20261231235958", "yyyyMMddHHmmss"), DateTime(2026, 12, 31, 23, 59, 58));
    EXPECT_FALSE(DateTime::ParseExact("202612312359", "yyyyMMddHHmmss"));
}

TEST(DateTime, PrintsPatternsAndStopsAtTheEndsOfItsRange) {
    EXPECT_EQ(DateTime(2026, 3, 1, 0, 5).ToString("yy.M.dd hh:mm tt"), "26.3.01 12:05 AM");
    EXPECT_EQ((DateTime() - TimeSpan::FromHours(9)).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ((DateTime(2026, 3, 1) + TimeSpan::FromSeconds(1e30)).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).UnixSeconds(), 1'000'000'000);
}

using CalendarTest = EngineTest;

TEST_F(CalendarTest, ASetClockFollowsRealTimeInItsZone) {
    RunSeconds(1);
    Calendar::SetUtcNow({2026, 3, 1, 3, 29, 58});
    // 210 minutes are three and a half hours, so 03:29:58 UTC is 23:59:58 on 28 February here.
    Calendar::SetZone(-TimeSpan::FromMinutes(210));
    EXPECT_EQ(Calendar::Today(), DateTime(2026, 2, 28));

    Time::SetScale(0);
    RunSeconds(1.5f);
    Time::SkipReal(1);
    // 1.5 seconds of frames and 1 skipped make 2.5, although the time scale is 0: 23:59:58 becomes
    // half a second past midnight.
    EXPECT_EQ(Calendar::Now().ToString(), "2026-03-01 00:00:00");
    EXPECT_EQ(Calendar::ZoneName(), "UTC-03:30");
}

} // namespace
} // namespace kv

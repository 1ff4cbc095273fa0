/*
 * Checks the rules of time and level that decide when an event is open, when the game day changes
 * and how stored or received text is read. The tests set the clock by hand, in UTC, and compare
 * what the player would see on a local clock. Event windows are written in the server's time, nine
 * hours ahead of UTC, so three clocks meet in the expected values. A second fixture takes its zone
 * from the TZ variable instead, to cover the change to and from summer time.
 */
#include "live/events/EventMgr.h"

#include "data/DataTest.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"
#include "live/GameDay.h"
#include "live/Snooze.h"
#include "live/friends/SocialGraph.h"

namespace kv {
namespace {

using QwSocket::AdminEvent;

// It is noon UTC on the first of March: 21:00 by the server's clock.
class Events : public DataTest {
protected:
    static constexpr eEVENT kKind = eEVENT::GOLD_DOUBLE;

    Events() {
        Start();
        Calendar::SetUtcNow({2026, 3, 1, 12});
        // The player's clock is one hour ahead of UTC and so eight behind the server's: 21:00
        // there is 13:00 here.
        Calendar::SetZone(TimeSpan::FromHours(1));
    }

    static AdminEvent Window(const char* start, const char* end, int32_t levelMin = 0, int32_t levelMax = 0) {
        return {.type = int32_t(kKind),
                .level_min = levelMin,
                .level_max = levelMax,
                .start_date = std::string("2026-03-01 ") + start,
                .end_date = std::string("2026-03-01 ") + end};
    }

    static EventMgr& Schedule(std::vector<AdminEvent> windows) {
        QwSocket::AdminEventResponse answer{{.success = true}, std::move(windows)};
        EventMgr::Instance()->SetEvents(answer);
        return *EventMgr::Instance();
    }
};

TEST_F(Events, AnUnreadableWindowIsDroppedAndAnEndedOneGivesWayToTheNext) {
    EventMgr& events =
        Schedule({Window("soon", "later"), Window("20:00:00", "21:30:00"), Window("22:00:00", "23:00:00")});
    // The window from 20:00 to 21:30 on the server is 11:00 to 12:30 UTC, which the player reads
    // as 12:00 to 13:30.
    EXPECT_EQ(events.GetDisplayTime_1(kKind), "03-01 12:00 ~ 03-01 13:30");

    // In UTC the second readable window runs from 13:00 to 14:00, so 12:45 falls in the gap
    // between the two and 14:10 comes after both.
    for (const auto& [utc, open] : {std::pair{DateTime(2026, 3, 1, 12, 10), true},
                                    {DateTime(2026, 3, 1, 12, 45), false},
                                    {DateTime(2026, 3, 1, 13, 10), true},
                                    {DateTime(2026, 3, 1, 14, 10), false}}) {
        Calendar::SetUtcNow(utc);
        EXPECT_EQ(events.IsEventOpen(kKind), open) << utc.ToString();
    }
}

TEST_F(Events, APlayerBelowItsLevelsSeesThePopupButTakesNoPart) {
    EventMgr& events = Schedule({Window("20:00:00", "22:00:00", 10, 20)});
    EXPECT_EQ(events.GetDisplayTime_2(kKind), "LV. 10 ~ 20");
    // The two limits differ: level 5 is too low to take part but still sees the popup, while level
    // 21 is past the range and gets neither.
    for (const auto& [level, popup, open] : {std::tuple{5, true, false}, {10, true, true}, {21, false, false}}) {
        inven->SetPrincessLevel(level);
        EXPECT_EQ(events.IsShowEventPopup(kKind), popup) << level;
        EXPECT_EQ(events.IsEventOpen(kKind), open) << level;
    }
}

TEST_F(Events, TheDayChangeIsTheNextThreeOClockUtc) {
    // The change at 15:00 UTC stands at 16:00 on a clock one hour ahead.
    EXPECT_EQ(FormatList("{0}:{1}", GameDay::NextChangeOnTheClock()), "16:00");
    EXPECT_EQ(GameDay::TimeLeft().Hours(), 3);
    // Half a minute past the change, the count already runs to the next day's: 23:59:30 is left,
    // and the seconds are not shown.
    Calendar::SetUtcNow({2026, 3, 1, 15, 0, 30});
    EXPECT_EQ(Format("{0} {1}", GameDay::TimeLeft().Hours(), GameDay::TimeLeft().Minutes()), "23 59");
}

// Central Europe, whose clocks go forward on the morning of the 29th of March.
class SummerTime : public DataTest {
protected:
    SummerTime() { UseZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
    // An outer zone that was unset is unset again, not replaced by an empty one, which is why it
    // is held as an optional.
    ~SummerTime() override { UseZone(outerZone ? outerZone->c_str() : nullptr); }

    static void UseZone(const char* rule) {
        rule ? setenv("TZ", rule, 1) : unsetenv("TZ");
        tzset();
    }

    // Members are initialized before the constructor's body, so this reads TZ before UseZone
    // overwrites it.
    std::optional<std::string> outerZone = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(SummerTime, TheDayChangeIsGivenByTheClockAsItWillStandThen) {
    // The offset must be that of the coming change, not of the present moment. On 28 March at
    // 15:30 UTC the next change falls after the clocks go forward, so 15:00 UTC reads 17:00. On 24
    // October it falls after they go back, and reads 16:00.
    for (const auto& [utc, onTheClock, hoursLeft] : {std::tuple{DateTime(2026, 3, 28, 14, 30), "16:00", 0},
                                                     {DateTime(2026, 3, 28, 15, 30), "17:00", 23},
                                                     {DateTime(2026, 10, 24, 15, 30), "16:00", 23}}) {
        Calendar::SetUtcNow(utc);
        EXPECT_EQ(FormatList("{0}:{1}", GameDay::NextChangeOnTheClock()), onTheClock) << utc.ToString();
        EXPECT_EQ(GameDay::TimeLeft().Hours(), hoursLeft) << utc.ToString();
    }
}

TEST_F(Events, AnUnreadableTickCountsAsAbsent) {
    Preferences::SetString("KEY", "the other day");
    EXPECT_FALSE(Snooze::TimeSinceTick("KEY"));
}

TEST_F(Events, AGraphAnswerWithoutItsListHoldsNoFriends) {
    // An entry without an id is passed over and does not spoil the rest of the list.
    EXPECT_EQ(ReadFriendIds(R"({"data": [{"id": "7", "name": "Robin"}, {}]})"), std::vector<std::string>{"7"});
    for (const char* answer : {"", "{}", R"({"error": {"code": 190}})", R"({"data": 3})", "<html>"})
        EXPECT_TRUE(ReadFriendIds(answer).empty()) << answer;
}

} // namespace
} // namespace kv

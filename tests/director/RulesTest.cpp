/*
 * Checks three sets of rules without playing a battle: how amounts are shortened, which reward a
 * wave brings and what the next challenge try costs. The first two are plain functions run over
 * tables of cases. The tries depend on stored preferences and on the clock, so their fixture sets
 * the time zone and the time before each test.
 */
#include "data/DataTest.h"
#include "director/QvGameMaster.h"
#include "director/flow/ChallengeTries.h"
#include "director/lobby/StageNavigation.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"

namespace kv {
namespace {

TEST(NumberDisplay, ChoosesTheUnitBeforeItRounds) {
    // 999,999 is below a million, so it is shown in thousands and rounds up to 1000.0K, not 1.0M.
    // Negative amounts get no unit.
    const std::pair<int64_t, const char*> cases[] = {{999, "999"},
                                                     {1'000, "1.0K"},
                                                     {1'250, "1.3K"},
                                                     {999'999, "1000.0K"},
                                                     {1'500'000, "1.5M"},
                                                     {2'500'000'000, "2.5B"},
                                                     {1'000'000'000'000, "1.0T"},
                                                     {INT32_MAX, "2.1B"},
                                                     {INT64_MAX, "9223372.0T"},
                                                     {-2'500, "-2500"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(QvGameMaster::SetDigitWithScaling(value), shown);
}

TEST(WaveRewards, CycleThroughGoldGemsAndAKnight) {
    using enum StageNavigation::RewardType;
    // The cycle repeats every 15 waves. 0 counts as the end of a cycle, while negative waves and
    // those between the multiples of five bring nothing.
    const std::pair<int, StageNavigation::RewardType> cases[] = {{5, GOLD}, {10, GEM},   {15, BULLET}, {20, GOLD},
                                                                 {7, NONE}, {0, BULLET}, {-5, NONE}};
    for (const auto& [wave, type] : cases)
        EXPECT_EQ(StageNavigation::GetRewardType(wave), type) << "wave " << wave;
}

class ChallengeTriesTest : public DataTest {
protected:
    ChallengeTriesTest() {
        Start();
        Calendar::SetZone({});
        Calendar::SetUtcNow({2026, 3, 1, 10, 15, 30});
    }
};

TEST_F(ChallengeTriesTest, TheFirstIsFreeAndTheRestRiseToTheLimit) {
    EXPECT_EQ(ChallengeTries::PriceOfNext(), std::nullopt);
    // Each try adds 2 to the price until it stays at 10.
    for (const int price : {2, 4, 6, 8, 10, 10}) {
        ChallengeTries::Count();
        EXPECT_EQ(ChallengeTries::PriceOfNext(), price);
    }
}

TEST_F(ChallengeTriesTest, PeriodsFollowTheClockAndNotTheLastTry) {
    ChallengeTries::Count();
    // The period ends at the full minute, 30 seconds after 10:15:30. At 10:16:05 the next try is
    // free, though only 35 seconds have passed since the last.
    EXPECT_EQ(ChallengeTries::TimeToReset(60), TimeSpan::FromSeconds(30));
    Calendar::SetUtcNow({2026, 3, 1, 10, 15, 59});
    EXPECT_EQ(ChallengeTries::PriceOfNext(), 2);
    Calendar::SetUtcNow({2026, 3, 1, 10, 16, 5});
    EXPECT_EQ(ChallengeTries::PriceOfNext(), std::nullopt);
}

TEST_F(ChallengeTriesTest, AnUnreadablePlayTimeCountsAsNone) {
    ChallengeTries::Count();
    Preferences::SetString("_CHALLENGE_RECENT_PLAY_TIME", "last Tuesday");
    EXPECT_EQ(ChallengeTries::PriceOfNext(), std::nullopt);
}

} // namespace
} // namespace kv

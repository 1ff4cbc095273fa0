/*
 * Keeps a try count and the time of the last play in the preferences, and derives from them the
 * gem price of the next try.
 */
#include "director/flow/ChallengeTries.h"

#include "data/QvConfig.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"

namespace kv::ChallengeTries {

namespace {

constexpr std::string_view kTriesKey = "_CHALLENGE_TRY_NUMBER";
constexpr std::string_view kLastPlayKey = "_CHALLENGE_RECENT_PLAY_TIME";

// At least one second, because TimeIntoPeriod divides by the result.
TimeSpan Period(int seconds) {
    return TimeSpan::FromSeconds(std::max(seconds, 1));
}

TimeSpan TimeIntoPeriod(DateTime now, int periodSeconds) {
    return {now.TimeOfDay().ticks % Period(periodSeconds).ticks};
}

} // namespace

std::optional<int> PriceOfNext() {
    const QvConfig& config = *QvConfig::Static;
    const DateTime now = Calendar::Now();
    const std::optional<DateTime> lastPlay = DateTime::Parse(Preferences::GetString(kLastPlayKey));
    // A last play before the start of this period, or none that can be read, clears the count
    // before it is used below.
    if (!lastPlay || *lastPlay < now - TimeIntoPeriod(now, config.quickModeFreeChallengeResetPeriodSecond))
        Forget();

    const int paidTries = Preferences::GetInt(kTriesKey) - config.quickModeFreeChallengeTry;
    if (paidTries < 0)
        return std::nullopt;
    // With 3 free tries, a ratio of 10 and a limit of 50, the fourth try costs 10, the fifth 20,
    // and from the eighth on 50.
    return std::min(config.quickModeFreeChallengeTryIncreasGemRatio * (paidTries + 1),
                    config.quickModeFreeChallengeTryIncreasGemLimit);
}

void Count() {
    Preferences::SetInt(kTriesKey, Preferences::GetInt(kTriesKey) + 1);
    Preferences::SetString(kLastPlayKey, Calendar::Now().ToString());
}

void Forget() {
    Preferences::SetInt(kTriesKey, 0);
}

TimeSpan TimeToReset(int periodSeconds) {
    return Period(periodSeconds) - TimeIntoPeriod(Calendar::Now(), periodSeconds);
}

} // namespace kv::ChallengeTries

#include "live/GameDay.h"

#include "engine/time/Calendar.h"

namespace kv::GameDay {

DateTime NextChange() {
    const DateTime now = Calendar::UtcNow();
    const DateTime today = now.Date() + TimeSpan::FromHours(15);
    return now < today ? today : today + TimeSpan::FromDays(1);
}

TimeSpan TimeLeft() {
    return NextChange() - Calendar::UtcNow();
}

// The coming instant is converted, and no fixed one, because the zone's offset changes with summer time.
std::vector<FormatArg> NextChangeOnTheClock() {
    const DateTime local = Calendar::ToLocal(NextChange());
    return {local.ToString("HH"), local.ToString("mm")};
}

} // namespace kv::GameDay

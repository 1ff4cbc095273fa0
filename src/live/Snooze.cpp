/*
 * Saves the moment of a tick as text and gives back its age, so that the caller decides how long a
 * tick lasts.
 */
#include "live/Snooze.h"

#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"

namespace kv::Snooze {

void Set(std::string_view key, bool ticked) {
    // Ticking again replaces the old time, so the age starts over.
    if (ticked)
        Preferences::SetString(key, Calendar::Now().ToString());
    else
        Preferences::Delete(key);
    Preferences::Flush();
}

std::optional<TimeSpan> TimeSinceTick(std::string_view key) {
    const std::optional<DateTime> tick = DateTime::Parse(Preferences::GetString(key));
    return tick ? std::optional(Calendar::Now() - *tick) : std::nullopt;
}

} // namespace kv::Snooze

#pragma once

#include "engine/time/DateTime.h"

#include <string>

// The device's date, time and zone. They are the system's until a test or a playtest sets them for its run.
namespace kv::Calendar {

DateTime UtcNow();
DateTime Now();   // local
DateTime Today(); // the last local midnight

DateTime ToLocal(DateTime utc);
std::string ZoneName(); // "UTC+01:00"

// From here on the clock advances with the engine's real time, not with the system's.
void SetUtcNow(DateTime utc);
void SetZone(TimeSpan aheadOfUtc);

} // namespace kv::Calendar

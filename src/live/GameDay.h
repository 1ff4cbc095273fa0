#pragma once

#include "engine/text/Format.h"

// The game's day changes at 15:00 UTC, which is midnight where the server stands.
namespace kv::GameDay {

DateTime NextChange(); // in UTC
TimeSpan TimeLeft();
std::vector<FormatArg> NextChangeOnTheClock(); // hours and minutes in local time, two digits each

} // namespace kv::GameDay

#pragma once

#include "engine/time/DateTime.h"

#include <string>

// How the game writes a moment and a stretch of time for the player. Each language has one way, kept in the string
// table, so that every screen that shows a date writes it alike. The times are given on the device's clock.
namespace kv::Dates {

std::string Moment(DateTime local); // its month, day, hour and minute
std::string Range(DateTime start, DateTime end);

} // namespace kv::Dates

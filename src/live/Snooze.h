#pragma once

#include "engine/time/DateTime.h"

// A popup's "not again today" box: the time of the tick is kept under a preference key.
namespace kv::Snooze {

void Set(std::string_view key, bool ticked);

// Negative for a tick in the future. None when there is no tick, or its text cannot be read.
std::optional<TimeSpan> TimeSinceTick(std::string_view key);

} // namespace kv::Snooze

#pragma once

#include "engine/time/DateTime.h"

// The challenge tries of the present reset period, kept on the device. Periods follow each other from local midnight.
namespace kv::ChallengeTries {

// In gems; none while a free try is left. It first forgets the tries of an earlier period.
std::optional<int> PriceOfNext();

void Count();
void Forget();

TimeSpan TimeToReset(int periodSeconds);

} // namespace kv::ChallengeTries

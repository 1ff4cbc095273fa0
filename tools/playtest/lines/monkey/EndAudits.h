#pragma once

#include "playtest/Session.h"

namespace kv::playtest::monkey {

// The checks of a monkey's whole run, over all its launches, once it has made its way to the lobby: each audit of
// what the run as a whole may not have done comes here.
void AuditRunEnd(Session& session);

} // namespace kv::playtest::monkey

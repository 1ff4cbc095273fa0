#pragma once

#include "playtest/Session.h"

namespace kv::playtest {

// Scrolls to what `tap NAME` means, lets it come to rest and touches it. Answers what prevented that, if anything.
std::optional<std::string> TapWhenReady(Session& session, const std::string& name, int times = 1);

} // namespace kv::playtest

#pragma once

#include "playtest/Session.h"

namespace kv::backend {
class LocalServer;
}

// What the rooms of a monkey's run share: the session's memory, which outlives the launches, and the server whose
// records the run reads.
namespace kv::playtest::monkey {

// The in-process server. The monkey reads its records to check the game, so it cannot run against a server elsewhere:
// it says so before its first action, and here.
backend::LocalServer& LocalServerOf(Session& session);

bool IsLoggedIn();

// What the session remembers under that name, or nothing.
std::string Memo(const Session& session, const std::string& name);

// What a run reached, as its summary counts it: kept in the session's memory, so that it outlives the launches.
inline constexpr std::string_view kReached = "reached ";
int Reached(const Session& session, const std::string& what);
void AddReached(Session& session, const std::string& what, int count = 1);

// The moments at which the run compared what the game and the server hold (see IsSettled).
inline constexpr std::string_view kQuietMoments = "quiet moments";

} // namespace kv::playtest::monkey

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
// Fails on a count that fits none of the forms that `reached:` reads, so that each count can be read.
void AddReached(Session& session, const std::string& what, int count = 1);
// Whether a count, written with "_" for a space, fits one of the forms of a run's counts, and those forms.
bool IsCounted(std::string_view written);
std::string CountForms();

// The moments at which the run compared what the game and the server hold (see IsSettled).
inline constexpr std::string_view kQuietMoments = "quiet moments";

} // namespace kv::playtest::monkey

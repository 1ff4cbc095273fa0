#pragma once

#include "backend/LocalServer.h"
#include "playtest/Session.h"

// What a monkey's run reached, counted as it goes and summed up at its end.
namespace kv::playtest::monkey {

// A new line of script is a new run, which may begin on another account: what an earlier one reached is not its.
void ForgetReached(Session& session);

// The screen a player would say the game was on.
std::string ScreenName();

// What the game shows of its progress, as it happens: the waves that its account clears, the bosses it meets and
// beats, and the challenges it begins. Answers whether a battle has begun since the last look.
class Progress {
public:
    bool Observe(Session& session);

private:
    bool wasInBattle = false;
};

// Adds what the server of this launch was asked for to what the run has reached, and what its applied requests
// carried to what the run has credited.
void CountTraffic(Session& session);

// What the applied requests of an account carried in their rows over the run, by the request's name in the traffic.
backend::Traffic::Credit Credited(const Session& session, const std::string& request, int64_t account);

void PrintReached(const Session& session);

} // namespace kv::playtest::monkey

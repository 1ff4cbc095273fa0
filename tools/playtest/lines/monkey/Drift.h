#pragma once

#include "playtest/Session.h"

#include <optional>

// The monkey's watch on what the game and the server hold, at the quiet moments of its run.
namespace kv::playtest::monkey {

class DriftWatch {
public:
    explicit DriftWatch(Session& session) : session(session) {}

    // At quiet moments, the game and the server agree, or come to agree in the time that `ledger` gives them. That
    // time runs on over the busy stretches between quiet moments, until one of them finds no difference: a battle
    // soon earns again, and would otherwise hide a difference that stays. The wait, without a touch, comes only when
    // they differ; a kill would wipe the difference before anything saw it.
    void Watch();

    // What the game holds at a quiet moment and the server does not is lost to the kill: nothing is left to bring it.
    // So is a difference that an earlier quiet moment saw, if a kill in a busy stretch finds its entry differing still
    // while the server's side of it has not moved, and nothing is on its way that might carry it. The game's side may
    // have moved with the play of a battle, which the stage report would carry, and not the difference.
    void CheckNothingLostToKill();

private:
    Session& session;
    // When the quiet moments began to find a difference, since the last one that found none, and on which account.
    std::optional<double> driftSince;
    uint32_t driftAccount = 0;
    std::string driftSeen; // the differences that the last of them found, as `ledger` words them
};

} // namespace kv::playtest::monkey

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
    // they differ; a kill would wipe the difference before anything saw it. A kill comes only as an action, after a
    // watch: by then the watch has failed, seen the two agree, or seen the game turn busy by itself, with something
    // on its way or to report that may yet carry the difference. So the kill needs no look of its own.
    void Watch();

private:
    Session& session;
    // When the quiet moments began to find a difference, since the last one that found none, and on which account.
    std::optional<double> driftSince;
    uint32_t driftAccount = 0;
};

} // namespace kv::playtest::monkey

#pragma once

#include "playtest/Session.h"

namespace kv::playtest {

struct Script {
    // Plays each launch of the game in a process of its own. Returns the program's exit status.
    int Play(Session::Options options) const;

    std::string name;
    std::vector<std::string> lines;
    std::string opening; // played before the first line, as though the script began with it
};

} // namespace kv::playtest

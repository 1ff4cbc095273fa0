#pragma once

#include "playtest/Session.h"

#include <chrono>

namespace kv::bench {

// One thing to measure. Each file of figures/ declares its own in a `Figures` table.
struct Figure {
    std::string_view name;
    std::string_view meaning;
    // Gets a game on a fresh profile, in a process of its own, as the preparation left it.
    double (*measure)(playtest::Session&);
    // Lines of playtest that bring the game to where `measure` wants it. They may relaunch.
    std::vector<std::string> preparation;
};

struct Figures {
    Figures(std::initializer_list<Figure> figures);

    static std::map<std::string, Figure>& All();
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start);

template <class Work>
double MillisecondsOf(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return SecondsSince(start) * 1000;
}

// A frame as a player gets it: the logic, and then the finished picture.
void PlayAndDraw(playtest::Session& session, float seconds = playtest::Session::kFrame);

// The line for an account that has bought everything: six cannons, every hero, and 75 knights of every kind.
std::string VeteranAccount(int wave);

} // namespace kv::bench

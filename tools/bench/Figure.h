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

template <class Work>
double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace kv::bench

#include "bench/Figure.h"
#include "playtest/Probe.h"

namespace kv::bench {
namespace {

constexpr double kLongestStartSeconds = 60;

bool IsLobbyUp(playtest::Session& session) {
    return Scene::Name() == "S2_Play" && playtest::Probes::Read(session, "QvSceneManager.onFading") == "false";
}

// Unlike the other figures this one runs on the machine's clock, so the screens' fixed waits take their time.
double SecondsToLobby(playtest::Session& session) {
    for (Clock::time_point frameStart = Clock::now(); !IsLobbyUp(session);) {
        if (SecondsSince(session.LaunchedAt()) > kLongestStartSeconds)
            playtest::Fail("the lobby never came up");
        PlayAndDraw(session, float(SecondsSince(std::exchange(frameStart, Clock::now()))));
    }
    return SecondsSince(session.LaunchedAt());
}

const Figures figures{
    {"start_s", "from a first launch until the lobby has faded in and takes presses", SecondsToLobby},
};

} // namespace
} // namespace kv::bench

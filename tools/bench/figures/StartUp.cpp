#include "bench/Figure.h"
#include "engine/render/Renderer.h"

namespace kv::bench {
namespace {

constexpr float kLongestStartSeconds = 60;

double SecondsToPlayScene(playtest::Session& session) {
    const auto start = [&] {
        if (!session.WaitUntil([] { return Scene::Name() == "S2_Play"; }, kLongestStartSeconds))
            playtest::Fail("the play scene never came up");
        session.GetRenderer().DrawOffscreen();
    };
    return MillisecondsOf(start) / 1000;
}

const Figures figures{
    {"start_s", "work from boot to the first picture of the play scene, without the screens' own waits",
     SecondsToPlayScene},
};

} // namespace
} // namespace kv::bench

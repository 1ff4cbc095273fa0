#include "bench/Figure.h"
#include "engine/render/Renderer.h"

#include <sys/resource.h>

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

double PeakMegabytes(playtest::Session& session) {
    session.GetRenderer().DrawOffscreen();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

const Figures figures{
    {"rss_mb",
     "peak resident memory once the play scene has been drawn",
     PeakMegabytes,
     {"until scene == S2_Play", "wait 3"}},
    {"start_s", "work from boot to the first picture of the play scene, without the screens' own waits",
     SecondsToPlayScene},
};

} // namespace
} // namespace kv::bench

/*
 * Plays a hundred waves for the memory figures and ten late ones for the speed figure. PlayWaves
 * goes from the lobby into battle for each wave and returns to the title after every fifth;
 * Megabytes reads the process's memory from the kernel. The peak is read once at the end, the
 * growth as the difference between half-way and the end.
 */
#include "bench/Figure.h"
#include "framework/JxEventListener.h"

#include <fstream>

namespace kv::bench {
namespace {

using playtest::Session;

constexpr int kWaves = 100, kReloads = 20;
// Of the frames played: drawing four times as often brings in no more, and drawing every frame would take an hour.
constexpr int kFramesPerDrawing = 120;
constexpr int kTimedFirstWave = 90, kTimedWaves = 10;

// A line of the kernel's account of this process.
double Megabytes(std::string_view label) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        // The value follows its label in kB: 204800 gives 200.
        if (word == label && status >> kilobytes)
            return kilobytes / 1024;
    }
    playtest::Fail("the system does not tell its {}", label);
}

void PlayWaves(Session& session, int first, int last) {
    session.DrawEvery(kFramesPerDrawing);
    for (int wave = first; wave <= last; ++wave) {
        session.Run("tap Lobby:ON_CLICK_CONTINUE");
        session.Run("battle");
        session.Run("aim 40");
        session.Wait(2);
        session.Run(fmt::format("autoplay {}", wave));
        // 100 / 20 = 5, so waves 5, 10 and so on reload the scenes, ten times in each half of the
        // run.
        if (wave % (kWaves / kReloads) == 0) {
            JxEventListener::Broadcast("EVENT_GO_BACK_TO_TITLE");
            session.Run("scene S1_LOAD");
            session.Run("lobby");
        }
    }
}

double PeakMegabytes(Session& session) {
    PlayWaves(session, 1, kWaves);
    return Megabytes("VmHWM:");
}

// By half-way every theme has been seen.
double GrowthMegabytes(Session& session) {
    PlayWaves(session, 1, kWaves / 2);
    const double halfWay = Megabytes("VmRSS:");
    PlayWaves(session, kWaves / 2 + 1, kWaves);
    // Resident memory can also shrink, so the result may be negative.
    return Megabytes("VmRSS:") - halfWay;
}

double RealtimeRatio(Session& session) {
    const double start = Time::PreciseReal();
    const double milliseconds =
        MillisecondsOf([&] { session.Run(fmt::format("autoplay {}", kTimedFirstWave + kTimedWaves)); });
    // Seconds played over time taken: 60 seconds in 2000 ms give 60 * 1000 / 2000 = 30.
    return (Time::PreciseReal() - start) * 1000 / milliseconds;
}

const Figures figures{
    {"rss_mb", "peak resident memory over 100 waves and 20 scene reloads", PeakMegabytes, {VeteranAccount(0), "lobby"}},
    {"rss_growth_mb", "what the second half of those adds", GrowthMegabytes, {VeteranAccount(0), "lobby"}},
    {"realtime_ratio",
     "how many times as fast as real time playtest plays ten late waves with a full army",
     RealtimeRatio,
     {VeteranAccount(kTimedFirstWave), "lobby"}},
};

} // namespace
} // namespace kv::bench

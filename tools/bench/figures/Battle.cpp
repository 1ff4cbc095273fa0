// The busiest battle: a full grid of mixed blocks under a volley of every kind of knight and hero, with six cannons
// firing. The volley is shut in before the first row, where each knight hits a block several times a second.

#include "bench/Figure.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace kv::bench {
namespace {

using playtest::Session;

constexpr int kKnights = 75, kMostKnights = 300;
constexpr int kVolcanoWave = 92;
constexpr int kLogicFrames = 1200, kDrawnFrames = 400;
constexpr float kSwayDegrees = 2, kSwayRadiansPerFrame = 0.05f;

std::vector<std::string> Crowd(int knights) {
    return {VeteranAccount(kVolcanoWave), "lobby", "tap ON_CLICK_CONTINUE", "battle", fmt::format("crowd {}", knights)};
}

double Percentile(int percent, int samples, const std::function<double()>& sample) {
    std::vector<double> values(size_t(samples), 0);
    std::ranges::generate(values, sample);
    std::ranges::sort(values);
    return values[(values.size() - 1) * size_t(percent) / 100];
}

template <int kPercent>
double LogicMilliseconds(Session& session) {
    return Percentile(kPercent, kLogicFrames, [&] { return MillisecondsOf([&] { session.Frame(); }); });
}

double FrameMilliseconds(Session& session) {
    return Percentile(50, kDrawnFrames, [&] { return MillisecondsOf([&] { PlayAndDraw(session); }); });
}

// The camera turns a little every frame, after the game has placed it, so that the scenery cannot be kept.
double SwayingFrameMilliseconds(Session& session) {
    int frame = 0;
    return Percentile(50, kDrawnFrames, [&] {
        return MillisecondsOf([&] {
            session.Frame();
            Node& camera = *Camera::Main()->node;
            const float degrees = kSwayDegrees * std::sin(float(frame++) * kSwayRadiansPerFrame);
            camera.SetLocalRotation(camera.LocalRotation() * AngleAxis(degrees, kUp));
            session.GetRenderer().DrawOffscreen();
        });
    });
}

double MostDrawCalls(Session& session) {
    return Percentile(100, kDrawnFrames, [&] {
        PlayAndDraw(session);
        return session.GetRenderer().LastFrame().drawCalls;
    });
}

const Figures figures{
    {"frame_ms", "the median frame, logic and drawing at 720x1280, with 75 knights, a full grid and six cannons",
     FrameMilliseconds, Crowd(kKnights)},
    {"swaying_frame_ms", "the same while the camera sways", SwayingFrameMilliseconds, Crowd(kKnights)},
    {"draw_calls", "the most that any of those frames takes", MostDrawCalls, Crowd(kKnights)},
    {"logic_ms", "the median of their logic and physics alone", LogicMilliseconds<50>, Crowd(kKnights)},
    {"logic_p99_ms", "its 99th percentile", LogicMilliseconds<99>, Crowd(kKnights)},
    {"logic_300_ms", "its median with 300 knights", LogicMilliseconds<50>, Crowd(kMostKnights)},
};

} // namespace
} // namespace kv::bench

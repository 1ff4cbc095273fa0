/*
 * Averages the frame rate over spans of updateInterval seconds and writes it coloured by how low
 * it is, while a second component just hides its node at the start.
 */
#include "framework/motion/JxHUDFPS.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace kv {

COMPONENT(JxHUDFPS, FIELD(updateInterval))
COMPONENT(FPSCtrl)

namespace {

constexpr float kPoorBelow = 10;
constexpr float kSmoothFrom = 30;

} // namespace

void JxHUDFPS::OnStart() {
    fpsText = node->Get<Text>();
    if (!fpsText) {
        Log::Warning("{} needs a text to write into", Describe());
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
    lastFrameAt = Time::PreciseReal();
}

void JxHUDFPS::OnFrame() {
    // By the real clock, since the engine's frame time is capped and would never show a rate below 10.
    const auto seconds = float(Time::PreciseReal() - std::exchange(lastFrameAt, Time::PreciseReal()));
    // Two equal clock readings would divide by zero below, so such a frame is not counted.
    if (seconds <= 0)
        return;
    timeleft -= seconds;
    // This averages rates, not times: frames of 0.1 s and 0.025 s give (10 + 40) / 2 = 25, though
    // two frames in 0.125 s make 16.
    accum += 1 / seconds;
    ++frames;
    if (timeleft > 0)
        return;

    const float average = accum / float(frames);
    fpsText->SetText(Format("{0:F2} FPS", average));
    fpsText->color = average < kPoorBelow ? Color::Red : average < kSmoothFrom ? Color::Yellow : Color::White;
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void FPSCtrl::OnStart() {
    node->Hide();
}

} // namespace kv

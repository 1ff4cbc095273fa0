/*
 * Advances the clocks frame by frame and deals game time out in fixed physics steps. BeginFrame
 * adds to `unstepped`, then BeginStep takes kStep off it per call until it returns false. That
 * last call also makes Delta report the frame's time again.
 */
#include "engine/time/Time.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace kv::Time {
namespace {

struct Clocks {
    double now = 0;
    double real = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inStep = false;
};

Clocks& clocks() {
    return Engine::Get<Clocks>();
}

} // namespace

float Delta() {
    return clocks().inStep ? kStep : clocks().delta;
}

float UnscaledDelta() {
    return clocks().unscaledDelta;
}

float Real() {
    return float(clocks().real);
}

double PreciseNow() {
    return clocks().now;
}

double PreciseReal() {
    return clocks().real;
}

int64_t FrameCount() {
    return clocks().frame;
}

float Scale() {
    return clocks().scale;
}

void SetScale(float scale) {
    clocks().scale = std::max(0.0f, scale);
}

float StepFraction() {
    // More than a step can be left over when the scale is 0, as BeginStep then takes none.
    return std::min(1.0f, float(clocks().unstepped / kStep));
}

void SkipReal(double seconds) {
    clocks().real += seconds;
}

void BeginFrame(float seconds, bool gameIsHeld) {
    Clocks& c = clocks();
    ++c.frame;
    // Real time gets the whole frame before the cap: at scale 1, 0.25 seconds add 0.25 here but
    // 0.1 to game time.
    c.real += seconds;
    c.unscaledDelta = std::min(seconds, kLongestFrame);
    c.delta = gameIsHeld ? 0 : c.unscaledDelta * c.scale;
    c.now += c.delta;
    c.unstepped += c.delta;
}

bool BeginStep() {
    Clocks& c = clocks();
    // With 0.05 seconds waiting, two steps run and about 0.01 stays for later frames.
    c.inStep = c.scale > 0 && c.unstepped >= kStep;
    if (c.inStep)
        c.unstepped -= kStep;
    return c.inStep;
}

} // namespace kv::Time

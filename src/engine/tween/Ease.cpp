/*
 * Shapes progress for animations: LoopedProgress folds a number of runs into 0..1, and Eased bends
 * such a progress along a curve.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace kv {
namespace {

// A fall and three ever lower hops, all arcs of one parabola.
float Bounce(float t) {
    constexpr float kSpan = 2.75f;
    struct Arc {
        float end, peak, height;
    };
    // Each arc is (x - peak)² + height, with `height` its lowest value. The heights make
    // neighbours meet at 1: at x = 2, both 0.5² + 0.75 and 0.25² + 0.9375 are 1.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    const float x = t * kSpan;
    for (const Arc& arc : kArcs) {
        if (x < arc.end)
            return (x - arc.peak) * (x - arc.peak) + arc.height;
    }
    return 1;
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

// Negative until t is about 0.63, which is the backing up.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

} // namespace

float Eased(Ease ease, float t) {
    // Some formulas miss their ends, as Elastic gives about 1.0005 at 1, so the ends are settled
    // here. Step gets its jump to 1 here too.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    // 1 - f(left) turns a curve round, so a slow start becomes a slow end.
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return 1 - std::cos(t * kPi / 2);
    case Ease::Out: return std::sin(t * kPi / 2);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::BounceIn: return Bounce(t);
    case Ease::BounceOut:
    case Ease::InBounce: return 1 - Bounce(left);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::OutQuart: return 1 - left * left * left * left;
    case Ease::InExpo: return std::exp2(-10 * left);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(left);
    case Ease::Step: return 0;
    }
    return t;
}

float LoopedProgress(LoopStyle style, float runs) {
    if (style == LoopStyle::Once)
        return Clamp01(runs);
    if (style == LoopStyle::Loop)
        return runs - std::floor(runs);
    // Rises on even runs and falls on odd ones: 0.25 gives 0.25, 1.25 gives 0.75 and 2 gives 0.
    return 1 - std::abs(runs - 2 * std::floor(runs / 2) - 1);
}

} // namespace kv

#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// Of the way back to full volume, per sample: about a tenth of a second in all.
constexpr float kRecovery = 0.0003f;

} // namespace

void Limiter::Apply(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        gain += (1 - gain) * kRecovery;
        if (peak * gain > kCeiling)
            gain = kCeiling / peak;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

} // namespace kv

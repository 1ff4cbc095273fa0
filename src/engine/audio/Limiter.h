#pragma once

#include <span>

namespace kv {

// Turns the mix down for a moment whenever many sounds at once would make it clip.
class Limiter {
public:
    static constexpr float kCeiling = 0.9f;

    // Takes interleaved stereo.
    void Apply(std::span<float> samples);

private:
    float gain = 1;
};

} // namespace kv

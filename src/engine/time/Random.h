#pragma once

#include <cstdint>

// The run's random numbers: the same seed gives the same sequence on every machine. Not for secrets.
namespace kv::Random {

void Seed(uint64_t seed);

int32_t Range(int32_t min, int32_t max); // from min up to, but not including, max; min for an empty range
float Range(float min, float max);       // from min to max
float Fraction();                        // from 0 up to 1

// A sequence of its own, for what only decorates: drawing from it changes no outcome of the game.
class Sequence {
public:
    explicit Sequence(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    float Fraction() { return float(Next() >> 40) / float(1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Fraction(); }

private:
    uint64_t state;
};

} // namespace kv::Random

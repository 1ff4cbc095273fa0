/*
 * Draws the run's numbers from one Sequence kept in the engine, so a draw through any function
 * here shifts what the others give next.
 */
#include "engine/time/Random.h"

#include "engine/core/Runtime.h"

namespace kv::Random {

// SplitMix64.
uint64_t Sequence::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

void Seed(uint64_t seed) {
    Engine::Get<Sequence>() = Sequence(seed);
}

int32_t Range(int32_t min, int32_t max) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (max <= min)
        return min;
    // The widest range has 4,294,967,295 values, too many for an int32_t difference.
    const auto count = uint64_t(int64_t(max) - min);
    return int32_t(min + int64_t(Engine::Get<Sequence>().Next() % count));
}

float Range(float min, float max) {
    return Engine::Get<Sequence>().Range(min, max);
}

float Fraction() {
    return Engine::Get<Sequence>().Fraction();
}

} // namespace kv::Random

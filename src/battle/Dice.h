#pragma once

#include "engine/Engine.h"

// The battle's random draws.
namespace kv::Dice {

inline int32_t Below(int32_t sides) {
    return Random::Range(0, INT32_MAX) % sides;
}

inline bool Chance(int32_t percent) {
    return Below(100) < percent;
}

template <class List>
size_t IndexIn(const List& list) {
    return size_t(Random::Range(0, int32_t(list.size())));
}

// Removes one entry, and returns it.
template <class T>
T TakeFrom(std::vector<T>& list) {
    const auto drawn = list.begin() + ptrdiff_t(IndexIn(list));
    const T value = *drawn;
    list.erase(drawn);
    return value;
}

// Each coordinate from -reach to reach.
inline Vec3 InCube(float reach) {
    return {Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach)};
}

inline Vec3 InSphere(float radius) {
    Vec3 point = InCube(1);
    while (SqrLength(point) > 1)
        point = InCube(1);
    return point * radius;
}

} // namespace kv::Dice

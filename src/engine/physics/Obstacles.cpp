/*
 * Finds the obstacles near an area by bit masks instead of testing each one's bounds. Add gives an
 * obstacle one bit in a group of 64 and marks the strips where it starts and ends on x and z,
 * FinishIndex spreads those marks along the axes, and Find intersects them. Height is ignored.
 */
#include "engine/physics/Obstacles.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>

namespace kv::Physics {

void Obstacles::Clear() {
    list.clear();
    groups.clear();
}

void Obstacles::Add(const Obstacle& obstacle) {
    const size_t place = list.size() % kGroupSize;
    if (place == 0)
        groups.emplace_back();
    const Bounds bounds = obstacle.shape.GetBounds();
    groups.back().x.Mark(bounds.min.x, bounds.max.x, uint64_t(1) << place);
    groups.back().z.Mark(bounds.min.z, bounds.max.z, uint64_t(1) << place);
    list.push_back(obstacle);
}

void Obstacles::FinishIndex() {
    for (Group& group : groups) {
        group.x.Spread();
        group.z.Spread();
    }
}

void Obstacles::Find(const Bounds& area, uint32_t layerMask, std::vector<const Obstacle*>& found) const {
    found.clear();
    for (size_t i = 0; i < groups.size(); ++i) {
        uint64_t bits = groups[i].x.Between(area.min.x, area.max.x) & groups[i].z.Between(area.min.z, area.max.z);
        for (; bits != 0; bits &= bits - 1) {
            const Obstacle& obstacle = list[i * kGroupSize + size_t(std::countr_zero(bits))];
            if (obstacle.layerBit & layerMask)
                found.push_back(&obstacle);
        }
    }
}

void Obstacles::Axis::Mark(float from, float to, uint64_t bit) {
    begun[StripOf(from)] |= bit;
    unended[StripOf(to)] |= bit;
}

// An obstacle from 2 to 5 begins in strip 66 and ends in strip 69, so its bit fills begun from 66
// up and unended up to 69; a search from 4 to 8 reads begun[72] and unended[68] and finds it.
void Obstacles::Axis::Spread() {
    std::partial_sum(begun.begin(), begun.end(), begun.begin(), std::bit_or());
    std::partial_sum(unended.rbegin(), unended.rend(), unended.rbegin(), std::bit_or());
}

// The order of the arguments also sends NaN to strip 0.
size_t Obstacles::StripOf(float coordinate) {
    return size_t(int(std::min(std::max(0.0f, coordinate + float(kStrips) / 2), float(kStrips - 1))));
}

} // namespace kv::Physics

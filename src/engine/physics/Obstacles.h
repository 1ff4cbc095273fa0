#pragma once

#include "engine/physics/Shape.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kv::Physics {

// Something that a ball may meet during a step.
struct Obstacle {
    Shape shape;
    uint32_t layerBit = 1;
    uint64_t id = 0; // the same from step to step
    bool solid = true;
    bool fixed = false; // a wall: nothing is ever pushed out through it
};

// A step's obstacles, indexed by where they stand on the ground.
class Obstacles {
public:
    void Clear();
    void Add(const Obstacle& obstacle);
    void FinishIndex(); // between the last Add and the first Find

    std::span<const Obstacle> All() const { return list; }

    // Those on the given layers that may reach into the area, seen from above, in the order they were added.
    void Find(const Bounds& area, uint32_t layerMask, std::vector<const Obstacle*>& found) const;

private:
    // Strips one unit wide, centred on the origin. The outermost ones have no end.
    static constexpr size_t kStrips = 128;
    static constexpr size_t kGroupSize = 64;

    // For each strip of an axis, a bit for each obstacle that has begun by then, and for each that has not yet ended.
    struct Axis {
        void Mark(float from, float to, uint64_t bit);
        void Spread();
        uint64_t Between(float from, float to) const { return begun[StripOf(to)] & unended[StripOf(from)]; }

        std::array<uint64_t, kStrips> begun{}, unended{};
    };

    struct Group {
        Axis x, z;
    };

    static size_t StripOf(float coordinate);

    std::vector<Obstacle> list;
    std::vector<Group> groups;
};

} // namespace kv::Physics

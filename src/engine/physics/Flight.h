#pragma once

#include "engine/physics/Shape.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kv::Physics {

// Something that a ball may meet during a step.
struct Obstacle {
    Bounds bounds;
    uint32_t layerBit = 1;
    uint64_t id = 0; // the same from step to step
    bool solid = true;
    bool fixed = false; // a wall: nothing is ever pushed out through it
    Shape shape;
};

struct Ball {
    Vec3 position = kZero;
    Vec3 velocity = kZero;
    float radius = 0;
    float bounciness = 1;
    uint32_t layerMask = ~0u; // the layers that it meets
    bool solid = true;
    bool level = false;             // keeps its height
    std::vector<uint64_t> touching; // the obstacles that it rests on or is inside of
};

struct Touch {
    const Obstacle* obstacle = nullptr;
    bool begins = true;
    bool solid = true; // false when the ball passes through
    Vec3 point = kZero;
    Vec3 normal = kUp;     // from the obstacle to the ball
    Vec3 velocity = kZero; // of the ball, before the bounce
};

// Moves balls among obstacles that stand still, by sweeping them from one bounce to the next.
class Flight {
public:
    // Returns what the ball touched, in order. The list lasts until the next call.
    std::span<const Touch> Advance(Ball& ball, float seconds, std::span<const Obstacle> obstacles);

private:
    void GatherNearby(const Ball& ball, float travel, std::span<const Obstacle> obstacles);
    void ForgetLeft(Ball& ball, bool solidOnly) const;
    bool PushOut(Ball& ball, std::span<const Obstacle> obstacles);
    void PassThrough(Ball& ball, const Ray& path, float length);
    void Bounce(Ball& ball);
    void Report(Ball& ball, const Obstacle& obstacle, const Vec3& position);

    std::vector<const Obstacle*> nearby;
    std::vector<Touch> touches;
};

} // namespace kv::Physics

#pragma once

#include "engine/physics/Memory.h"
#include "engine/physics/Obstacles.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kv::Physics {

struct Ball {
    Vec3 position = kZero;
    Vec3 velocity = kZero;
    float radius = 0;
    float bounciness = 1;
    uint32_t layerMask = ~0u; // the layers that it meets
    bool solid = true;
    bool level = false; // keeps its height
    Memory* memory = nullptr;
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
    std::span<const Touch> Advance(Ball& ball, float seconds, const Obstacles& obstacles);

private:
    void LookAhead(const Ball& ball, float seconds, const Obstacles& obstacles);
    void ForgetLeft(const Ball& ball, std::vector<uint64_t>& ids) const;
    bool PushOut(Ball& ball, std::span<const Obstacle> obstacles);
    std::optional<float> FirstStop(const Ball& ball, const Ray& path, float length) const;
    void PassThrough(const Ball& ball, const Ray& path, float length);
    void Bounce(Ball& ball);
    void ReportRest(const Ball& ball);
    void Report(const Ball& ball, const Obstacle& obstacle, const Vec3& position, const Nearness& near);

    std::vector<const Obstacle*> nearby;
    std::vector<Touch> touches;
};

} // namespace kv::Physics

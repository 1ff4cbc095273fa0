#include "engine/physics/Flight.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv::Physics {
namespace {

// A gap this narrow counts as a touch, which is how a ball at a seam hits the blocks on both sides of it.
constexpr float kTouchGap = 0.02f;
// An overlap this shallow is rounding, and is left alone.
constexpr float kTolerance = 1e-3f;
constexpr int kMaxBounces = 12;
constexpr float kNoWay = std::numeric_limits<float>::infinity();

bool Meets(const Ball& ball, const Obstacle& obstacle) {
    return (ball.layerMask & obstacle.layerBit) != 0;
}

bool Stops(const Ball& ball, const Obstacle& obstacle) {
    return ball.solid && obstacle.solid;
}

float Gap(const Ball& ball, const Obstacle& obstacle, const Vec3& position) {
    return obstacle.shape.Near(position).distance - ball.radius;
}

bool Overlaps(const Ball& ball, const Obstacle& obstacle, const Vec3& position) {
    return Meets(ball, obstacle) && Stops(ball, obstacle) && Gap(ball, obstacle, position) < -kTolerance;
}

const Obstacle* FirstOverlap(const Ball& ball, const Vec3& position, std::span<const Obstacle> obstacles) {
    const auto found = std::ranges::find_if(obstacles, [&](const Obstacle& o) { return Overlaps(ball, o, position); });
    return found == obstacles.end() ? nullptr : &*found;
}

Vec3 Allowed(const Ball& ball, const Vec3& direction) {
    return ball.level && direction.y != 0 ? Normalized({direction.x, 0, direction.z}) : direction;
}

// How far the ball has to go along a ray to be clear of everything, crossing blocks but no wall.
float WayOut(const Ball& ball, const Ray& ray, std::span<const Obstacle> obstacles) {
    float distance = 0;
    while (const Obstacle* obstacle = FirstOverlap(ball, ray.At(distance), obstacles)) {
        if (obstacle->fixed && Dot(obstacle->shape.Near(ray.At(distance)).normal, ray.direction) <= 0)
            return kNoWay;
        distance = std::max(obstacle->shape.ExitDistance(ray, ball.radius), distance + kTolerance);
    }
    return distance;
}

// Straight out of the overlap if there is room. Inside a row of blocks that only leads into the next one, so the ball
// then takes the shortest way out along the ground.
Vec3 NearestFreePlace(const Ball& ball, const Obstacle& overlap, std::span<const Obstacle> obstacles) {
    const Nearness near = overlap.shape.Near(ball.position);
    const Vec3 straightOut = ball.position + Allowed(ball, near.normal) * (ball.radius - near.distance);
    if (!FirstOverlap(ball, straightOut, obstacles))
        return straightOut;

    Vec3 best = ball.position;
    float shortest = kNoWay;
    for (const Vec3& direction : {-kForward, kForward, kRight, -kRight}) {
        const Ray ray{ball.position, direction};
        if (const float distance = WayOut(ball, ray, obstacles); distance < shortest) {
            shortest = distance;
            best = ray.At(distance);
        }
    }
    return shortest == kNoWay && overlap.fixed ? straightOut : best;
}

} // namespace

std::span<const Touch> Flight::Advance(Ball& ball, float seconds, std::span<const Obstacle> obstacles) {
    touches.clear();
    const float travel = Length(ball.velocity) * seconds;
    GatherNearby(ball, travel, obstacles);
    ForgetLeft(ball, false);
    if (PushOut(ball, obstacles))
        GatherNearby(ball, travel, obstacles);

    for (int bounce = 0; bounce < kMaxBounces; ++bounce) {
        const float speed = Length(ball.velocity);
        const Ray path{ball.position, speed > 0 ? ball.velocity / speed : kForward};
        float length = speed * seconds;
        bool stopped = false;
        for (const Obstacle* obstacle : nearby) {
            if (speed == 0 || !Stops(ball, *obstacle))
                continue;
            if (const std::optional<float> hit = obstacle->shape.Sweep(path, ball.radius, length)) {
                length = *hit;
                stopped = true;
            }
        }
        PassThrough(ball, path, length);
        ball.position = path.At(length);
        if (!stopped)
            break;
        seconds = std::max(seconds - length / speed, 0.0f);
        Bounce(ball);
    }

    ForgetLeft(ball, true);
    for (const Obstacle* obstacle : nearby) {
        if (Stops(ball, *obstacle) && std::ranges::count(ball.touching, obstacle->id) > 0)
            Report(ball, *obstacle, ball.position);
    }
    return touches;
}

void Flight::GatherNearby(const Ball& ball, float travel, std::span<const Obstacle> obstacles) {
    const Bounds reach = Bounds::Around(ball.position, Vec3(ball.radius + travel + kTouchGap));
    nearby.clear();
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.bounds.Overlaps(reach) && Meets(ball, obstacle))
            nearby.push_back(&obstacle);
    }
}

// A trigger is only forgotten when a step begins: a ball that crossed one and was put back into it has not left.
void Flight::ForgetLeft(Ball& ball, bool solidOnly) const {
    std::erase_if(ball.touching, [&](uint64_t id) {
        const auto found = std::ranges::find(nearby, id, &Obstacle::id);
        if (found == nearby.end())
            return true;
        return (!solidOnly || Stops(ball, **found)) && Gap(ball, **found, ball.position) > kTouchGap;
    });
}

bool Flight::PushOut(Ball& ball, std::span<const Obstacle> obstacles) {
    const auto overlaps = [&](const Obstacle* obstacle) { return Overlaps(ball, *obstacle, ball.position); };
    const auto overlap = std::ranges::find_if(nearby, overlaps);
    if (overlap == nearby.end())
        return false;
    const Vec3 freePlace = NearestFreePlace(ball, **overlap, obstacles);
    for (const Obstacle* obstacle : nearby) {
        if (overlaps(obstacle))
            Report(ball, *obstacle, freePlace);
    }
    ball.position = freePlace;
    return true;
}

void Flight::PassThrough(Ball& ball, const Ray& path, float length) {
    const size_t first = touches.size();
    for (const Obstacle* obstacle : nearby) {
        if (Stops(ball, *obstacle) || std::ranges::count(ball.touching, obstacle->id) > 0)
            continue;
        if (Gap(ball, *obstacle, path.origin) <= 0)
            Report(ball, *obstacle, path.origin);
        else if (const std::optional<float> entry = obstacle->shape.Sweep(path, ball.radius, length))
            Report(ball, *obstacle, path.At(*entry));
    }
    if (touches.size() > first + 1) {
        std::ranges::stable_sort(std::span(touches).subspan(first), {}, [&](const Touch& touch) {
            return Dot(touch.point + touch.normal * ball.radius, path.direction);
        });
    }
}

// The nearest surface decides the new direction. At a seam that is always a face, never the corner next to it.
void Flight::Bounce(Ball& ball) {
    ForgetLeft(ball, true);
    Nearness nearest{kNoWay, kZero};
    for (const Obstacle* obstacle : nearby) {
        if (!Stops(ball, *obstacle))
            continue;
        const Nearness near = obstacle->shape.Near(ball.position);
        if (near.distance > ball.radius + kTouchGap || Dot(near.normal, ball.velocity) >= 0)
            continue;
        Report(ball, *obstacle, ball.position);
        if (near.distance < nearest.distance)
            nearest = near;
    }

    const Vec3 normal = Allowed(ball, nearest.normal);
    const float speed = Length(ball.velocity);
    ball.velocity -= normal * ((1 + ball.bounciness) * Dot(ball.velocity, normal));
    if (ball.bounciness == 1)
        ball.velocity *= speed / Length(ball.velocity); // rounding must not add up over thousands of bounces
}

void Flight::Report(Ball& ball, const Obstacle& obstacle, const Vec3& position) {
    const bool begins = std::ranges::count(ball.touching, obstacle.id) == 0;
    if (begins)
        ball.touching.push_back(obstacle.id);
    else if (std::ranges::count(touches, &obstacle, &Touch::obstacle) > 0)
        return;
    const Nearness near = obstacle.shape.Near(position);
    touches.push_back(
        {&obstacle, begins, Stops(ball, obstacle), position - near.normal * near.distance, near.normal, ball.velocity});
}

} // namespace kv::Physics

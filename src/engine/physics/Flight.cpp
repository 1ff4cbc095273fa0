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

std::span<const Touch> Flight::Advance(Ball& ball, float seconds, const Obstacles& obstacles) {
    touches.clear();
    LookAhead(ball, seconds, obstacles);
    ForgetLeft(ball, ball.memory->touching);
    // Only here, so that a ball which crossed a trigger and was put back into it has never left.
    ForgetLeft(ball, ball.memory->inside);
    if (PushOut(ball, obstacles.All()))
        LookAhead(ball, seconds, obstacles);

    for (int bounce = 0; bounce < kMaxBounces; ++bounce) {
        const float speed = Length(ball.velocity);
        const Ray path{ball.position, speed > 0 ? ball.velocity / speed : kForward};
        const std::optional<float> stop = speed > 0 ? FirstStop(ball, path, speed * seconds) : std::nullopt;
        const float length = stop.value_or(speed * seconds);
        PassThrough(ball, path, length);
        ball.position = path.At(length);
        ForgetLeft(ball, ball.memory->touching);
        if (!stop)
            break;
        seconds = std::max(seconds - length / speed, 0.0f);
        Bounce(ball);
        LookAhead(ball, seconds, obstacles);
    }
    ReportRest(ball);
    return touches;
}

// Gathers what lies near the ball's way, were it to fly straight on.
void Flight::LookAhead(const Ball& ball, float seconds, const Obstacles& obstacles) {
    const Vec3 end = ball.position + ball.velocity * seconds;
    const float reach = ball.radius + kTouchGap;
    obstacles.Find({glm::min(ball.position, end) - reach, glm::max(ball.position, end) + reach}, ball.layerMask,
                   nearby);
}

void Flight::ForgetLeft(const Ball& ball, std::vector<uint64_t>& ids) const {
    std::erase_if(ids, [&](uint64_t id) {
        const auto found = std::ranges::find(nearby, id, &Obstacle::id);
        return found == nearby.end() || Gap(ball, **found, ball.position) > kTouchGap;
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
            Report(ball, *obstacle, freePlace, obstacle->shape.Near(freePlace));
    }
    ball.position = freePlace;
    return true;
}

std::optional<float> Flight::FirstStop(const Ball& ball, const Ray& path, float length) const {
    std::optional<float> first;
    for (const Obstacle* obstacle : nearby) {
        if (!Stops(ball, *obstacle))
            continue;
        if (const std::optional<float> hit = obstacle->shape.Sweep(path, ball.radius, first.value_or(length)))
            first = hit;
    }
    return first;
}

void Flight::PassThrough(const Ball& ball, const Ray& path, float length) {
    const size_t first = touches.size();
    for (const Obstacle* obstacle : nearby) {
        if (Stops(ball, *obstacle) || std::ranges::count(ball.memory->inside, obstacle->id) > 0)
            continue;
        const bool startsInside = Gap(ball, *obstacle, path.origin) <= 0;
        if (const std::optional<float> entry = startsInside ? 0.0f : obstacle->shape.Sweep(path, ball.radius, length))
            Report(ball, *obstacle, path.At(*entry), obstacle->shape.Near(path.At(*entry)));
    }
    if (touches.size() > first + 1) {
        std::ranges::stable_sort(std::span(touches).subspan(first), {}, [&](const Touch& touch) {
            return Dot(touch.point + touch.normal * ball.radius, path.direction);
        });
    }
}

// The nearest surface decides the new direction. At a seam that is always a face, never the corner next to it.
void Flight::Bounce(Ball& ball) {
    Nearness nearest{kNoWay, kZero};
    for (const Obstacle* obstacle : nearby) {
        if (!Stops(ball, *obstacle))
            continue;
        const Nearness near = obstacle->shape.Near(ball.position);
        if (near.distance > ball.radius + kTouchGap || Dot(near.normal, ball.velocity) >= 0)
            continue;
        Report(ball, *obstacle, ball.position, near);
        if (near.distance < nearest.distance)
            nearest = near;
    }

    const Vec3 normal = Allowed(ball, nearest.normal);
    const float speed = Length(ball.velocity);
    ball.velocity -= normal * ((1 + ball.bounciness) * Dot(ball.velocity, normal));
    if (ball.bounciness == 1)
        ball.velocity *= speed / Length(ball.velocity); // rounding must not add up over thousands of bounces
}

void Flight::ReportRest(const Ball& ball) {
    for (const uint64_t id : ball.memory->touching) {
        if (const auto found = std::ranges::find(nearby, id, &Obstacle::id); found != nearby.end())
            Report(ball, **found, ball.position, (*found)->shape.Near(ball.position));
    }
}

// A touch that goes on is reported once a step.
void Flight::Report(const Ball& ball, const Obstacle& obstacle, const Vec3& position, const Nearness& near) {
    const bool solid = Stops(ball, obstacle);
    std::vector<uint64_t>& known = solid ? ball.memory->touching : ball.memory->inside;
    const bool begins = std::ranges::count(known, obstacle.id) == 0;
    if (begins)
        known.push_back(obstacle.id);
    if (begins || std::ranges::count(touches, &obstacle, &Touch::obstacle) == 0)
        touches.push_back(
            {&obstacle, begins, solid, position - near.normal * near.distance, near.normal, ball.velocity});
}

} // namespace kv::Physics

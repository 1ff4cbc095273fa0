/*
 * Reads a particle effect's settings, spawns particles as they fall due and draws them as textured
 * quads. A particle keeps the state it was born with; Age changes nothing but its age, and
 * AppendTo works out place, size and colour from that, so motion does not depend on the length of
 * a frame. Read must come first, since Emit and AppendTo use the settings it makes. Spawn and
 * AppendTo must agree on the space particles live in, which `trail` decides.
 */
#include "engine/render/particles/Emitter.h"

#include "engine/render/DrawList.h"
#include "engine/render/particles/ParticleSheet.h"

#include <random>

namespace kv {

namespace {

// The limit for one emitter. What falls due beyond it is dropped, not put off.
constexpr size_t kMostParticles = 512;

// Particles have dice of their own, so that no change to an effect alters a seeded game.
float Within(Vec2 range) {
    // One generator with the default seed serves all emitters, so their order of drawing affects
    // the numbers they get.
    static std::minstd_rand dice;
    return Lerp(range.x, range.y, float(dice()) / float(std::minstd_rand::max()));
}

// Picks the cosine evenly, not the angle, which spreads directions evenly over the sphere; even
// angles would crowd around the axis. The range {0, 180} covers the whole sphere. `axis` must have
// unit length.
Vec3 DirectionWithin(const Vec3& axis, Vec2 degrees) {
    const float along = Within(glm::cos(degrees * kDegToRad));
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f)), turn = Within({0, 2 * kPi});
    // Near kRight the helper axis changes to kUp, because the cross product of parallel vectors is
    // zero.
    const Vec3 first = Normalized(Cross(axis, std::abs(axis.x) < 0.9f ? kRight : kUp));
    return axis * along + (first * std::cos(turn) + Cross(axis, first) * std::sin(turn)) * aside;
}

template <class T>
T Sample(const std::vector<T>& keys, float progress) {
    const float position = Clamp01(progress) * float(keys.size() - 1);
    const auto index = size_t(position);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], position - float(index));
}

template <class T>
void ReadKeys(const Data& data, std::string_view name, std::vector<T>& keys) {
    // A value without items becomes the only key and so holds for the whole life. If the name is
    // absent, the defaults stay.
    if (const Data* value = data.Find(name))
        keys = value->items.empty() ? std::vector{value->As<T>()} : value->As<std::vector<T>>();
}

template <class T>
void ReadField(const Data& data, std::string_view name, T& value) {
    value = data.Get(name, value);
}

} // namespace

void Read(const Data& data, Emitter& emitter) {
    // A new setting needs its name here as well as a line that reads it below.
    data.AllowKeys({"sprite", "burst", "rate",    "delay", "life",   "at",       "area", "direction",
                    "spread", "speed", "gravity", "drag",  "size",   "stretch",  "grow", "alpha",
                    "color",  "pick",  "angle",   "spin",  "facing", "additive", "trail"});
    EmitterSettings settings{.sprite = ParticleSheet::Find(data.At("sprite"))};
    ReadField(data, "burst", settings.burst);
    ReadField(data, "rate", settings.rate);
    ReadField(data, "delay", settings.delay);
    ReadField(data, "life", settings.life);
    ReadField(data, "at", settings.at);
    ReadField(data, "area", settings.area);
    ReadField(data, "direction", settings.direction);
    ReadField(data, "speed", settings.speed);
    ReadField(data, "gravity", settings.gravity);
    ReadField(data, "drag", settings.drag);
    ReadField(data, "size", settings.size);
    ReadField(data, "stretch", settings.stretch);
    ReadField(data, "angle", settings.angle);
    ReadField(data, "spin", settings.spin);
    ReadField(data, "facing", settings.facing);
    ReadField(data, "additive", settings.additive);
    ReadField(data, "trail", settings.trail);
    ReadKeys(data, "grow", settings.grow);
    ReadKeys(data, "alpha", settings.alpha);
    ReadKeys(data, "color", settings.color);
    ReadKeys(data, "pick", settings.pick);
    // A single number is the widest angle from the direction: 30 means {0, 30}.
    if (const Data* spread = data.Find("spread"))
        settings.spread = spread->IsList() ? spread->As<Vec2>() : Vec2(0, spread->As<float>());
    // Both ends are checked, as a range may be given either way round. AppendTo divides by the
    // life.
    if (std::min(settings.life.x, settings.life.y) <= 0)
        data.Fail("a particle's life must be above 0");
    // Copies of an emitter share these settings; reading again replaces the pointer and leaves the
    // other copies as they were.
    emitter.settings = std::make_shared<EmitterSettings>(std::move(settings));
}

void Emitter::Age(float seconds) {
    for (Particle& particle : particles)
        particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Takes the difference of two running totals, so no fraction is lost between frames if each call
// starts where the last one ended. With a burst of 5, a rate of 10 and no delay, 0 to 0.25 emits 5
// + 3 = 8 and 0.25 to 0.5 emits 10 - 8 = 2. The burst comes with the first step that passes the
// delay.
void Emitter::Emit(float from, float to, const Mat4& toWorld) {
    const auto dueBefore = [&](float time) {
        return time > settings->delay ? settings->burst + CeilToInt((time - settings->delay) * settings->rate) : 0;
    };
    for (int due = dueBefore(to) - dueBefore(from); due > 0 && particles.size() < kMostParticles; --due)
        Spawn(toWorld);
}

void Emitter::Spawn(const Mat4& toWorld) {
    const EmitterSettings& s = *settings;
    // With `trail`, particles live in the world and stay behind when the emitter moves; otherwise
    // they live in its own space and move with it.
    const Mat4 space = s.trail ? toWorld : Mat4(1);
    const float scale = Length(space[0]);
    // The cube root fills the ball evenly: the inner half of the radius holds an eighth of the
    // volume, and cbrt(1/8) is 0.5. `area` then stretches the ball along the axes.
    const Vec3 start = s.at + s.area * DirectionWithin(kUp, {0, 180}) * std::cbrt(Within({0, 1}));
    const Vec3 velocity = DirectionWithin(Normalized(s.direction), s.spread) * Within(s.speed);
    // Within can return its upper end, which would be one past the last colour.
    const size_t picked = std::min(size_t(Within({0, float(s.pick.size())})), s.pick.size() - 1);
    particles.push_back({.start = space * Vec4(start, 1),
                         .velocity = space * Vec4(velocity, 0),
                         .gravity = s.gravity * scale,
                         .age = 0,
                         .life = Within(s.life),
                         .size = Within(s.size) * scale,
                         .angle = Within(s.angle),
                         .spin = Within(s.spin),
                         .color = s.pick[picked]});
}

void Emitter::AppendTo(DrawList& list, const Mat4& toWorld, const Stage& stage) const {
    const EmitterSettings& s = *settings;
    // Trailing particles already have toWorld in them from Spawn.
    const Mat4 toList = s.trail ? stage.fromWorld : stage.fromWorld * toWorld;
    const float scale = std::max(Length(toList[0]), Length(toList[1]));
    const auto [texture, low, high] = ParticleSheet::Picture(s.sprite);
    list.SetBlend(s.additive ? DrawList::Blend::Additive : DrawList::Blend::Normal);
    for (const Particle& particle : particles) {
        const float t = particle.age, progress = t / particle.life;
        // Speed decays as exp(-drag * t), and `coasted` is its integral, the time that would cover
        // the same distance at full speed. A drag of 0 would divide by zero, so plain time serves
        // there. Gravity is not slowed.
        const float slowing = std::exp(-s.drag * t), coasted = s.drag > 0 ? (1 - slowing) / s.drag : t;
        const Vec3 centre =
            toList * Vec4(particle.start + particle.velocity * coasted + particle.gravity * (t * t / 2), 1);
        auto [right, up] = Axes(particle, toList * Vec4(particle.velocity * slowing + particle.gravity * t, 0), stage);
        const float half = particle.size * Sample(s.grow, progress) * scale / 2;
        right *= half;
        up *= half * s.stretch;

        Color color = particle.color * Sample(s.color, progress);
        color.a *= Sample(s.alpha, progress) * stage.alpha;
        list.AddQuad(texture, {{{centre - right + up, low, color},
                                {centre + right + up, {high.x, low.y}, color},
                                {centre + right - up, high, color},
                                {centre - right - up, {low.x, high.y}, color}}});
    }
    // Puts the blend back, so that an additive effect does not colour what is drawn next.
    list.SetBlend(DrawList::Blend::Normal);
}

// Turns the two axes together; a positive angle leans `up` towards `right`. With Facing::Motion,
// `up` follows the velocity as seen on the stage, and the particle's angle and spin are ignored: a
// velocity along `right` gives 90 degrees, so `up` becomes `right`.
std::pair<Vec3, Vec3> Emitter::Axes(const Particle& particle, const Vec3& velocity, const Stage& stage) const {
    using Facing = EmitterSettings::Facing;
    const bool onGround = settings->facing == Facing::Ground;
    const Vec3 right = onGround ? kRight : stage.right, up = onGround ? kForward : stage.up;
    const float radians = settings->facing == Facing::Motion
                              ? std::atan2(Dot(velocity, right), Dot(velocity, up))
                              : (particle.angle + particle.spin * particle.age) * kDegToRad;
    const float sine = std::sin(radians), cosine = std::cos(radians);
    return {right * cosine - up * sine, up * cosine + right * sine};
}

} // namespace kv

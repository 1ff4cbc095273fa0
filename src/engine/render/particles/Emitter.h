#pragma once

#include "engine/core/Data.h"

namespace kv {

class DrawList;

// A stream of particles, as docs/models.md describes it. Pairs are the ends of a range to pick from; lists are spread
// evenly over a particle's life.
struct EmitterSettings {
    enum class Facing { Camera, Ground, Motion };

    size_t sprite = 0;
    int32_t burst = 0;
    float rate = 0;
    float delay = 0;
    Vec2 life{0.5f};
    Vec3 at = kZero;
    Vec3 area = kZero;
    Vec3 direction = kUp;
    Vec2 spread{0, 180};
    Vec2 speed{0};
    Vec3 gravity = kZero;
    float drag = 0;
    Vec2 size{1};
    float stretch = 1;
    std::vector<float> grow{1};
    std::vector<float> alpha{1, 1, 0};
    std::vector<Color> color{Color::White};
    std::vector<Color> pick{Color::White};
    Vec2 angle{0};
    Vec2 spin{0};
    Facing facing = Facing::Camera;
    bool additive = false;
    bool trail = false;
};

class Emitter {
public:
    // Where particles are drawn: from the world to the list's space, and that space's axes as the viewer has them.
    struct Stage {
        Mat4 fromWorld{1};
        Vec3 right = kRight;
        Vec3 up = kUp;
        float alpha = 1;
    };

    // Ages the particles, and lets the old ones go.
    void Age(float seconds);

    // Emits what falls due from `from` up to `to`, in seconds since the start of a run.
    void Emit(float from, float to, const Mat4& toWorld);

    void Clear() { particles.clear(); }
    size_t Count() const { return particles.size(); }

    void AppendTo(DrawList& list, const Mat4& toWorld, const Stage& stage) const;

private:
    friend void Read(const Data& data, Emitter& emitter);

    struct Particle {
        Vec3 start, velocity, gravity;
        float age, life, size, angle, spin;
        Color color;
    };

    void Spawn(const Mat4& toWorld);
    std::pair<Vec3, Vec3> Axes(const Particle& particle, const Vec3& velocity, const Stage& stage) const;

    std::shared_ptr<const EmitterSettings> settings;
    std::vector<Particle> particles;
};

void Read(const Data& data, Emitter& emitter);

} // namespace kv

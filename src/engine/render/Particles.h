#pragma once

#include "engine/render/DrawSource.h"
#include "engine/render/particles/Emitter.h"
#include "engine/scene/Component.h"

namespace kv {

// A particle effect (see docs/models.md). It runs in game time, and hiding its node clears it. Below a canvas it is
// drawn flat, in its place among the widgets, and its units are pixels.
class Particles : public Component, DrawSource {
    DECLARE_COMPONENT(Particles, Component);

public:
    // Whether a call also goes to the effects on the active nodes below this one.
    enum class Reach { Alone, WithChildren };

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Play(Reach reach = Reach::WithChildren);  // from the start, unless it is still emitting
    void Stop(Reach reach = Reach::WithChildren);  // what has been emitted lives on
    void Clear(Reach reach = Reach::WithChildren); // removes the particles and goes back to the start
    void Replay();                                 // Clear, then Play
    void Advance(float seconds, Reach reach = Reach::WithChildren);

    bool IsEmitting() const { return emitting; }
    size_t Count() const;

    void AppendTo(DrawList& target, const Emitter::Stage& stage) const;

    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool onTop = false;

private:
    void Submit(DrawQueue& queue) override;
    std::vector<Ref<Particles>> Within(Reach reach);
    void Simulate(float seconds);

    std::vector<Emitter> emitters;
    float time = 0;
    bool emitting = false;
    DrawList list;
};

} // namespace kv

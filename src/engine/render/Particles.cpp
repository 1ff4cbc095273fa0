/*
 * Runs particle emitters along a timeline and hands their particles to the renderer. Each late
 * frame ages what exists and emits for the time that passed; Submit then rebuilds the list for the
 * main camera. Play, Stop, Clear and Advance go through Within, which picks the effects that a
 * call reaches.
 */
#include "engine/render/Particles.h"

#include "engine/render/Camera.h"
#include "engine/scene/ClassTable.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace kv {

COMPONENT(Particles, FIELD(duration), FIELD(loop), FIELD(playOnEnable), FIELD(onTop), FIELD(emitters),
          PROBE(count, self.Count()))

namespace {

// Below the labels in the world, and each kind together, so that they share draw calls.
constexpr int kTestedOrder = -101;
constexpr int kOnTopOrder = -100;

constexpr float kShortestRun = 0.01f;

} // namespace

void Particles::OnEnable() {
    if (playOnEnable)
        Play(Reach::Alone);
}

void Particles::OnLateFrame() {
    Simulate(Time::Delta());
}

void Particles::OnDisable() {
    Stop(Reach::Alone);
    Clear(Reach::Alone);
}

void Particles::Play(Reach reach) {
    for (const Ref<Particles>& effect : Within(reach)) {
        // An effect that is still emitting carries on from where it is. A stopped one goes back to
        // the start, but keeps the particles it has.
        if (!std::exchange(effect->emitting, true))
            effect->time = 0;
    }
}

void Particles::Stop(Reach reach) {
    for (const Ref<Particles>& effect : Within(reach))
        effect->emitting = false;
}

void Particles::Clear(Reach reach) {
    for (const Ref<Particles>& effect : Within(reach)) {
        effect->time = 0;
        for (Emitter& emitter : effect->emitters)
            emitter.Clear();
    }
}

// Play alone would not restart an effect that is still emitting; Clear sets its time back in
// either case.
void Particles::Replay() {
    Clear();
    Play();
}

void Particles::Advance(float seconds, Reach reach) {
    for (const Ref<Particles>& effect : Within(reach))
        effect->Simulate(seconds);
}

size_t Particles::Count() const {
    size_t count = 0;
    for (const Emitter& emitter : emitters)
        count += emitter.Count();
    return count;
}

std::vector<Ref<Particles>> Particles::Within(Reach reach) {
    std::vector<Ref<Particles>> effects;
    if (reach == Reach::WithChildren)
        effects = node->GetAllInChildren<Particles>();
    // Covers both a call for this effect alone and a search that found none.
    if (effects.empty())
        effects.push_back(this);
    return effects;
}

void Particles::Simulate(float seconds) {
    // Ageing comes before emission, so this loop does not age the particles emitted below.
    for (Emitter& emitter : emitters)
        emitter.Age(seconds);
    // Without a lower limit, a looping effect with no duration would use up no time in a pass and
    // never leave the loop.
    const float run = std::max(duration, kShortestRun);
    while (emitting && seconds > 0) {
        // A looping effect of duration 1 at time 0.9 that advances by 0.3 emits from 0.9 to 1,
        // then from 0 to 0.2. Without the loop it stops at 1 and the rest is dropped.
        const bool ends = time + seconds >= run;
        const float until = ends ? run : time + seconds;
        for (Emitter& emitter : emitters)
            emitter.Emit(time, until, node->WorldMatrix());
        seconds = ends ? seconds - (run - time) : 0;
        time = ends ? 0 : until;
        emitting = loop || !ends;
    }
}

void Particles::AppendTo(DrawList& target, const Emitter::Stage& stage) const {
    for (const Emitter& emitter : emitters)
        emitter.AppendTo(target, node->WorldMatrix(), stage);
}

void Particles::Submit(DrawQueue& queue) {
    const Ref<Camera> camera = IsLive() && Count() > 0 ? Camera::Main() : nullptr;
    // Below a canvas nothing goes into the world list.
    if (!camera || node->GetInParents<Canvas>())
        return;
    list.Clear();
    AppendTo(list, {.right = camera->node->Right(), .up = camera->node->Up()});
    queue.AddWorld(list, node->layer, onTop ? DrawQueue::Depth::OnTop : DrawQueue::Depth::Tested,
                   onTop ? kOnTopOrder : kTestedOrder);
}

} // namespace kv

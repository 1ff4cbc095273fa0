/*
 * Turns triggers and direct state changes into clips on a ClipPlayer, which it moves on in
 * OnLateFrame. A trigger waits in `triggered` until then, while Play, Restart, CrossFade and
 * Rebind go straight to Enter. Enter makes the player at its first use.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/scene/CallMethod.h"
#include "engine/scene/ClassTable.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace kv {
namespace {

struct Staggering {
    Random::Sequence random;
};

} // namespace

COMPONENT(Animator, FIELD(clips), FIELD(speed), PROBE(state, std::string(self.StateName())))

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view trigger) {
    if (const anim::Clip* state = clips ? clips->ForTrigger(trigger) : nullptr)
        triggered = state;
}

void Animator::ResetTrigger(std::string_view trigger) {
    // Clips are compared, not names, so any trigger that leads to the same clip takes back the
    // waiting one.
    if (clips && triggered == clips->ForTrigger(trigger))
        triggered = nullptr;
}

void Animator::Play(std::string_view state) {
    CrossFade(state, 0);
}

void Animator::Restart(std::string_view state) {
    Enter(&State(state), 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!IsInState(state))
        Enter(&State(state), seconds);
}

void Animator::Rebind() {
    triggered = nullptr;
    if (clips)
        Enter(clips->start, 0);
}

std::string_view Animator::StateName() const {
    return player && player->Current() ? player->Current()->name : std::string_view();
}

float Animator::StateLength() const {
    return player && player->Current() ? player->Current()->length : 0;
}

void Animator::OnEnable() {
    // A state entered before the first enabling is kept, and so is the one that a mere disabling
    // froze.
    if (clips && !begun)
        Enter(clips->start, 0);
}

void Animator::OnLateFrame() {
    if (!player)
        return;
    // A clip that does not loop holds the trigger back until its last event has passed, so no
    // event is lost to the change.
    if (triggered && !player->OwesEvents()) {
        const anim::Clip* state = std::exchange(triggered, nullptr);
        // Triggering the current state again restarts it only if it does not loop; a loop runs on
        // undisturbed.
        if (state != player->Current() || !state->loop)
            Enter(state, state->fade);
    }

    const std::vector<std::string> events =
        player->Advance(speed * (clips->realTime ? Time::UnscaledDelta() : Time::Delta()));
    if (const anim::Clip* next = player->HasEnded() ? player->Current()->next : nullptr)
        Enter(next, next->fade);
    // The events go out last, after the change to `next`, so a state that a handler enters is not
    // overridden by it.
    for (const std::string& event : events)
        CallMethod(*node, "AnimationEvent", {event});
}

// A pooled node comes back as its template made it.
void Animator::OnDisable() {
    if (node->IsActiveInHierarchy() || !player)
        return;
    // Without a fade this writes the rest pose at once.
    player->Play(nullptr);
    triggered = nullptr;
    begun = false;
}

bool Animator::Fades(const Node& part) const {
    return IsEnabled() && player && player->Fades(part);
}

bool Animator::FadesOut(const Node& part) const {
    return IsEnabled() && player && player->FadesOut(part);
}

anim::ClipPlayer& Animator::Player() {
    if (!player)
        player = std::make_unique<anim::ClipPlayer>(clips, *node);
    return *player;
}

const anim::Clip& Animator::State(std::string_view name) const {
    const anim::Clip* state = clips ? clips->Find(name) : nullptr;
    if (!state)
        throw std::invalid_argument(fmt::format("{} has no state '{}'", Describe(), name));
    return *state;
}

void Animator::Enter(const anim::Clip* state, float fadeSeconds) {
    begun = true;
    const bool staggers = state && state->stagger;
    // A staggered clip of length 2 starts somewhere between 0 and 2, so that nodes sharing it do
    // not move in step.
    Player().Play(state, fadeSeconds, staggers ? Engine::Get<Staggering>().random.Range(0, state->length) : 0);
}

} // namespace kv

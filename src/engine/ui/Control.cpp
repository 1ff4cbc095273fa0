/*
 * Keeps the names of handlers bound in code, and works out a control's squash from the moment it
 * was last pressed or let go. Nothing is stepped each frame: SetHeld notes the time and Squash
 * derives the shape from it.
 */
#include "engine/ui/Control.h"

#include "engine/time/Time.h"
#include "engine/ui/Interface.h"

namespace kv {

COMPONENT(Control, FIELD(interactable), FIELD(feedback), FIELD(greys), FIELD(squashes), FIELD(reach))

namespace {

constexpr Vec2 kSquashed{0.96f, 0.88f};
constexpr float kSquashSeconds = 0.06f;
constexpr float kReboundSeconds = 0.3f;
constexpr float kReboundSwings = 1.25f;

std::set<std::string, std::less<>>& BoundInCode() {
    // Made at the first call, so it is ready even for code that runs during static initialisation.
    static std::set<std::string, std::less<>> names;
    return names;
}

} // namespace

const std::set<std::string, std::less<>>& HandlersBoundInCode() {
    return BoundInCode();
}

void NoteHandlerBoundInCode(std::string name) {
    BoundInCode().insert(std::move(name));
}

void Control::OnDisable() {
    Engine::Get<Interface>().Vanish(*this, reach);
}

void Control::SetHeld(bool value) {
    // Only a real change restarts the clock; holding on does not.
    if (std::exchange(held, value) != value)
        heldChangedAt = Time::PreciseReal();
}

Vec2 Control::Squash() const {
    if (!squashes)
        return Vec2(1);
    const auto elapsed = float(Time::PreciseReal() - heldChangedAt);
    if (held)
        return Lerp(Vec2(1), kSquashed, elapsed / kSquashSeconds);
    const float t = Clamp01(elapsed / kReboundSeconds);
    // A swing that dies away, from full squash at t = 0 to rest at t = 1. At t = 0.4 the cosine is
    // -1 and the damping 0.36, so the height overshoots to about 1.043.
    return 1.0f + (kSquashed - 1.0f) * (1 - t) * (1 - t) * std::cos(2 * kPi * kReboundSwings * t);
}

} // namespace kv

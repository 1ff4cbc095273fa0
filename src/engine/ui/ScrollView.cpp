/*
 * Moves a content rectangle along one axis by a single number, the offset, which is read back from
 * the content's anchored position and not stored. Grab, Drag and LetGo follow the pointer and
 * leave a speed behind, which OnFrame then turns into a glide and a spring back from beyond the
 * ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/ClassTable.h"
#include "engine/time/Time.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

namespace kv {

COMPONENT(ScrollView, FIELD(content), FIELD(horizontal), PROBE(offset, self.Offset()))

namespace {

// Rates are per second, of an exponential approach.
constexpr float kFriction = 3.5f;
constexpr float kBrakingBeyondEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kSpeedSmoothing = 25;

constexpr float kGiveBeyondEnd = 0.35f;
constexpr float kNotchPixels = 120;
constexpr float kRestSpeed = 8;
constexpr float kGlideSpeed = 150; // above it a touch only stops the list
constexpr float kRestDistance = 0.5f;

// The share of a value that is left after this frame. Two frames of half the length multiply to
// the same share, so the motion does not depend on the frame rate.
float Remaining(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

} // namespace

void ScrollView::OnLoaded(const Data& source) {
    if (!content)
        source.Fail("a scroll view needs its content");
}

void ScrollView::OnDisable() {
    Engine::Get<Interface>().Vanish(*this);
    grabbed = false;
    speed = 0;
}

// The way the content moves as the offset grows.
Vec2 ScrollView::Axis() const {
    return horizontal ? Vec2(-1, 0) : Vec2(0, 1);
}

float ScrollView::Offset() const {
    return glm::dot(content->AnchoredPosition(), Axis());
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, glm::dot(content->Size() - Rect::AreaOf(*node).Size(), glm::abs(Axis())));
}

void ScrollView::Place(float offset) {
    content->SetAnchoredPosition(content->AnchoredPosition() + Axis() * (offset - Offset()));
}

void ScrollView::ArrangeContent() {
    if (const Ref<Layout> layout = content->node->Get<Layout>())
        layout->Arrange();
}

void ScrollView::ScrollTo(float offset) {
    ArrangeContent();
    speed = 0;
    Place(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::Reveal(const Node& target) {
    // The content is arranged first, since the target's position and the end of the list both
    // depend on it.
    ArrangeContent();
    const Vec2 place = node->ToLocal(target.Position());
    ScrollTo(Offset() + glm::dot(Rect::AreaOf(*node).Center() - place, Axis()));
}

void ScrollView::Grab() {
    grabbed = true;
    speed = 0;
}

void ScrollView::Drag(Vec2 movement) {
    const float offset = Offset(), step = glm::dot(movement, Axis()), end = MaxOffset();
    // The part of the step that stays between the ends, or leads back to them, is free; the
    // remainder is damped. From offset 10 a step of -30 has -10 free, and the other -20 count as
    // -7, so the list stands at -7.
    const float free = std::clamp(offset + step, std::min(offset, 0.0f), std::max(offset, end)) - offset;
    Place(offset + free + (step - free) * kGiveBeyondEnd);
    if (Time::UnscaledDelta() > 0)
        speed = Lerp(step / Time::UnscaledDelta(), speed, Remaining(kSpeedSmoothing));
}

void ScrollView::LetGo() {
    grabbed = false;
}

void ScrollView::Turn(float notches) {
    ScrollTo(Offset() - notches * kNotchPixels);
}

bool ScrollView::IsGliding() const {
    return std::abs(speed) > kGlideSpeed;
}

void ScrollView::OnFrame() {
    if (grabbed || (speed == 0 && Offset() == 0))
        return;
    const float offset = Offset() + speed * Time::UnscaledDelta();
    const float beyond = offset - std::clamp(offset, 0.0f, MaxOffset());
    if (speed == 0 && beyond == 0)
        return;
    speed = std::abs(speed) < kRestSpeed ? 0 : speed * Remaining(beyond == 0 ? kFriction : kBrakingBeyondEnd);
    // Without the part beyond, the offset is at the nearest end; the part beyond shrinks until it
    // is dropped.
    Place(offset - beyond + (std::abs(beyond) < kRestDistance ? 0 : beyond * Remaining(kSpringBack)));
}

} // namespace kv

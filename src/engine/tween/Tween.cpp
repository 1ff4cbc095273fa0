/*
 * Plays a property between two values by counting progress in `runs`, where 1 is one whole
 * duration. OnFrame first uses up the delay, then moves `runs` forward or back, and ShowProgress
 * turns it into an eased share that the derived class applies. The play methods only set direction
 * and state; the next frame does the moving.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/ClassTable.h"
#include "engine/time/Time.h"
#include "engine/tween/Paint.h"

namespace kv {

COMPONENT(Tween, FIELD(duration), FIELD(delay), FIELD(ease), FIELD(style), FIELD(replay), FIELD(gameTime),
          FIELD(onFinished))
COMPONENT(ScaleTween, FIELD(from), FIELD(to))
COMPONENT(PositionTween, FIELD(from), FIELD(to))
COMPONENT(RotationTween, FIELD(from), FIELD(to))
COMPONENT(AlphaTween, FIELD(from), FIELD(to))
COMPONENT(ColorTween, FIELD(from), FIELD(to))

void Tween::Rewind() {
    runs = waited = 0;
    forward = true;
    finished = false;
    Apply(0);
}

void Tween::Restart() {
    Rewind();
    PlayForward();
}

void Tween::Stop() {
    Rewind();
    SetEnabled(false);
}

void Tween::PlayForward() {
    SetEnabled(true);
    forward = true;
    finished = false;
}

void Tween::PlayReverse() {
    PlayForward();
    // Must follow PlayForward, which sets the direction to forward.
    forward = false;
}

// Unlike Restart, this leaves the property alone until the delay is over.
void Tween::StartOver() {
    runs = waited = 0;
    PlayForward();
    // Without a delay this shows the start value at once, instead of a frame late.
    ShowProgress();
}

void Tween::OnEnable() {
    finished = false;
    if (replay)
        Rewind();
}

void Tween::OnStart() {
    ShowProgress();
}

void Tween::OnFrame() {
    if (finished)
        return;
    float seconds = gameTime ? Time::Delta() : Time::UnscaledDelta();
    if (waited < delay) {
        waited += seconds;
        if (waited < delay)
            return;
        // Only the time beyond the delay is played: with a delay of 0.5 s, 0.45 s waited and a
        // frame of 0.1 s, that is 0.05 s.
        seconds = waited - delay;
    }

    const float step = duration > 0 ? seconds / duration : 1;
    // An endless tween wraps every two runs, which keeps odd and even runs apart: 1.9 plus 0.25
    // becomes 0.15, and a reversed one at -0.25 becomes 1.75.
    runs += forward ? step : -step;
    // Wrapping keeps an endless tween as smooth after hours as it was at first.
    runs = style == LoopStyle::Once ? Clamp01(runs) : runs - 2 * std::floor(runs / 2);
    ShowProgress();
    // The exact comparison works because clamping yields precisely 0 or 1 at the ends.
    if (style == LoopStyle::Once && runs == (forward ? 1.0f : 0.0f))
        Finish();
}

void Tween::ShowProgress() {
    if (waited >= delay)
        Apply(Eased(ease, LoopedProgress(style, runs)));
}

// One that replays has to stay enabled to learn that its node is shown again.
void Tween::Finish() {
    // The state is settled before the listeners are called, so one that restarts this tween is not
    // undone by the disabling.
    finished = true;
    SetEnabled(replay);
    onFinished();
}

float AlphaTween::Get(const Node& target) {
    return Paint(target).Alpha();
}

void AlphaTween::Set(Node& target, float alpha) {
    Paint(target).SetAlpha(alpha);
}

Color ColorTween::Get(const Node& target) {
    return Paint(target).GetColor();
}

void ColorTween::Set(Node& target, const Color& color) {
    Paint(target).SetColor(color);
}

} // namespace kv

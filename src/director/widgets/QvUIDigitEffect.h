#pragma once

#include "engine/Engine.h"

namespace kv {

class AlphaTween;
class PositionTween;
class Text;
class Tween;

// Where a pop starts its path, in its counter's space, and how large it is there: its template's path and size are
// taken from that point and scaled by that much.
struct DigitPlace {
    Vec3 offset = kZero;
    float scale = 1;
};

// A pooled number that pops beside a counter, drifts away and returns itself to the pool. It runs in real time. It lies
// under the counter's text but keeps its own size and path while the text pulses.
class QvUIDigitEffect : public Component {
    DECLARE_COMPONENT(QvUIDigitEffect, Component);

public:
    // A pop that waits its turn under the gold counter.
    struct AddGoldData {
        bool isBig = false;
        int goldAmount = 0;
    };

    using Place = DigitPlace;

    // Takes a pop of that template from the pool and starts it under `counter`, below it or at `place`.
    static Ref<QvUIDigitEffect> Pop(const std::string& templateName, Ref<Node> counter, std::string text,
                                    bool isBig = false, Place place = {});

    void StartEffect(bool isBig);
    // This pop stays at its place, for want of room; the next one drifts again.
    void Stay();

    Ref<Text> textDigit;
    Ref<AlphaTween> tweenAlpha;
    Ref<PositionTween> tweenPosition;
    // Where the counter's text stretches over the whole path, as the gold counter's does, the pop keeps out of sight
    // while the director stretches the text, and waits there: its pop, drift and fade and the time it has left go on
    // once the text has settled.
    bool hidesInStretch = false;

    float Alpha() const; // of its text
    float Grown() const; // its height, as a share of its template's at its place

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void UndoPulse();
    void WaitOutStretch();
    void GoOn(); // forgets a wait that its last pop was in
    Routine CoroutineTween(float delay);

    Vec3 localScale = kOne;
    Vec3 pathFrom = kZero, pathTo = kZero; // the template's
    Place place;
    // What its tweens put, and what it put in their place to undo its counter's pulse.
    Vec3 tweenedPosition = kZero, tweenedScale = kOne, placedPosition = kZero, placedScale = kOne;
    bool onCoroutine = false;
    // Out of sight while its counter is stretched: the tweens that it stopped, and the alpha that it took away.
    bool waiting = false;
    std::vector<Ref<Tween>> stopped;
    float alphaBefore = 1;
};

} // namespace kv

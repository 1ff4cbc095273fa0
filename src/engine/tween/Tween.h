#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

#include <optional>

namespace kv {

// An interface tween: takes one property of its node from one value to another, in real time, for as long as it is
// enabled. One that plays once disables itself at its end.
class Tween : public Component {
    DECLARE_COMPONENT(Tween, Component);

public:
    void Rewind();  // shows the start value; neither starts nor stops the tween
    void Restart(); // rewinds and plays
    void Stop();    // rewinds and disables
    void PlayForward();
    void PlayReverse(); // from where it stands back to the start
    // From its start, the delay included, to its end. One that replays stays enabled after it.
    bool IsPlaying() const { return IsEnabled() && !finished; }
    bool IsReversed() const { return !forward; } // on its way back to the start

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    LoopStyle style = LoopStyle::Once;
    bool replay = false;   // restarts whenever its node is shown
    bool gameTime = false; // stands still while the game is paused
    Signal<> onFinished;

protected:
    void StartOver();

private:
    virtual void Apply(float t) = 0;

    void ShowProgress();
    void Finish();

    float runs = 0; // the time played, in durations
    float waited = 0;
    bool forward = true;
    bool finished = false;
};

template <class T>
struct TweenArgs {
    std::optional<T> from; // by default the present value
    T to{};
    float duration = 1;
    Ease ease = Ease::Linear;
    LoopStyle style = LoopStyle::Once;
    float delay = 0;
};

// What the five tweens share. `Self` reads and writes the property with its static Get and Set.
template <class Self, class T>
class PropertyTween : public Tween {
public:
    // Plays the node's tween of this kind with new settings, adding one if it has none.
    static Ref<Self> Begin(Ref<Node> node, const TweenArgs<T>& args) {
        const Ref<Self> tween = node->GetOrAdd<Self>();
        tween->from = args.from.value_or(Self::Get(*node));
        tween->to = args.to;
        tween->duration = args.duration;
        tween->ease = args.ease;
        tween->style = args.style;
        tween->delay = args.delay;
        tween->StartOver();
        return tween;
    }

    // Ends the node's tween of this kind, if it has one, and leaves the property as it is.
    static void Cancel(Ref<Node> node) {
        if (const Ref<Self> tween = node->Get<Self>())
            tween->SetEnabled(false);
    }

    T from{};
    T to{};

private:
    void Apply(float t) override { Self::Set(*node, Mix(from, to, t)); }
};

class ScaleTween : public PropertyTween<ScaleTween, Vec3> {
    DECLARE_COMPONENT(ScaleTween, Tween);

public:
    ScaleTween() { from = to = kOne; }

    static Vec3 Get(const Node& target) { return target.LocalScale(); }
    static void Set(Node& target, const Vec3& scale) { target.SetLocalScale(scale); }
};

// Of the local position.
class PositionTween : public PropertyTween<PositionTween, Vec3> {
    DECLARE_COMPONENT(PositionTween, Tween);

public:
    static Vec3 Get(const Node& target) { return target.LocalPosition(); }
    static void Set(Node& target, const Vec3& position) { target.SetLocalPosition(position); }
};

// Of the local rotation, as degrees about each axis.
class RotationTween : public PropertyTween<RotationTween, Vec3> {
    DECLARE_COMPONENT(RotationTween, Tween);

public:
    static Vec3 Get(const Node& target) { return EulerAngles(target.LocalRotation()); }
    static void Set(Node& target, const Vec3& degrees) { target.SetLocalRotation(Euler(degrees)); }
};

// Of the node's canvas group, else its graphic, else its model.
class AlphaTween : public PropertyTween<AlphaTween, float> {
    DECLARE_COMPONENT(AlphaTween, Tween);

public:
    AlphaTween() { from = to = 1; }

    static float Get(const Node& target);
    static void Set(Node& target, float alpha);
};

class ColorTween : public PropertyTween<ColorTween, Color> {
    DECLARE_COMPONENT(ColorTween, Tween);

public:
    static Color Get(const Node& target);
    static void Set(Node& target, const Color& color);
};

} // namespace kv

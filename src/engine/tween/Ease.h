#pragma once

#include "engine/core/Math.h"

namespace kv {

// "In" curves start slowly and "Out" curves end slowly.
enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    BounceIn,  // drops into its end value and bounces on it
    BounceOut, // bounces off its start value
    InCubic,
    OutCubic,
    OutQuart,
    InExpo,
    OutExpo,
    InBounce, // the same curve as BounceOut
    OutElastic,
    InBack,  // backs up before it leaves
    OutBack, // overshoots before it settles
    Step,    // stays at the start until the time is up
};

// Exactly 0 at and below 0, exactly 1 at and above 1. Some curves leave that range in between.
float Eased(Ease ease, float t);

enum class LoopStyle { Once, Loop, PingPong };

// Where in 0..1 something stands that has run for `runs` times its duration.
float LoopedProgress(LoopStyle style, float runs);

// Unlike Lerp, this follows a curve that overshoots.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

inline Color Mix(const Color& from, const Color& to, float t) {
    return t == 1 ? to : Lerp(from, to, t);
}

} // namespace kv

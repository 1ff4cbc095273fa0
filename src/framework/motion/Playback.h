#pragma once

#include "engine/Engine.h"

// Starting and stopping all effects of one kind on a node and, if asked, on its descendants, hidden ones included.
namespace kv {

class JxParticleSystem {
public:
    static void Play(Ref<Node> node, bool includeChildren);
    static void Stop(Ref<Node> node, bool includeChildren); // what has been emitted lives on
};

// Skeletal effects.
class JxSpline {
public:
    static void Play(Ref<Node> node, bool includeChildren);
    static void Stop(Ref<Node> node, bool includeChildren);
};

// Interface tweens.
class JxUITweener {
public:
    static void Play(Ref<Node> node, bool includeChildren);
    static void Stop(Ref<Node> node, bool includeChildren);

    // These go to the first tween found, depth first, and return whether there was one.
    static bool AddListener(Ref<Node> node, const Action& onFinished, bool includeChildren);
    static bool RemoveListener(Ref<Node> node, const Action& onFinished, bool includeChildren);
};

} // namespace kv

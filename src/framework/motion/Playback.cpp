/*
 * Each call looks the components up again, through All or FirstTween, and passes the request on to
 * what it finds. Nothing is kept between calls, so tweens or particles added later are found too.
 * A node without a matching component is no error: playing and stopping loop over an empty list,
 * and the listener calls return false.
 */
#include "framework/motion/Playback.h"

#include "engine/anim/SkeletalEffect.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tween.h"

namespace kv {
namespace {

template <class T>
std::vector<Ref<T>> All(Ref<Node> node, bool includeChildren) {
    return includeChildren ? node->GetAllInChildren<T>(Search::All) : node->GetAll<T>();
}

Ref<Tween> FirstTween(Ref<Node> node, bool includeChildren) {
    return includeChildren ? node->GetInChildren<Tween>(Search::All) : node->Get<Tween>();
}

} // namespace

void JxParticleSystem::Play(Ref<Node> node, bool includeChildren) {
    for (const Ref<Particles>& particles : All<Particles>(node, includeChildren)) {
        // Cleared first, so that particles left from an earlier run do not show in the new one.
        particles->Clear(Particles::Reach::Alone);
        particles->Play();
    }
}

void JxParticleSystem::Stop(Ref<Node> node, bool includeChildren) {
    for (const Ref<Particles>& particles : All<Particles>(node, includeChildren))
        particles->Stop();
}

void JxSpline::Play(Ref<Node> node, bool includeChildren) {
    for (const Ref<SkeletalEffect>& effect : All<SkeletalEffect>(node, includeChildren))
        effect->Restart();
}

void JxSpline::Stop(Ref<Node> node, bool includeChildren) {
    for (const Ref<SkeletalEffect>& effect : All<SkeletalEffect>(node, includeChildren))
        effect->Stop();
}

void JxUITweener::Play(Ref<Node> node, bool includeChildren) {
    for (const Ref<Tween>& tween : All<Tween>(node, includeChildren))
        tween->Restart();
}

void JxUITweener::Stop(Ref<Node> node, bool includeChildren) {
    for (const Ref<Tween>& tween : All<Tween>(node, includeChildren))
        tween->Stop();
}

// With several tweens below the node, the listener hears of the end of one of them, not of the
// last to finish. To take it off again, pass the same node and includeChildren to RemoveListener.
bool JxUITweener::AddListener(Ref<Node> node, const Action& onFinished, bool includeChildren) {
    const Ref<Tween> tween = FirstTween(node, includeChildren);
    if (tween)
        tween->onFinished.Add(onFinished);
    return bool(tween);
}

bool JxUITweener::RemoveListener(Ref<Node> node, const Action& onFinished, bool includeChildren) {
    const Ref<Tween> tween = FirstTween(node, includeChildren);
    if (tween)
        tween->onFinished.Remove(onFinished);
    // True means that a tween was found, not that the listener had been on it.
    return bool(tween);
}

} // namespace kv

/*
 * Takes the particle object named by effect from the pool, plays it once under a chosen parent,
 * and gives it back. Load must come before Play; Release ends both, whether the effect ran out,
 * failed to load or was cut short. The end delegate is called from Release alone.
 */
#include "battle/effects/QvFxPiece.h"

#include "battle/Pooled.h"
#include "engine/render/Particles.h"
#include "framework/JxObjectPool.h"

namespace kv {

COMPONENT(QvFxPiece, FIELD(offset), FIELD(effect), FIELD(transformParent), FIELD(delayTime))
COMPONENT(QvFxPlayer)

constexpr float kLastParticlesSeconds = 1;

void QvFxPiece::Load() {
    Release();
    loadObject = JxObjectPool::Static->Take(effect);
    loadParticle = loadObject ? loadObject->Get<Particles>() : nullptr;
}

void QvFxPiece::Play(QvFxControl::delegateFxEnd inDelegate) {
    delegateEnd = std::move(inDelegate);
    // Nothing was loaded, so Release reports the end at once to the delegate just stored.
    if (!loadParticle) {
        Release();
        return;
    }
    oldParent = loadObject->Parent();
    loadObject->SetParent(transformParent ? transformParent : node, Keep::Local);
    loadObject->SetLocalPosition(offset);
    StartRoutine(&QvFxPiece::PlayLoaded);
}

// A looping effect plays until it is released.
Routine QvFxPiece::PlayLoaded() {
    co_await Seconds(delayTime);
    loadObject->Show();
    loadParticle->Replay();
    if (loadParticle->loop)
        co_return;
    co_await Seconds(loadParticle->duration + kLastParticlesSeconds);
    Release();
}

void QvFxPiece::Release() {
    // Emptied before the call, so a Release made from inside the delegate cannot report the same
    // end again.
    std::exchange(delegateEnd, nullptr)();
    StopAllRoutines();
    if (loadObject && oldParent)
        loadObject->SetParent(oldParent, Keep::Local);
    Pooled::Release(loadObject);
    loadParticle = nullptr;
}

} // namespace kv

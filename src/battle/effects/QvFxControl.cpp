/*
 * Plays effects in two ways. PlayOnce takes an effect from the pool and adds a component that
 * times it and gives it back; a shared list of these components lets new effects cut old ones
 * short. Play starts all pieces of one control and counts their ends until the callback is due.
 */
#include "battle/effects/QvFxControl.h"

#include "battle/Pooled.h"
#include "battle/effects/QvFxPiece.h"
#include "data/QvConfig.h"

namespace kv {

COMPONENT(QvFxControl, FIELD(typeEffect))
COMPONENT(QvEffectAutoDestruct)

void QvFxControl::PlayOnce(const std::string& fxName, const Vec3& position, float duration) {
    const Ref<Node> effect = fxName.empty() ? nullptr : Pooled::Show(fxName, position);
    if (!effect)
        return;
    const Ref<QvEffectAutoDestruct> ending = effect->Add<QvEffectAutoDestruct>();
    ending->duration = duration;

    // The loop below follows every reference it picks, so empty ones must go first.
    std::erase(listAutoDestruct, nullptr);
    // With a limit of 3 and 5 in the list, the oldest 2 are told to end. They stay listed until
    // their own routines run. The difference is signed, so below the limit it is negative and the
    // loop does nothing.
    const ptrdiff_t surplus = std::ssize(listAutoDestruct) - std::max(QvConfig::Static->maxPlayOnceEffect, 0);
    for (ptrdiff_t oldest = 0; oldest < surplus; ++oldest)
        listAutoDestruct[size_t(oldest)]->DestructQucikly();
    listAutoDestruct.push_back(ending);
}

void QvFxControl::OnCreate() {
    Refresh();
    listAutoDestruct.clear();
}

void QvFxControl::Refresh() {
    arrayFxPiece = node->GetAllInChildren<QvFxPiece>();
}

void QvFxControl::Play(delegateFxControlEnd inDelegate) {
    if (arrayFxPiece.empty())
        Refresh();
    // Loading ends what a piece was playing, and that end belongs to the play before.
    for (const Ref<QvFxPiece>& piece : arrayFxPiece)
        piece->Load();
    delegateEnd = std::move(inDelegate);
    fxEndCount = 0;
    for (const Ref<QvFxPiece>& piece : arrayFxPiece)
        piece->Play(Action(this, &QvFxControl::CountEndedPiece));
}

void QvFxControl::CountEndedPiece() {
    // Equality lets the callback through on the last piece alone: with three pieces, on the third
    // end.
    if (++fxEndCount == arrayFxPiece.size())
        delegateEnd(typeEffect);
}

void QvFxControl::Stop() {
    for (const Ref<QvFxPiece>& piece : arrayFxPiece)
        piece->Release();
}

void QvEffectAutoDestruct::OnStart() {
    StartRoutine(&QvEffectAutoDestruct::ReturnWhenDone);
}

Routine QvEffectAutoDestruct::ReturnWhenDone() {
    // The flag is looked at once per frame, so an early end takes effect when the routine next
    // resumes, not inside PlayOnce.
    for (float accumulated = 0; !destructQuickly && accumulated <= duration;) {
        accumulated += Time::Delta();
        co_await NextFrame();
    }
    Pooled::Return(node);
    std::erase(QvFxControl::listAutoDestruct, this);
    // The node lives on in the pool, and its next PlayOnce adds a new component; this one must not
    // stay behind on it.
    DestroyComponent();
}

} // namespace kv

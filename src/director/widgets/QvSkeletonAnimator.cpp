/*
 * Plays a group of skeletal animations when an event carries this component's key, and hides them
 * after a set time. A flourish can also be reserved first and played later by
 * EVENT_FXGUI_PLAY_RESERVED.
 */
#include "director/widgets/QvSkeletonAnimator.h"

#include "engine/anim/SkeletalEffect.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"

namespace kv {

COMPONENT(QvSkeletonAnimator, FIELD(eventSelected), FIELD(arrayAnimation), FIELD(playTime), METHOD(EVENT_FXGUI_PLAY),
          METHOD(EVENT_FXGUI_STOP), METHOD(EVENT_FXGUI_RESERVE), METHOD(EVENT_FXGUI_PLAY_RESERVED))

void QvSkeletonAnimator::OnCreate() {
    JxEventListener::AddListeners(
        this, {"EVENT_FXGUI_PLAY", "EVENT_FXGUI_STOP", "EVENT_FXGUI_RESERVE", "EVENT_FXGUI_PLAY_RESERVED"});
}

void QvSkeletonAnimator::EVENT_FXGUI_PLAY(EVENT key) {
    if (key != eventSelected || !node->IsActiveInHierarchy())
        return;
    float longest = 0;
    for (const Ref<SkeletalEffect>& animation : arrayAnimation) {
        animation->node->Show();
        animation->Restart();
        longest = std::max(longest, animation->Length());
    }
    // Restarting drops the hide still pending from an earlier play, which would cut this one
    // short. With playTime -1 and lengths of 1 and 2.5 seconds, it hides after 2.5.
    RestartRoutine(&QvSkeletonAnimator::HideAfter, playTime > 0 ? playTime : longest);
    isReserved = false;
}

Routine QvSkeletonAnimator::HideAfter(float seconds) {
    co_await Seconds(seconds);
    JxUtil::ActivateGameObject(arrayAnimation, false);
}

void QvSkeletonAnimator::EVENT_FXGUI_STOP(EVENT key) {
    if (key != eventSelected)
        return;
    for (const Ref<SkeletalEffect>& animation : arrayAnimation) {
        animation->Rewind();
        animation->node->Hide();
    }
}

void QvSkeletonAnimator::EVENT_FXGUI_RESERVE(EVENT key) {
    if (key == eventSelected)
        isReserved = true;
}

void QvSkeletonAnimator::EVENT_FXGUI_PLAY_RESERVED(EVENT key) {
    // EVENT_FXGUI_PLAY checks the key and clears the reservation only when it really plays, so a
    // hidden flourish keeps its reservation.
    if (isReserved)
        EVENT_FXGUI_PLAY(key);
}

} // namespace kv

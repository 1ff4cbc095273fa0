/*
 * Hands the name carried by each "EVENT_UI_KNIGHT_ANIMATION" to the animator as a trigger, so the
 * sender decides which animation the knight plays.
 */
#include "director/widgets/QvUIAnimationKnight.h"

#include "engine/anim/Animator.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT(QvUIAnimationKnight, FIELD(animControl), METHOD(EVENT_UI_KNIGHT_ANIMATION))

void QvUIAnimationKnight::OnCreate() {
    JxEventListener::AddListener("EVENT_UI_KNIGHT_ANIMATION", this);
}

void QvUIAnimationKnight::EVENT_UI_KNIGHT_ANIMATION(const std::string& trigger) {
    animControl->SetTrigger(trigger);
}

} // namespace kv

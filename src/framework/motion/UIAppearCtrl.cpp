/*
 * Drives an element's animator and leaves what comes later, such as hiding or switching the
 * animator off, to routines started through After. Plain Appear and Disappear first stop all of
 * these routines, so anything to be scheduled has to be started after them, as the Appear
 * overloads do. DelayedAppear and DelayedDisable stop nothing and only add a routine.
 */
#include "framework/motion/UIAppearCtrl.h"

#include "engine/anim/Animator.h"

namespace kv {

COMPONENT(UIAppearCtrl, FIELD(m_anim), FIELD(m_objAppearTarget), FIELD(m_objDisableTarget), FIELD(m_objDestroyTarget),
          FIELD(m_bForceAppear), FIELD(m_fDelayDeactive), FIELD(m_bDeactivateAfterDisappear),
          FIELD(m_bDestroyAfterDisappear), METHOD(DelayedAppear), METHOD(Disappear), METHOD(DisableImmediate),
          METHOD(DelayedDisable))

namespace {

constexpr float kRestMargin = 0.1f;

Routine RunLater(float realSeconds, std::function<void()> step) {
    co_await RealSeconds(realSeconds);
    step();
}

} // namespace

void UIAppearCtrl::OnStart() {
    FillDefaults();
}

void UIAppearCtrl::Appear() {
    FillDefaults();
    // Read before Show, after which it could no longer tell whether the element had been hidden.
    const bool wasHidden = !m_objAppearTarget->IsActive();
    m_objAppearTarget->Show();
    m_anim->SetEnabled(true);
    // This also drops an earlier order to switch the animator off, which would cut the new
    // animation short. It must stay above RestAnimatorAfter, or it would stop that routine too.
    StopAllRoutines();
    if (m_bForceAppear || wasHidden)
        m_anim->Restart("Appear");
    else
        m_anim->Play("Appear");
    RestAnimatorAfter(m_anim->StateLength() + kRestMargin);
}

void UIAppearCtrl::Appear(bool bDisableAnimComponent) {
    Appear();
    // This comes 0.1 s before the switch-off that Appear has scheduled, which then finds the
    // animator already disabled.
    if (bDisableAnimComponent)
        RestAnimatorAfter(m_anim->StateLength());
}

void UIAppearCtrl::Appear(float fTimeToDisappear) {
    Appear();
    After(fTimeToDisappear, [this] { Disappear(true, false); });
}

void UIAppearCtrl::DelayedAppear(float fDelay) {
    FillDefaults();
    m_objAppearTarget->Hide();
    node->Show();
    After(fDelay, [this] { Appear(); });
}

void UIAppearCtrl::Disappear(bool bDisable, bool bDestroy) {
    FillDefaults();
    StopAllRoutines();
    // On a hidden element the call ends here, with the pending routines stopped but nothing
    // disabled or destroyed, even if bDestroy is set.
    if (!m_anim->node->IsActiveInHierarchy())
        return;
    m_anim->SetEnabled(true);
    m_anim->Play("DisAppear");
    // The length replaces the 0 for good, so later calls wait just as long.
    if (m_fDelayDeactive == 0)
        m_fDelayDeactive = m_anim->StateLength();
    After(m_fDelayDeactive, [=, this] { FinishDisappearing(bDisable, bDestroy); });
}

void UIAppearCtrl::DisableImmediate() {
    FillDefaults();
    m_objDisableTarget->Hide();
}

void UIAppearCtrl::DelayedDisable(float fDelayTime) {
    After(fDelayTime, [this] { DisableImmediate(); });
}

// Every operation begins with this, since an element is often used in the frame that made it.
void UIAppearCtrl::FillDefaults() {
    if (!m_anim)
        m_anim = node->GetInChildren<Animator>(Search::All);
    if (!m_anim)
        return;
    if (!m_objAppearTarget)
        m_objAppearTarget = m_anim->node;
    if (!m_objDisableTarget)
        m_objDisableTarget = m_anim->node;
}

void UIAppearCtrl::RestAnimatorAfter(float realSeconds) {
    if (node->IsActiveInHierarchy())
        After(realSeconds, [this] { m_anim->SetEnabled(false); });
}

void UIAppearCtrl::After(float realSeconds, std::function<void()> step) {
    StartRoutine(RunLater(realSeconds, std::move(step)));
}

void UIAppearCtrl::FinishDisappearing(bool disable, bool destroy) {
    // Fields and arguments add up, and destroying wins over hiding: Disappear(true, false) still
    // destroys if m_bDestroyAfterDisappear is set.
    if (m_bDestroyAfterDisappear || destroy) {
        if (const Ref<Node> target = m_objDestroyTarget ? m_objDestroyTarget : m_objDisableTarget)
            target->Destroy();
    } else if (m_bDeactivateAfterDisappear || disable) {
        m_objDisableTarget->Hide();
    }
}

} // namespace kv

#pragma once

#include "engine/Engine.h"

namespace kv {

class Animator;

// Shows and hides an interface element through the states "Appear" and "DisAppear" of its animator. It waits in real
// time, and each Appear or Disappear cancels whatever was still to come.
class UIAppearCtrl : public Component {
    DECLARE_COMPONENT(UIAppearCtrl, Component);

public:
    virtual void Appear();
    virtual void DelayedAppear(float fDelay);
    virtual void Disappear(bool bDisable, bool bDestroy);

    void Appear(bool bDisableAnimComponent);
    void Appear(float fTimeToDisappear);
    void DisableImmediate();
    void DelayedDisable(float fDelayTime);

    Ref<Animator> m_anim;         // by default the first one below
    Ref<Node> m_objAppearTarget;  // by default the animator's node
    Ref<Node> m_objDisableTarget; // the same
    Ref<Node> m_objDestroyTarget;
    bool m_bForceAppear = false;
    float m_fDelayDeactive = 1; // 0 stands for the length of "DisAppear"
    bool m_bDeactivateAfterDisappear = false;
    bool m_bDestroyAfterDisappear = false;

protected:
    void OnStart() override;

private:
    void FillDefaults();
    void RestAnimatorAfter(float realSeconds);
    void After(float realSeconds, std::function<void()> step);
    void FinishDisappearing(bool disable, bool destroy);
};

} // namespace kv

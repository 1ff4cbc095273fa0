#include "battle/scenery/PrincessAnimCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/render/Light.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT(PrincessAnimCtrl, FIELD(m_objLight), METHOD(EVENT_PRINCESS_ANIMATION))
COMPONENT(QvRampartShake)

void PrincessAnimCtrl::OnCreate() {
    m_light = m_objLight->Get<Light>();
    animControl = node->GetInChildren<Animator>();
}

void PrincessAnimCtrl::OnEnable() {
    JxEventListener::AddListener("EVENT_PRINCESS_ANIMATION", this);
}

void PrincessAnimCtrl::OnDisable() {
    JxEventListener::RemoveListener(this);
}

void PrincessAnimCtrl::EVENT_PRINCESS_ANIMATION(const std::string& strAnim) {
    StopRoutine(&PrincessAnimCtrl::FadeLight);
    if (strAnim == "turn_front") {
        m_light->intensity = 1;
        m_objLight->Show();
    } else {
        StartRoutine(&PrincessAnimCtrl::FadeLight);
    }
    animControl->ResetTrigger("turn_front");
    animControl->ResetTrigger("turn_back");
    animControl->SetTrigger(strAnim);
}

Routine PrincessAnimCtrl::FadeLight() {
    for (float intensity = 1; intensity >= 0; intensity -= Time::Delta()) {
        m_light->intensity = intensity;
        co_await NextFrame();
    }
    m_objLight->Hide();
}

} // namespace kv

/*
 * Turns three broadcast events into animator triggers and lamp changes, listening only while the
 * component is enabled. An animation request names the trigger to set, and any name other than
 * "turn_front" also fades the lamp out. The handler stops a running fade first, so the old routine
 * cannot dim or hide a lamp that has just been lit.
 */
#include "battle/scenery/PrincessAnimCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/render/Light.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT(PrincessAnimCtrl, FIELD(m_objLight), METHOD(EVENT_PRINCESS_ANIMATION), METHOD(EVENT_PRINCESS_DAMAGE),
          METHOD(EVENT_UI_PRINCESS_ENDING), PROBE(clip, std::string(self.animControl->StateName())))
COMPONENT(QvRampartShake)

namespace {

constexpr float kFlinchFade = 0.05f;

} // namespace

void PrincessAnimCtrl::OnCreate() {
    m_light = m_objLight->Get<Light>();
    animControl = node->GetInChildren<Animator>();
}

void PrincessAnimCtrl::OnEnable() {
    JxEventListener::AddListeners(this,
                                  {"EVENT_PRINCESS_ANIMATION", "EVENT_PRINCESS_DAMAGE", "EVENT_UI_PRINCESS_ENDING"});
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
    // Both turns are cleared first, so that an earlier request still waiting cannot play after the
    // new one.
    animControl->ResetTrigger("turn_front");
    animControl->ResetTrigger("turn_back");
    animControl->SetTrigger(strAnim);
}

// A shot may still land after her defeat, or on her way to the lobby.
void PrincessAnimCtrl::EVENT_PRINCESS_DAMAGE() {
    if (animControl->IsInState("command"))
        animControl->CrossFade("flinch", kFlinchFade);
}

void PrincessAnimCtrl::EVENT_UI_PRINCESS_ENDING() {
    animControl->SetTrigger("duck");
}

Routine PrincessAnimCtrl::FadeLight() {
    // Starts from full and loses one unit per second: frames of 0.25 seconds write 1, 0.75, 0.5,
    // 0.25 and 0. With uneven frames the last value may stay above 0, so hiding the lamp is what
    // ends the light.
    for (float intensity = 1; intensity >= 0; intensity -= Time::Delta()) {
        m_light->intensity = intensity;
        co_await NextFrame();
    }
    m_objLight->Hide();
}

} // namespace kv

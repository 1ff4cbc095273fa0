/*
 * Follows the effects switch by enabling or disabling the audio source on its own node, both when
 * the switch is broadcast and when the node is enabled.
 */
#include "framework/sound/QvSoundControl.h"

#include "framework/JxEventListener.h"
#include "framework/sound/QvSoundManager.h"

namespace kv {

COMPONENT(QvSoundControl, METHOD(EVENT_FX_SOUND_PAUSE))

void QvSoundControl::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_FX_SOUND_PAUSE"});
}

void QvSoundControl::OnEnable() {
    // Catches up with a switch that was broadcast before this component was listening. Without a
    // manager the source is left as it is.
    if (QvSoundManager::Static)
        EVENT_FX_SOUND_PAUSE(!QvSoundManager::Static->IsEnableEffect());
}

void QvSoundControl::EVENT_FX_SOUND_PAUSE(bool isPause) {
    audioSource = node->Get<AudioSource>();
    if (audioSource)
        audioSource->SetEnabled(!isPause);
}

} // namespace kv

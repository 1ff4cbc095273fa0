/*
 * Passes a component's clip, volume and pitch to the shared interface sound player.
 */
#include "framework/sound/QvUiSound.h"

#include "framework/JxUtil.h"

namespace kv {

COMPONENT(QvUiSound, FIELD(audioClip), FIELD(volume), FIELD(pitch), METHOD(PlaySound))
COMPONENT(SoundOnShow)

void QvUiSound::PlaySound() {
    JxUtil::PlaySound(audioClip, volume, pitch);
}

} // namespace kv

#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace kv {

// Silences the audio source of its own node while effects are switched off.
class QvSoundControl : public Component {
    DECLARE_COMPONENT(QvSoundControl, Component);

public:
    void EVENT_FX_SOUND_PAUSE(bool isPause);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<AudioSource> audioSource;
};

} // namespace kv

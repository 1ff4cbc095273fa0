#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace kv {

// The click of a button, which lists `PlaySound` among its handlers.
class QvUiSound : public Component {
    DECLARE_COMPONENT(QvUiSound, Component);

public:
    void PlaySound();

private:
    AudioClip audioClip;
    float volume = 1;
    float pitch = 1;
};

// The sound of a banner or an effect, played whenever its node is shown. It rings on after the node has gone.
class SoundOnShow : public QvUiSound {
    DECLARE_COMPONENT(SoundOnShow, QvUiSound);

private:
    void OnEnable() override { PlaySound(); }
};

} // namespace kv

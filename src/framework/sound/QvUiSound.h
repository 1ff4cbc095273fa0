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

} // namespace kv

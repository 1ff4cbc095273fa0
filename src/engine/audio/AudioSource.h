#pragma once

#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"

#include <list>
#include <optional>

namespace kv {

// Plays a clip. It sounds only while it is live: disabling it, or hiding its node, stops it.
class AudioSource : public Component {
    DECLARE_COMPONENT(AudioSource, Component);

public:
    void Play(); // from the start, also when it is playing or paused
    void Stop();
    void Pause();
    void Unpause(); // goes on where it paused; a stopped source stays stopped
    bool IsPlaying() const;

    // Plays another clip once, over whatever this source is playing.
    void PlayOnce(const AudioClip& other, float volumeScale = 1);

    // How often any source has started that clip in this run.
    static int TimesPlayed(const AudioClip& clip);

    // A change counts from the next start.
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Admit(const AudioClip& wanted) const;

    std::optional<Voice> voice;
    std::list<Voice> extraVoices;
};

// Marks the node at which interface sounds are played. No sound is positional, so it changes nothing that is heard.
class AudioListener : public Component {
    DECLARE_COMPONENT(AudioListener, Component);
};

} // namespace kv

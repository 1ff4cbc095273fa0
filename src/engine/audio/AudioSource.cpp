/*
 * Starts and stops the voices of a component: one main voice, which Play() replaces, and a list of
 * extra ones that sound over it. Both ways of starting pass through Admit(), which also counts the
 * start under the clip's name. Pausing touches the main voice alone, while stopping or disabling
 * ends them all.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Runtime.h"
#include "engine/scene/ClassTable.h"

namespace kv {
namespace {

struct Playback : System {
    void OnPause(bool paused) override { Speaker::Hold(paused); }

    std::map<std::string, int> timesPlayed;
};

} // namespace

COMPONENT(AudioSource, FIELD(clip), FIELD(loop), FIELD(playOnEnable), FIELD(volume), FIELD(pitch), METHOD(Play),
          METHOD(Stop))
COMPONENT(AudioListener)

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    if (Admit(clip))
        voice.emplace(clip, Voice::Options{loop, volume, pitch});
}

void AudioSource::PlayOnce(const AudioClip& other, float volumeScale) {
    // A finished voice keeps its mixer channel until it is destroyed, so these go before the new
    // one looks for a free channel.
    extraVoices.remove_if(std::mem_fn(&Voice::IsOver));
    if (Admit(other))
        extraVoices.emplace_back(other, Voice::Options{false, volume * volumeScale, pitch});
}

bool AudioSource::Admit(const AudioClip& wanted) const {
    if (!wanted || !IsLive())
        return false;
    ++Engine::Get<Playback>().timesPlayed[wanted.name];
    return true;
}

void AudioSource::Stop() {
    voice.reset();
    extraVoices.clear();
}

void AudioSource::Pause() {
    if (voice)
        voice->SetPaused(true);
}

void AudioSource::Unpause() {
    if (voice)
        voice->SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return voice && !voice->IsPaused() && !voice->IsOver();
}

int AudioSource::TimesPlayed(const AudioClip& clip) {
    return Engine::Get<Playback>().timesPlayed[clip.name];
}

} // namespace kv

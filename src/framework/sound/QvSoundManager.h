#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "framework/sound/SoundIds.h"

namespace kv {

// Plays the music and the effects that the bus asks for, each on a source of its own, and keeps the player's two
// switches.
class QvSoundManager : public Component, public Published<QvSoundManager> {
    DECLARE_COMPONENT(QvSoundManager, Component);

public:
    void EnableMusic(bool inEnable);
    void EnableEffect(bool inEnable);
    bool IsEnableMusic() const { return enableMusic; }
    bool IsEnableEffect() const { return enableEffect; }

    void EVENT_PLAY_SOUND_FX(SOUND_FX inFx);
    void EVENT_PLAY_SOUND_BGM(SOUND_BGM inBGM, bool inRestart);
    void EVENT_STOP_SOUND_BGM(SOUND_BGM inBGM);
    void EVENT_PAUSE_SOUND_BGM();
    void EVENT_RESUME_SOUND_BGM();

    // END when no music can be heard.
    SOUND_BGM PlayingTrack() const;

private:
    void OnCreate() override;
    Ref<AudioSource> AddSource(const AudioClip& clip, bool loop);

    std::array<AudioClip, size_t(SOUND_BGM::END)> arrayBGM;
    std::array<AudioClip, size_t(SOUND_FX::END)> arrayFx;
    std::vector<Ref<AudioSource>> arrayComponentBGM;
    std::vector<Ref<AudioSource>> arrayComponentFx;
    bool enableMusic = true;
    bool enableEffect = true;
    int recent = -1; // the track that was started last
};

} // namespace kv

/*
 * Builds one audio source for each music and effect clip, then plays them by identifier as events
 * arrive. The identifier is the index into the list of sources, so the clips must stay in the
 * order of the enums. Two switches, stored in the preferences, decide what may be heard. Music
 * goes on holding its track while it is switched off, whereas an effect asked for in that state is
 * dropped.
 */
#include "framework/sound/QvSoundManager.h"

#include "engine/storage/Preferences.h"
#include "framework/JxEventListener.h"

namespace kv {
namespace {

constexpr std::string_view kMusicKey = "ENABLE_MUSIC";
constexpr std::string_view kEffectKey = "ENABLE_EFFECT_SOUND";

// None for an identifier that is out of range.
template <class Id>
Ref<AudioSource> SourceOf(const std::vector<Ref<AudioSource>>& sources, Id id) {
    // The cast turns a negative identifier into a huge index, so `recent` at its initial -1 also
    // gives no source.
    return size_t(id) < sources.size() ? sources[size_t(id)] : nullptr;
}

} // namespace

COMPONENT(QvSoundManager, FIELD(arrayBGM), FIELD(arrayFx), METHOD(EVENT_PLAY_SOUND_FX), METHOD(EVENT_PLAY_SOUND_BGM),
          METHOD(EVENT_STOP_SOUND_BGM), METHOD(EVENT_PAUSE_SOUND_BGM), METHOD(EVENT_RESUME_SOUND_BGM),
          PROBE(enableMusic, self.enableMusic), PROBE(enableEffect, self.enableEffect),
          PROBE(playing, self.PlayingTrack()))

void PlaySoundFx(SOUND_FX effect) {
    JxEventListener::Broadcast("EVENT_PLAY_SOUND_FX", effect);
}

void QvSoundManager::OnCreate() {
    Static = this;
    JxEventListener::AddListeners(this, {"EVENT_PLAY_SOUND_FX", "EVENT_PLAY_SOUND_BGM", "EVENT_STOP_SOUND_BGM",
                                         "EVENT_PAUSE_SOUND_BGM", "EVENT_RESUME_SOUND_BGM"});
    // The sources must exist before the switches are applied below, since EnableMusic walks
    // through the music sources. They are added in clip order, which keeps identifier and index
    // the same.
    for (const AudioClip& clip : arrayBGM)
        arrayComponentBGM.push_back(AddSource(clip, true));
    for (const AudioClip& clip : arrayFx)
        arrayComponentFx.push_back(AddSource(clip, false));
    // A player without a stored choice gets the default 1, so both music and effects start
    // switched on.
    EnableMusic(Preferences::GetInt(kMusicKey, 1) == 1);
    EnableEffect(Preferences::GetInt(kEffectKey, 1) == 1);
}

Ref<AudioSource> QvSoundManager::AddSource(const AudioClip& clip, bool loop) {
    Speaker::Prepare(clip);
    const Ref<AudioSource> source = node->Add<AudioSource>();
    source->clip = clip;
    source->loop = loop;
    return source;
}

void QvSoundManager::EnableMusic(bool inEnable) {
    enableMusic = inEnable;
    Preferences::SetInt(kMusicKey, inEnable);
    // Pausing rather than stopping lets the music go on when it is switched back on.
    for (const Ref<AudioSource>& track : arrayComponentBGM) {
        if (inEnable)
            track->Unpause();
        else
            track->Pause();
    }
}

void QvSoundManager::EnableEffect(bool inEnable) {
    enableEffect = inEnable;
    Preferences::SetInt(kEffectKey, inEnable);
    // The broadcast reaches the sources outside this manager, such as those that QvSoundControl
    // looks after. The manager's own effects are held back in EVENT_PLAY_SOUND_FX instead.
    JxEventListener::Broadcast("EVENT_FX_SOUND_PAUSE", !inEnable);
}

void QvSoundManager::EVENT_PLAY_SOUND_FX(SOUND_FX inFx) {
    if (const Ref<AudioSource> effect = SourceOf(arrayComponentFx, inFx); effect && enableEffect)
        effect->Play();
}

void QvSoundManager::EVENT_PLAY_SOUND_BGM(SOUND_BGM inBGM, bool inRestart) {
    const Ref<AudioSource> chosen = SourceOf(arrayComponentBGM, inBGM);
    // An unknown track leaves the current music alone, because this test comes before the others
    // are stopped.
    if (!chosen)
        return;
    for (const Ref<AudioSource>& track : arrayComponentBGM) {
        if (track != chosen)
            track->Stop();
    }
    // Asking for the track that is already playing lets it run on, unless a restart is wanted. A
    // scene can therefore request its music again without a break.
    if (inRestart || !chosen->IsPlaying()) {
        chosen->Play();
        recent = int(inBGM);
    }
    // The track is started even while music is off and paused at once, so that EnableMusic(true)
    // has something to unpause.
    if (!enableMusic)
        chosen->Pause();
}

void QvSoundManager::EVENT_STOP_SOUND_BGM(SOUND_BGM inBGM) {
    if (const Ref<AudioSource> track = SourceOf(arrayComponentBGM, inBGM))
        track->Stop();
}

void QvSoundManager::EVENT_PAUSE_SOUND_BGM() {
    if (const Ref<AudioSource> track = SourceOf(arrayComponentBGM, recent))
        track->Pause();
}

void QvSoundManager::EVENT_RESUME_SOUND_BGM() {
    // A resume event must not override the player's switch, hence the second test.
    if (const Ref<AudioSource> track = SourceOf(arrayComponentBGM, recent); track && enableMusic)
        track->Unpause();
}

SOUND_BGM QvSoundManager::PlayingTrack() const {
    const Ref<AudioSource> track = SourceOf(arrayComponentBGM, recent);
    // A paused or stopped track counts as none, as does the time before the first one was started.
    return track && track->IsPlaying() ? SOUND_BGM(recent) : SOUND_BGM::END;
}

} // namespace kv

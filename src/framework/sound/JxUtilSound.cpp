// The part of JxUtil that plays interface sounds.

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "framework/JxUtil.h"

namespace kv::JxUtil {
namespace {

// Plays interface sounds through one audio source that sits beside the scene's audio listener.
// PlaySound filters out quick repeats and inaudible requests, finds a live listener, and then
// plays the clip. The volume is read from the preferences on first use and kept in the shared
// state afterwards.
constexpr std::string_view kVolumeKey = "Sound";
constexpr float kRepeatGuardSeconds = 0.1f;
constexpr float kInaudible = 0.01f;

struct InterfaceSound {
    AudioClip mLastClip;
    float mLastTimestamp = 0;
    Ref<AudioListener> mListener;
    bool mLoaded = false;
    float mGlobalVolume = 1;
};

InterfaceSound& State() {
    return Engine::Get<InterfaceSound>();
}

// Prefers a live listener that is already in the scene. Failing that, it puts one on the main
// camera, or on another camera if there is no main one, and gives null when the scene has no
// camera.
Ref<AudioListener> FindOrAddListener() {
    for (Component* listener : Scene::FindAll(AudioListener::StaticClass(), Search::ActiveOnly)) {
        if (listener->IsLive())
            return static_cast<AudioListener*>(listener);
    }
    const Ref<Camera> camera = Camera::Main() ? Camera::Main() : Scene::FindComponent<Camera>();
    return camera ? camera->node->GetOrAdd<AudioListener>() : nullptr;
}

bool IsListening(Ref<AudioListener> listener) {
    return listener && listener->IsLive();
}

} // namespace

Ref<AudioSource> PlaySound(const AudioClip& clip, float volume, float pitch) {
    InterfaceSound& state = State();
    // Only the last clip is remembered: the same clip asked for again 0.05 seconds later is
    // dropped, while a different clip in between lets it through.
    if (clip == state.mLastClip && Time::Real() < state.mLastTimestamp + kRepeatGuardSeconds)
        return nullptr;
    state.mLastClip = clip;
    state.mLastTimestamp = Time::Real();

    // The player's setting scales the caller's volume: 0.5 * 0.01 = 0.005 is below the limit, so
    // nothing is played.
    const float loudness = soundVolume() * volume;
    if (!clip || loudness <= kInaudible)
        return nullptr;
    // The remembered listener may have gone with its scene, so it is checked on every call and
    // looked up again when needed.
    if (!IsListening(state.mListener))
        state.mListener = FindOrAddListener();
    if (!IsListening(state.mListener))
        return nullptr;

    // Later sounds reuse this source, so the pitch has to be set anew for each of them.
    const Ref<AudioSource> source = state.mListener->node->GetOrAdd<AudioSource>();
    source->pitch = pitch;
    source->PlayOnce(clip, loudness);
    return source;
}

float soundVolume() {
    InterfaceSound& state = State();
    // The exchange returns false just once, which limits the read of the preferences to the first
    // call.
    if (!std::exchange(state.mLoaded, true))
        state.mGlobalVolume = Preferences::GetFloat(kVolumeKey, 1);
    return state.mGlobalVolume;
}

void SetSoundVolume(float volume) {
    // The comparison also forces the first load. Without it, a later soundVolume call could
    // replace the new volume with the stored one.
    if (volume == soundVolume())
        return;
    State().mGlobalVolume = volume;
    Preferences::SetFloat(kVolumeKey, volume);
}

} // namespace kv::JxUtil

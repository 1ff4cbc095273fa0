#include "engine/audio/Speaker.h"

#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>

namespace kv {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 64;
constexpr int kMusicChannel = kChannels; // not one of the mixer's, which plays music beside them
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

using Samples = std::vector<float>;

// Empty for a file that cannot be decoded.
Samples Decode(const std::filesystem::path& file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk)
        return {};
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(float)};
}

Samples Repitch(const Samples& original, float pitch) {
    Samples samples;
    for (double frame = 0; (size_t(frame) + 2) * kStereo <= original.size(); frame += pitch) {
        const size_t first = size_t(frame) * kStereo;
        for (size_t i = first; i < first + kStereo; ++i)
            samples.push_back(Lerp(original[i], original[i + kStereo], float(frame - std::floor(frame))));
    }
    return samples;
}

struct Channel {
    const Voice* voice = nullptr;
    Samples repitched;
    Mix_Chunk chunk{};
    int loops = 0;
    std::string file;
    // Set up, but not yet given to the mixer: a voice that begins held or paused waits until it may be heard.
    bool waiting = false;
};

struct Device {
    const std::shared_future<Samples>& Decoding(const AudioClip& clip) {
        std::shared_future<Samples>& decoding = clips[clip.name];
        if (!decoding.valid())
            decoding = std::async(std::launch::async, Decode, Resources::Locate(clip.File()).value_or(""));
        return decoding;
    }

    int Loudness(const Voice::Options& options) const { return int(Clamp01(options.volume * volume) * MIX_MAX_VOLUME); }

    void PlayMusic(const AudioClip& clip, const Voice::Options& options) {
        music.reset(Mix_LoadMUS(Resources::Locate(clip.File()).value_or("").c_str()));
        if (!music) {
            Log::Warning("Cannot play {}", clip.File());
            return;
        }
        Mix_VolumeMusic(Loudness(options));
        SetUp(kMusicChannel, clip, options);
    }

    void Play(int index, const AudioClip& clip, const Voice::Options& options) {
        Channel& channel = channels[index];
        const Samples* samples = &Decoding(clip).get();
        if (options.pitch != 1) {
            channel.repitched = Repitch(*samples, std::clamp(options.pitch, kLowestPitch, kHighestPitch));
            samples = &channel.repitched;
        }
        // The mixer only reads the samples, whatever its signature says.
        channel.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<float*>(samples->data())),
                         .alen = Uint32(samples->size() * sizeof(float)),
                         .volume = Uint8(Loudness(options))};
        SetUp(index, clip, options);
    }

    // Starting a channel and then pausing it would leave the mixer to play it in between, for as long as its
    // starter is kept from going on: long enough, on a busy machine, for a short clip to end before its pause.
    void ApplyPause(int index) {
        Channel& channel = channels[index];
        if (!channel.voice)
            return;
        const bool paused = held || channel.voice->IsPaused();
        if (channel.waiting) {
            if (!paused)
                Start(index);
        } else if (index == kMusicChannel) {
            (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
        } else {
            (paused ? Mix_Pause : Mix_Resume)(index);
        }
    }

    void SetUp(int index, const AudioClip& clip, const Voice::Options& options) {
        Channel& channel = channels[index];
        channel.loops = options.loop ? -1 : 0;
        channel.file = clip.File();
        channel.waiting = true;
        ApplyPause(index);
    }

    void Start(int index) {
        Channel& channel = channels[index];
        channel.waiting = false;
        const int started = index == kMusicChannel ? Mix_PlayMusic(music.get(), channel.loops)
                                                   : Mix_PlayChannel(index, &channel.chunk, channel.loops);
        if (started < 0)
            Log::Warning("Cannot play {}", channel.file);
    }

    float volume = 1;
    bool held = false;
    Limiter limiter; // used by the audio thread alone
    std::array<Channel, kChannels + 1> channels;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, std::shared_future<Samples>> clips;
};

std::optional<Device> device;

void LimitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(stream), size_t(bytes) / sizeof(float)});
}

} // namespace

Speaker::Speaker(float volume) {
    // Mixing in floating point leaves headroom for the limiter to work with.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        Log::Warning("Playing without sound: {}", Mix_GetError());
        return;
    }
    // Left alone, the mixer sets a codec up at its first use, which would be on several decoding threads at once.
    Mix_Init(MIX_INIT_OGG);
    // The mixer marks a paused channel with the clock's reading, and a mark of 0 with none: a pause made within the
    // clock's first millisecond, which starts with the device, would not hold.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    device.emplace().volume = volume;
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(LimitMix, &device->limiter);
}

Speaker::~Speaker() {
    if (device) {
        Mix_SetPostMix(nullptr, nullptr);
        device.reset();
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Prepare(const AudioClip& clip) {
    if (device && clip && !clip.IsMusic())
        device->Decoding(clip);
}

void Speaker::Hold(bool held) {
    if (!device || std::exchange(device->held, held) == held)
        return;
    for (int index = 0; index <= kMusicChannel; ++index)
        device->ApplyPause(index);
}

Voice::Voice(const AudioClip& clip, const Options& options) : loop(options.loop) {
    if (!device)
        return;
    if (clip.IsMusic()) {
        channel = kMusicChannel;
        device->channels[channel] = {.voice = this};
        device->PlayMusic(clip, options);
        return;
    }
    const auto effects = std::span(device->channels).first(kChannels);
    const auto free = std::ranges::find(effects, nullptr, &Channel::voice);
    if (free == effects.end())
        return;
    free->voice = this;
    channel = int(free - effects.begin());
    device->Play(channel, clip, options);
}

Voice::~Voice() {
    if (!HasChannel())
        return;
    if (channel == kMusicChannel)
        device->music.reset();
    else
        Mix_HaltChannel(channel);
    // A channel that waits for its next voice holds no samples: over a long play most of them would keep one.
    device->channels[channel] = {};
}

void Voice::SetPaused(bool value) {
    paused = value;
    if (HasChannel())
        device->ApplyPause(channel);
}

bool Voice::IsOver() const {
    return !loop && !(HasChannel() && (device->channels[channel].waiting ||
                                       (channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel))));
}

bool Voice::HasChannel() const {
    return channel != kNoChannel && device->channels[channel].voice == this;
}

} // namespace kv

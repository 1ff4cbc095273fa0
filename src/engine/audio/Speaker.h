#pragma once

#include "engine/audio/AudioClip.h"

namespace kv {

// The sound device, open for as long as this object lives; it must outlive every voice. Without a speaker, or on a
// machine without a device, everything goes on as usual, in silence.
class Speaker {
public:
    explicit Speaker(float volume);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Starts decoding a clip on another thread, so that its first playing need not wait.
    static void Prepare(const AudioClip& clip);

    // Stands every voice still while the game is in the background.
    static void Hold(bool held);
};

// One playing of a clip, from construction until its end or the voice's. In silence only a loop lasts.
class Voice {
public:
    struct Options {
        bool loop = false;
        float volume = 1;
        float pitch = 1;
    };

    Voice(const AudioClip& clip, const Options& options);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    bool IsOver() const;

private:
    static constexpr int kNoChannel = -1;

    bool HasChannel() const;

    int channel = kNoChannel;
    bool loop;
    bool paused = false;
};

} // namespace kv

#include "engine/audio/Speaker.h"

#include "engine/audio/Limiter.h"
#include "support/EngineTest.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <fstream>
#include <list>
#include <thread>

namespace {

using namespace std::chrono_literals;

// When set, the next channel that the mixer starts is left to play out before its starter goes on, as happens when
// the starter meets a page that a cold disk is slow to bring in.
std::atomic<bool> stallAfterStart = false;

} // namespace

// Stands in for the mixer's own, which it calls, in this program alone.
extern "C" int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    static const auto original = reinterpret_cast<decltype(&Mix_PlayChannel)>(dlsym(RTLD_NEXT, "Mix_PlayChannel"));
    const int started = original(channel, chunk, loops);
    if (started >= 0 && stallAfterStart.exchange(false))
        for (auto give_up = std::chrono::steady_clock::now() + 2s;
             Mix_Playing(started) && std::chrono::steady_clock::now() < give_up;)
            std::this_thread::sleep_for(1ms);
    return started;
}

namespace kv {
namespace {

// Plays through the real mixer, with a file in place of the device.
class SpeakerTest : public EngineTest {
protected:
    SpeakerTest() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    }
    ~SpeakerTest() override { stallAfterStart = false; }

    float RecordedPeak() const {
        std::ifstream stream(recording, std::ios::binary);
        float peak = 0;
        for (float sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    static void HearOut(const Voice& voice) {
        while (!voice.IsOver())
            std::this_thread::sleep_for(5ms);
    }

    const std::filesystem::path recording = scratch / "recording.raw";
    const AudioClip hit{"effects/hit"};
};

TEST_F(SpeakerTest, ManySoundsAtOnceAreLoudButDoNotClip) {
    {
        const Speaker speaker(1);
        Speaker::Hold(true);
        std::list<Voice> voices;
        for (int count = 0; count < 30; ++count)
            voices.emplace_back(hit, Voice::Options{.pitch = count % 2 ? 1 : 1.2f});
        Speaker::Hold(false);
        HearOut(voices.back());
    }
    EXPECT_NEAR(RecordedPeak(), Limiter::kCeiling, 0.001f);
}

TEST_F(SpeakerTest, APausedVoiceStaysPausedThroughTheBackground) {
    const Speaker speaker(1);
    Speaker::Hold(true);
    stallAfterStart = true;
    Voice paused(hit, {});
    paused.SetPaused(true);
    Speaker::Hold(false);
    HearOut(Voice({"effects/mob_death"}, {}));
    EXPECT_FALSE(paused.IsOver());
    paused.SetPaused(false);
    HearOut(paused);
}

TEST_F(SpeakerTest, TheMixerCanPauseAsSoonAsTheSpeakerIsOpen) {
    const Speaker speaker(1);
    // A voice could not be played and paused so soon, since its clip takes longer to decode.
    std::vector<float> second(44100 * 2);
    Mix_Chunk chunk{.abuf = reinterpret_cast<Uint8*>(second.data()), .alen = Uint32(second.size() * sizeof(float))};
    Mix_PlayChannel(0, &chunk, 0);
    Mix_Pause(0);
    EXPECT_TRUE(Mix_Paused(0));
    Mix_HaltChannel(0);
}

TEST_F(SpeakerTest, ATuneTakesOverFromTheLastAndOutlivesIt) {
    {
        const Speaker speaker(1);
        Speaker::Hold(true);
        std::optional<Voice> lobby(std::in_place, AudioClip{"music/lobby"}, Voice::Options{});
        const Voice battle({"music/battle"}, {});
        EXPECT_TRUE(lobby->IsOver());
        lobby.reset();
        Speaker::Hold(false);
        HearOut(Voice({"effects/mob_death"}, {.volume = 0}));
        EXPECT_FALSE(battle.IsOver());
    }
    EXPECT_GT(RecordedPeak(), 0.01f);
}

TEST_F(SpeakerTest, WithoutADeviceThereIsAWarningAndSilence) {
    setenv("SDL_AUDIODRIVER", "missing", true);
    const Speaker speaker(1);
    EXPECT_TRUE(Voice(hit, {}).IsOver());
    EXPECT_FALSE(Voice(hit, {.loop = true}).IsOver());
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("without sound")));
}

} // namespace
} // namespace kv

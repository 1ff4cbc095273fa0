#include "engine/audio/Speaker.h"

#include "engine/audio/Limiter.h"
#include "support/EngineTest.h"

#include <fstream>
#include <list>
#include <thread>

namespace kv {
namespace {

using namespace std::chrono_literals;

// Plays through the real mixer, with a file in place of the device.
class SpeakerTest : public EngineTest {
protected:
    SpeakerTest() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    }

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
    Voice paused(hit, {});
    paused.SetPaused(true);
    Speaker::Hold(false);
    HearOut(Voice({"effects/mob_death"}, {}));
    EXPECT_FALSE(paused.IsOver());
    paused.SetPaused(false);
    HearOut(paused);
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

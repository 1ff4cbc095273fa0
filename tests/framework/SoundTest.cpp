/*
 * Checks the sound manager by what a caller can observe. Effects are requested through PlaySoundFx
 * and music through broadcast events, and the results are read from the number of times a clip was
 * played, from the sources that are playing or from the track the manager reports. A manager must
 * exist before anything is requested, so each test creates one from its template. END is both the
 * bound of the enums and the answer when no track plays.
 */
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "framework/JxEventListener.h"
#include "framework/sound/QvSoundManager.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

class SoundTest : public EngineTest {
protected:
    static Ref<QvSoundManager> CreateManager() {
        return Instantiate(Templates::Get("global/45_sound"))->Get<QvSoundManager>();
    }

    static void PlayTrack(SOUND_BGM track, bool restart) {
        JxEventListener::Broadcast("EVENT_PLAY_SOUND_BGM", track, restart);
    }
};

TEST_F(SoundTest, EachEffectPlaysTheClipOfItsNameWhileEffectsAreOn) {
    const Ref<QvSoundManager> manager = CreateManager();
    for (const bool enabled : {true, false}) {
        manager->EnableEffect(enabled);
        // The ids run from -1 to END, so the two values just outside the range are requested as
        // well. The pass with effects off must add nothing, which leaves each count at 1.
        for (int id = -1; id <= int(SOUND_FX::END); ++id)
            PlaySoundFx(SOUND_FX(id));
    }
    for (int id = 0; id < int(SOUND_FX::END); ++id) {
        std::string name = EnumName(SOUND_FX(id));
        std::ranges::transform(name, name.begin(), ::tolower);
        EXPECT_EQ(AudioSource::TimesPlayed({"effects/" + name}), 1) << name;
    }
}

TEST_F(SoundTest, OneTrackPlaysAtATimeAndRestartsOnlyWhenAsked) {
    const Ref<QvSoundManager> manager = CreateManager();
    // A pause before any track has started must not disturb the first one.
    JxEventListener::Broadcast("EVENT_PAUSE_SOUND_BGM");
    PlayTrack(SOUND_BGM::BGM_1, true);
    PlayTrack(SOUND_BGM::BGM_2, false);
    PlayTrack(SOUND_BGM::BGM_2, false);
    // END starts nothing, even with restart set, and one source is still playing afterwards.
    PlayTrack(SOUND_BGM::END, true);
    EXPECT_EQ(std::ranges::count_if(manager->node->GetAll<AudioSource>(), &AudioSource::IsPlaying), 1);
    EXPECT_EQ(AudioSource::TimesPlayed({"music/battle"}), 1);
    PlayTrack(SOUND_BGM::BGM_2, true);
    EXPECT_EQ(AudioSource::TimesPlayed({"music/battle"}), 2);

    // A pause remembers its track, so resuming brings BGM_2 back. A stop forgets it, and the later
    // resume finds nothing to play.
    JxEventListener::Broadcast("EVENT_PAUSE_SOUND_BGM");
    EXPECT_EQ(manager->PlayingTrack(), SOUND_BGM::END);
    JxEventListener::Broadcast("EVENT_RESUME_SOUND_BGM");
    EXPECT_EQ(manager->PlayingTrack(), SOUND_BGM::BGM_2);
    JxEventListener::Broadcast("EVENT_STOP_SOUND_BGM", SOUND_BGM::BGM_2);
    JxEventListener::Broadcast("EVENT_RESUME_SOUND_BGM");
    EXPECT_EQ(manager->PlayingTrack(), SOUND_BGM::END);
}

TEST_F(SoundTest, MusicThatIsSwitchedOffWaitsUntilItIsSwitchedOn) {
    // Set before the manager exists, because the manager reads it on creation: 2 is written back
    // as 0 and music starts switched off.
    Preferences::SetInt("ENABLE_MUSIC", 2);
    const Ref<QvSoundManager> manager = CreateManager();
    EXPECT_EQ(Preferences::GetInt("ENABLE_MUSIC", -1), 0);
    PlayTrack(SOUND_BGM::BGM_1, true);
    // Resuming does not get round the switch. The requested track is kept, and EnableMusic starts
    // it without another request.
    JxEventListener::Broadcast("EVENT_RESUME_SOUND_BGM");
    EXPECT_EQ(manager->PlayingTrack(), SOUND_BGM::END);
    manager->EnableMusic(true);
    EXPECT_EQ(manager->PlayingTrack(), SOUND_BGM::BGM_1);
}

TEST_F(SoundTest, AControlledSourceFollowsTheEffectSwitch) {
    const Ref<QvSoundManager> manager = CreateManager();
    manager->EnableEffect(false);
    // playOnEnable alone would start this loop at once; the control beside it holds it back until
    // effects are on.
    const Ref<AudioSource> source =
        Spawn("{QvSoundControl: {}, AudioSource: {clip: effects/warning, loop: true, playOnEnable: true}}")
            ->Get<AudioSource>();
    EXPECT_FALSE(source->IsPlaying());
    manager->EnableEffect(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, TheKitsButtonsClickWhileEffectsAreOn) {
    const Ref<QvSoundManager> manager = CreateManager();
    Spawn("{Canvas: {}, children: [{use: button}]}");
    // Both passes press the same button, so a click made with effects off would raise the count to
    // 2.
    for (const bool enabled : {true, false}) {
        manager->EnableEffect(enabled);
        Input::FeedPress({kScreenWidth / 2, kScreenHeight / 2});
        Input::FeedRelease({kScreenWidth / 2, kScreenHeight / 2});
        RunSeconds(0.5f);
        EXPECT_EQ(AudioSource::TimesPlayed({"effects/click"}), 1);
    }
}

} // namespace
} // namespace kv

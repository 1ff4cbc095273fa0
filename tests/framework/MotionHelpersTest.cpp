/*
 * Spawns small scenes with the helpers that play, delay, fade and hide things, lets time pass and
 * looks at what is left on the nodes. Several tests set the time scale to 0 to tell helpers that
 * run in real time from those that pause. Many expectations lie shortly before and after a moment,
 * since frames seldom land on it exactly.
 */
#include "engine/anim/Animator.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/motion/Fades.h"
#include "framework/motion/JxUtilTween.h"
#include "framework/motion/Playback.h"
#include "framework/motion/UIAppearCtrl.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

using MotionHelpers = EngineTest;

TEST_F(MotionHelpers, TweenTablesChainAndRefuseAKeyTwice) {
    // Each call returns a table with one more entry, so calls can be nested. A key that is already
    // there throws, even with another value.
    const MotionArgs table = JxUtilTween::AddHash_y(JxUtilTween::AddHash_time({}, 0.5f), 3);
    EXPECT_THROW(JxUtilTween::AddHash_time(table, 1), std::invalid_argument);
    const Ref<Node> node = Node::Create("label");
    Motion::MoveTo(node, table);
    RunSeconds(0.6f);
    EXPECT_EQ(node->Position(), Vec3(0, 3, 0));
}

TEST_F(MotionHelpers, AListenerGoesToTheFirstTweenAndHearsEveryEnd) {
    const Ref<Node> effect =
        Spawn("children: [{name: plain}, {name: glow, ScaleTween: {duration: 0.1, enabled: false}}]");
    int ends = 0;
    const Action count(effect.get(), [&] { ++ends; });
    // The only tween sits on a child, so without children there is nothing to attach to, and the
    // result is false.
    EXPECT_FALSE(JxUITweener::AddListener(effect, count, false));
    EXPECT_TRUE(JxUITweener::AddListener(effect, count, true));
    for (const bool includeChildren : {true, false, true}) {
        JxUITweener::Play(effect, includeChildren);
        RunSeconds(0.2f);
    }
    JxUITweener::Play(effect, true);
    JxUITweener::Stop(effect, true);
    RunSeconds(0.2f);
    // Of the three rounds the two that include children reach the tween and end. The play that is
    // stopped at once adds no end.
    EXPECT_EQ(ends, 2);
}

TEST_F(MotionHelpers, PlayingWithoutChildrenRewindsOnlyTheNodesOwnParticles) {
    const Ref<Node> effect = Spawn("{Particles: {}, children: [{name: sparks, Particles: {}}]}");
    RunSeconds(0.75f);
    // Emission lasts longer than 0.75 seconds and less than 1.25. Rewound here, the node's own
    // particles are at 0.5 below and still emit; the sparks ran on to 1.25 and are done.
    JxParticleSystem::Play(effect, false);
    RunSeconds(0.5f);
    EXPECT_TRUE(effect->Get<Particles>()->IsEmitting());
    EXPECT_FALSE(effect->Find("sparks")->Get<Particles>()->IsEmitting());
}

TEST_F(MotionHelpers, UnscaledParticlesRunOnInAPause) {
    const Ref<Particles> unscaled = Spawn("{Particles: {}, JxUnscaledParticle: {}}")->Get<Particles>();
    const Ref<Particles> plain = Spawn("Particles: {}")->Get<Particles>();
    RunSeconds(0.75f);
    EXPECT_TRUE(unscaled->IsEmitting());
    Time::SetScale(0);
    RunSeconds(0.5f);
    // 0.75 seconds before the pause and 0.5 in it bring the unscaled ones past their end, while
    // the plain ones are held at 0.75.
    EXPECT_FALSE(unscaled->IsEmitting());
    EXPECT_TRUE(plain->IsEmitting());
}

TEST_F(MotionHelpers, ABannerFadesInAgainAfterItFadedOutAndHid) {
    const Ref<Node> banner = Spawn("{JxUIFadein: {}, children: [{name: label, Text: {}}]}");
    // A reference to the label's own field, so later checks read its current value.
    const Color& color = banner->GetInChildren<Text>()->color;
    // The second round starts from what the fade-out left behind: hidden and fully transparent.
    for (int showing = 0; showing < 2; ++showing) {
        banner->Show();
        EXPECT_EQ(color.a, 0);
        RunSeconds(0.3f);
        EXPECT_EQ(color.a, 1);
        banner->Get<JxUIFadein>()->FadeoutDeactive();
        RunSeconds(0.3f);
        EXPECT_FALSE(banner->IsActive());
    }
}

TEST_F(MotionHelpers, ACanvasFadesInWithinAnEighthOfASecondEvenInAPause) {
    Time::SetScale(0);
    const Ref<CanvasGroup> group = Spawn("JxUICanvasFadein: {}")->Get<CanvasGroup>();
    // At sixty frames a second an eighth is 7.5 frames, so the fade is unfinished after six and
    // over after eight.
    RunFrames(6);
    EXPECT_LT(group->alpha, 1);
    RunFrames(2);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(MotionHelpers, ADelayedDeactivationCountsFromTheLatestShowing) {
    const Ref<Node> node = Spawn("JxDeactivateObject: {}");
    RunSeconds(0.5f);
    node->Hide();
    node->Show();
    // 1.4 seconds after the first showing but 0.9 after the second, the node is still there, so
    // hiding it dropped the first countdown of about a second.
    RunSeconds(0.9f);
    EXPECT_TRUE(node->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(node->IsActive());
}

TEST_F(MotionHelpers, ATriggerHoldsItsTweensBackUntilItsDelayIsOver) {
    const Ref<Node> node = Spawn(R"(
JxTweenTrigger: {delay: 0.5, method: Linear}
children: [{name: star, bind: arrayTweener, PositionTween: {to: [10, 0], ease: Step}}]
)");
    RunSeconds(0.4f);
    EXPECT_EQ(node->Child(0)->LocalPosition().x, 0);
    RunSeconds(0.6f);
    // Half a second of delay and half of the tween have passed. Standing midway also shows that
    // the trigger's Linear replaces the tween's Step, which has no midway; the tolerance is for
    // uneven frames.
    EXPECT_NEAR(node->Child(0)->LocalPosition().x, 5, 0.4f);
}

TEST_F(MotionHelpers, TheFrameRateIsColouredByHowGoodItIs) {
    const std::tuple<int, std::string, Color> cases[] = {
        {8, "8.00 FPS", Color::Red}, {25, "25.00 FPS", Color::Yellow}, {60, "60.00 FPS", Color::White}};
    for (const auto& [rate, text, color] : cases) {
        const Ref<Text> label = Spawn("{Text: {}, JxHUDFPS: {}}")->Get<Text>();
        // One second of frames at the given rate, enough for the display to give a figure.
        for (int i = 0; i < rate; ++i)
            Engine::Frame(1 / float(rate));
        EXPECT_EQ(label->GetText(), text);
        EXPECT_EQ(label->color, color);
    }
}

// A hidden panel with an entrance of 0.2 seconds and an exit of 0.4. Game time stands still
// throughout, so the clips are marked as real time.
class AppearCtrl : public EngineTest {
protected:
    AppearCtrl() {
        Time::SetScale(0);
        ctrl = Spawn(R"(
UIAppearCtrl: {}
children:
  - name: panel
    active: false
    Animator:
      clips:
        realTime: true
        clips: {Appear: {length: 0.2, self.scale: [0, 1]}, DisAppear: {length: 0.4, self.scale: [1, 0]}}
)")
                   ->Get<UIAppearCtrl>();
        panel = ctrl->node->Child(0);
    }

    // Looks 0.1 seconds before and after the moment, so the time must be greater than 0.1, and the
    // call itself uses up 0.1 more than it is given.
    void ExpectHiddenAfter(float seconds) {
        RunSeconds(seconds - 0.1f);
        EXPECT_TRUE(panel->IsActive());
        RunSeconds(0.2f);
        EXPECT_FALSE(panel->IsActive());
    }

    Ref<UIAppearCtrl> ctrl;
    // Turns false once the node is destroyed, which the last test reads.
    Ref<Node> panel;
};

TEST_F(AppearCtrl, RestsInItsFinalPoseAndLeavesByItselfWhenGivenATime) {
    ctrl->Appear(2.0f);
    RunSeconds(1);
    EXPECT_EQ(panel->LocalScale(), kOne);
    EXPECT_FALSE(ctrl->m_anim->IsEnabled());
    // Two seconds of showing and the default wait of one second before hiding make three, of which
    // one has passed.
    ExpectHiddenAfter(2);
}

TEST_F(AppearCtrl, TheLatestCallWins) {
    ctrl->Appear(0.5f);
    // Without a time the panel stays, and the departure that the first call had planned after 0.5
    // seconds is dropped.
    ctrl->Appear();
    RunSeconds(2);
    EXPECT_TRUE(panel->IsActive());

    ctrl->Appear();
    ctrl->Disappear(true, false);
    RunSeconds(0.5f);
    // The exit clip is over after 0.4 seconds, but the panel stays active at scale zero until the
    // wait of one second is up.
    EXPECT_EQ(panel->LocalScale(), kZero);
    ExpectHiddenAfter(0.5f);
}

TEST_F(AppearCtrl, AWaitOfZeroStandsForTheLengthOfTheClip) {
    ctrl->m_fDelayDeactive = 0;
    // Appears at 0.2, so at 0.3 the entrance is only halfway when it is told to leave.
    ctrl->DelayedAppear(0.2f);
    RunSeconds(0.3f);
    ctrl->Disappear(true, false);
    ExpectHiddenAfter(0.4f);
    // The length of the exit clip is written back into the field in place of the zero.
    EXPECT_EQ(ctrl->m_fDelayDeactive, 0.4f);
}

TEST_F(AppearCtrl, OnlyAnElementThatShowsIsDestroyed) {
    // The second argument asks for destruction, but the panel is still hidden, so the request is
    // dropped and does not strike later either.
    ctrl->Disappear(false, true);
    RunSeconds(1.2f);
    ASSERT_TRUE(panel);
    ctrl->Appear();
    ctrl->Disappear(false, true);
    // Longer than the default wait of one second, after which the panel goes.
    RunSeconds(1.2f);
    EXPECT_FALSE(panel);
}

} // namespace
} // namespace kv

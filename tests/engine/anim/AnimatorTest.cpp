/*
 * Plays clips on a small puppet and checks poses, triggers, events and fades at chosen times. The
 * constructor writes one clip file and spawns a puppet whose rest pose has a body at scale 3 and,
 * below it, an arm at (1, 1, 0). Tracks work relative to that pose: scales multiply it and
 * positions are added to it. Tests pass time in whole frames and then compare nodes or the names
 * of raised events.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipSet.h"
#include "engine/anim/SkeletalEffect.h"
#include "support/EngineTest.h"
#include "support/IsNear.h"

namespace kv {

// Sits beside the Animator, which passes it the name of each clip event through the registered
// method AnimationEvent.
class ClipEventLog : public Component {
    DECLARE_COMPONENT(ClipEventLog, Component);

public:
    void AnimationEvent(const std::string& name) { names.push_back(name); }

    std::vector<std::string> names;
};

COMPONENT(ClipEventLog, METHOD(AnimationEvent))

namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
protected:
    // The cape is listed as optional because the puppet has no such node; without that, its track
    // would be an error. The trigger "alert" leads to the clip "damage", while a clip's own name
    // also works as a trigger.
    AnimatorTest() {
        WriteContent("animations/puppet.yaml", R"(
optional: [cape]
triggers: {alert: damage}
clips:
  idle: {length: 1, loop: true, ease: Linear, body.scale: [1, 2, 1], cape.rotation: [0, 10]}
  attack: {length: 1, next: idle, fade: 0, ease: Linear, events: {0.5: throw}, arm.position: {0: 0, 1: [0, 8]}}
  damage: {length: 0.5, fade: 0.25, arm.position: [[4, 0]]}
  march: {length: 0.25, loop: true, events: {0.1: step}}
  vanish: {length: 0.5, body.alpha: [1, 0]}
  appear: {length: 0.5, body.alpha: [0, 1]}
)");
        puppet = Spawn(R"(
Animator: {clips: puppet}
ClipEventLog: {}
children: [{name: body, scale: 3, children: [{name: arm, position: [1, 1, 0]}]}]
)");
        animator = puppet->Get<Animator>();
        body = puppet->Find("body");
        arm = puppet->Find("arm");
    }

    // A sixteenth is exact in binary, so the times add up without rounding: 0.25 s is 4 frames.
    static void Pass(float seconds) {
        for (int i = 0; i < RoundToInt(seconds * 16); ++i)
            Engine::Frame(1.0f / 16);
    }

    const std::vector<std::string>& Events() const { return puppet->Get<ClipEventLog>()->names; }

    Ref<Node> puppet, body, arm;
    Ref<Animator> animator;
};

// After 1.5 s the looping idle is halfway through its second lap, at factor 2, and 2 times 3 is 6.
// A quarter into attack the arm has risen by 8 * 0.25 = 2, and the body, which attack does not
// move, is back at 3. At its end attack hands over to idle.
TEST_F(AnimatorTest, ClipsMoveNodesRelativeToTheirRestPoseAndHandOver) {
    Pass(1.5f);
    EXPECT_THAT(body->LocalScale(), IsNear(Vec3(6)));
    animator->SetTrigger("attack");
    Pass(0.25f);
    EXPECT_THAT(body->LocalScale(), IsNear(Vec3(3)));
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(1, 3, 0)));
    Pass(1);
    EXPECT_EQ(animator->StateName(), "idle");
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(1, 1, 0)));
    EXPECT_THAT(Events(), ElementsAre("throw"));
}

// A trigger taken back before a frame has no effect, nor has an unknown one. Halfway through the
// fade of 0.25 s half of the offset 4 counts, so x is 1 + 2.
TEST_F(AnimatorTest, ATriggerFadesOverAndCanBeTakenBack) {
    animator->SetTrigger("attack");
    animator->ResetTrigger("attack");
    animator->SetTrigger("unknown");
    Pass(0.125f);
    EXPECT_EQ(animator->StateName(), "idle");
    animator->SetTrigger("alert");
    Pass(0.125f);
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(3, 1, 0)));
}

// The hit comes before attack has reached its event at 0.5 s, yet the throw is raised, and once.
TEST_F(AnimatorTest, AHitDoesNotCostAnAttackItsEvent) {
    animator->Play("attack");
    animator->SetTrigger("damage");
    Pass(0.75f);
    EXPECT_THAT(Events(), ElementsAre("throw"));
    EXPECT_EQ(animator->StateName(), "damage");
}

// At speed 8, 0.25 s are 2 s of the clip, or 8 laps. Each frame covers two laps and has to raise
// two events.
TEST_F(AnimatorTest, ALoopRaisesItsEventsEveryLapAtItsSpeedAndNotInAPause) {
    animator->Play("march");
    animator->speed = 8;
    Pass(0.25f);
    Time::SetScale(0);
    Pass(1);
    EXPECT_EQ(Events().size(), 8u);
}

TEST_F(AnimatorTest, DisablingFreezesThePoseButHidingStartsOver) {
    animator->Play("attack");
    Pass(0.25f);
    animator->SetEnabled(false);
    Pass(1);
    animator->SetEnabled(true);
    // Playing the clip that already runs does not restart it, so the arm is still where it was
    // frozen.
    animator->Play("attack");
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(1, 3, 0)));

    // Hiding puts the arm back to rest at (1, 1, 0). Moved by 1 while hidden, it has a new rest
    // pose when shown, and damage adds 4 to that at once, since Play does not fade: 2 + 4 is 6.
    puppet->Hide();
    arm->SetLocalPosition(arm->LocalPosition() + kRight);
    puppet->Show();
    EXPECT_EQ(animator->StateName(), "idle");
    animator->Play("damage");
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(6, 1, 0)));
}

// The alpha track is on the body, so it covers the arm below but not the puppet above. A disabled
// animator or a finished clip fades nothing.
TEST_F(AnimatorTest, AClipFadesWhatItsAlphaTrackHoldsUntilItEnds) {
    animator->Play("vanish");
    Pass(0.25f);
    EXPECT_TRUE(animator->Fades(*arm));
    EXPECT_FALSE(animator->Fades(*puppet));
    animator->SetEnabled(false);
    EXPECT_FALSE(animator->Fades(*arm));
    animator->SetEnabled(true);
    Pass(0.5f);
    EXPECT_FALSE(animator->Fades(*arm));
    animator->Play("idle");
    EXPECT_FALSE(animator->Fades(*arm));
}

// While a clip changes alpha in either direction Fades holds; FadesOut also asks that the clip end
// lower than it began.
TEST_F(AnimatorTest, OnlyAClipThatLeavesItsAlphaLowerFadesOut) {
    animator->Play("appear");
    Pass(0.25f);
    EXPECT_TRUE(animator->Fades(*arm));
    EXPECT_FALSE(animator->FadesOut(*arm));
    animator->Play("vanish");
    Pass(0.25f);
    EXPECT_TRUE(animator->FadesOut(*arm));
    EXPECT_FALSE(animator->FadesOut(*puppet));
    Pass(0.5f);
    EXPECT_FALSE(animator->FadesOut(*arm));
}

// Runs at time scale 0, halfway to scale 4 after 1 s. Left alone it would reach 4 in the next
// second, so the zero comes from Stop.
TEST_F(AnimatorTest, ASkeletalEffectPlaysDuringAPauseUntilItIsStopped) {
    Time::SetScale(0);
    const Ref<Node> node =
        Spawn("SkeletalEffect: {clips: {clips: {pop: {length: 2, ease: Linear, self.scale: [0, 4]}}}}");
    Pass(1);
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(2)));
    EXPECT_EQ(node->Get<SkeletalEffect>()->Length(), 2);
    node->Get<SkeletalEffect>()->Stop();
    Pass(1);
    EXPECT_EQ(node->LocalScale(), kZero);
}

TEST_F(AnimatorTest, EveryShippedFileLoads) {
    for (const std::string& path : Resources::List("animations", ".yaml"))
        EXPECT_NO_THROW(anim::ClipSet{Resources::Yaml(path)}) << path;
}

TEST_F(AnimatorTest, MistakesInAFileAreReported) {
    const std::pair<std::string, std::string> cases[] = {
        {"nowhere", "unknown animation"},
        {"{clips: {a: {length: 1, next: b}}}", "unknown clip 'b'"},
        {"{clips: {a: {length: 1, looop: true}}}", "looop"},
        {"{clips: {a: {length: 1, self.size: [1]}}}", "self.size"},
        {"{clips: {a: {length: 1, self.scale: {2: 1}}}}", "beyond the clip's length"},
        {"{clips: {a: {length: 1, tail.scale: [1]}}}", "no node 'tail'"},
    };
    for (const auto& [clips, cause] : cases) {
        // Spawning and the first frame are tried together, so a mistake may come to light in
        // either.
        const auto play = [&] {
            Spawn("Animator: {clips: " + clips + "}");
            RunFrames();
        };
        EXPECT_THAT(play, testing::ThrowsMessage<DataError>(testing::HasSubstr(cause)));
    }
}

} // namespace
} // namespace kv

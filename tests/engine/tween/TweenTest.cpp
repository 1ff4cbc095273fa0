/*
 * Plays the two kinds of animation against a clock stepped in exact binary fractions, so that many
 * positions can be compared with == instead of a tolerance. Tweens are components described in
 * scene text or started with Begin, and they run in real time; Motion calls hand their work to a
 * MotionRunner on the node and stand still while the time scale is 0. Both report their end by
 * calling a method by name, which ArrivalLog counts.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Motion.h"
#include "engine/tween/MotionRunner.h"
#include "support/EngineTest.h"
#include "support/IsNear.h"

namespace kv {

// Receives the calls made at the end of an animation. Arrive shows how often one ended, Add that
// its parameter came through as well.
class ArrivalLog : public Component {
    DECLARE_COMPONENT(ArrivalLog, Component);

public:
    void Arrive() { ++count; }
    void Add(int amount) { count += amount; }

    int count = 0;
};

// Animations find these methods by the names registered here, so a method left out could not be
// named as a callback.
COMPONENT(ArrivalLog, METHOD(Arrive), METHOD(Add))

namespace {

// Frames of a sixteenth of a second add up exactly.
void Pass(float seconds) {
    // The time is rounded to whole frames, so pass multiples of 1/16: 0.25 is 4 frames.
    for (int i = 0; i < RoundToInt(seconds * 16); ++i)
        Engine::Frame(1.0f / 16);
}

using TweenTest = EngineTest;
using MotionTest = EngineTest;

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Takes the curves numbered below Step. An even rise moves 0.001 between neighbours, so a
    // limit of 0.02 lets a curve be twenty times as steep and still catches a jump.
    for (int curve = 0; curve < int(Ease::Step); ++curve) {
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(Ease(curve), float(i) / 1000), Eased(Ease(curve), float(i + 1) / 1000), 0.02f)
                << EnumName(Ease(curve));
    }
}

TEST_F(TweenTest, PlaysInRealTimeThenDisablesItselfAndCanRunBack) {
    Time::SetScale(0);
    const Ref<Node> node =
        Spawn("{ArrivalLog: {}, PositionTween: {to: [8, 0], duration: 0.5, delay: 0.25, onFinished: Arrive}}");
    const Ref<Tween> tween = node->Get<Tween>();
    Pass(0.5f);
    // 0.25 of the 0.5 seconds went into the delay, the rest is half of the duration: 4 of 8.
    EXPECT_EQ(node->LocalPosition().x, 4);
    Pass(1);
    EXPECT_EQ(node->LocalPosition().x, 8);
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(node->Get<ArrivalLog>()->count, 1);

    tween->PlayReverse();
    Pass(1);
    EXPECT_EQ(node->LocalPosition().x, 0);
    EXPECT_EQ(node->Get<ArrivalLog>()->count, 2);

    tween->Restart();
    // The same time gives the same place as at first, so Restart plays forwards again and waits
    // out the delay again.
    Pass(0.5f);
    EXPECT_EQ(node->LocalPosition().x, 4);
}

TEST_F(TweenTest, LoopsJumpBackAndPingPongsTurnRound) {
    const Ref<Node> loop = Spawn("PositionTween: {to: [8, 0], style: Loop}");
    const Ref<Node> pingPong = Spawn("PositionTween: {to: [8, 0], style: PingPong}");
    // Three passes of one second and a quarter. The loop is a quarter into its fourth pass, at 2;
    // the other runs that pass backwards from 8 and is at 6.
    Pass(3.25f);
    EXPECT_EQ(loop->LocalPosition().x, 2);
    EXPECT_EQ(pingPong->LocalPosition().x, 6);
}

TEST_F(TweenTest, OnlyOneThatReplaysStartsOverWhenShownAgain) {
    for (const bool replay : {false, true}) {
        const Ref<Node> node = Spawn(fmt::format("ScaleTween: {{from: 0.5, replay: {}}}", replay));
        Pass(2);
        node->Hide();
        node->Show();
        Pass(0.5f);
        // Half a second after the second showing a replay is halfway from 0.5 to 1, at 0.75.
        // Without replay the scale stays where the first run ended.
        EXPECT_EQ(node->LocalScale().x, replay ? 0.75f : 1);
    }
}

TEST_F(TweenTest, ItPlaysFromItsDelayToItsEndThoughOneThatReplaysStaysEnabled) {
    for (const bool replay : {false, true}) {
        const Ref<Tween> tween =
            Spawn(fmt::format("AlphaTween: {{from: 0, delay: 0.5, replay: {}}}", replay))->Get<Tween>();
        Pass(0.25f);
        EXPECT_TRUE(tween->IsPlaying());
        Pass(2);
        EXPECT_FALSE(tween->IsPlaying());
        // For a tween that replays, being enabled says nothing about being finished; ask IsPlaying
        // for that.
        EXPECT_EQ(tween->IsEnabled(), replay);
    }
}

TEST_F(TweenTest, BeginReusesTheNodesTweenAndWaitsOutItsDelay) {
    const Ref<Node> node = Node::Create("icon");
    ScaleTween::Begin(node, {.from = Vec3(3), .to = kOne, .style = LoopStyle::PingPong});
    EXPECT_EQ(node->LocalScale(), Vec3(3));
    ScaleTween::Cancel(node);
    ScaleTween::Begin(node, {.from = Vec3(2), .to = kOne, .delay = 0.5f});
    Pass(0.25f);
    // Still the 3 of the first Begin: Cancel leaves the scale as it stands, and a start value is
    // not applied before its delay is over.
    EXPECT_EQ(node->LocalScale(), Vec3(3));
    Pass(3);
    // The PingPong of the first call must not linger in the reused tween, or the scale would be on
    // its way back and forth here.
    EXPECT_EQ(node->LocalScale(), kOne);
    EXPECT_EQ(node->GetAll<Tween>().size(), 1u);
}

TEST_F(MotionTest, AMoveStandsStillInAPauseLandsExactlyAndCallsItsMethod) {
    const Ref<Node> node = Spawn("ArrivalLog: {}");
    Motion::MoveTo(node, {.position = Vec3(1, 2, 3), .ease = Ease::InExpo, .onComplete = "Add", .onCompleteParams = 5});
    Time::SetScale(0);
    Pass(2);
    // Unlike the tweens above, a Motion follows scaled time.
    EXPECT_EQ(node->Position(), kZero);
    Time::SetScale(1);
    Pass(2);
    EXPECT_EQ(node->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(node->Get<ArrivalLog>()->count, 5);

    // The name is looked up when the move ends, and a wrong one is logged as an error instead of
    // being thrown. TakeErrors collects it.
    Motion::MoveTo(node, {.onComplete = "Misspelt"});
    Pass(1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Misspelt")));
}

TEST_F(MotionTest, APathPassesItsPointsWhileAChildBobsAlong) {
    const Ref<Node> carrier = Node::Create("carrier"), coin = Node::Create("coin", carrier);
    Motion::MoveTo(carrier, {.path = std::vector<Vec3>{{4, 0, 0}, {4, 0, 8}}, .ease = Ease::Linear});
    Motion::MoveBy(coin, {.y = 2.5f, .time = 0.5f, .loop = LoopStyle::PingPong});
    Pass(0.5f);
    // Half the time brings the carrier to its first point, although that leg is 4 long and the
    // next one 8. The coin is at the top of its bob then, and back down after the other half.
    EXPECT_THAT(coin->Position(), IsNear(Vec3(4, 2.5f, 0)));
    Pass(0.5f);
    EXPECT_THAT(coin->Position(), IsNear(Vec3(4, 0, 8)));
}

TEST_F(MotionTest, ANewTweenReplacesOnlyTheOneOfItsKind) {
    const Ref<Node> node = Spawn("ArrivalLog: {}");
    Motion::ScaleTo(node, {.scale = Vec3(9), .time = 2, .onComplete = "Arrive"});
    Motion::RotateBy(node, {.y = 450, .ease = Ease::Linear});
    // Takes the place of the ScaleTo above, whose Arrive is then never called, while the rotation
    // runs on. Axes that are not given keep their scale, here 1.
    Motion::ScaleFrom(node, {.y = 3});
    EXPECT_EQ(node->LocalScale(), Vec3(1, 3, 1));
    Pass(0.5f);
    // Half of 450 degrees is 225, which points between back and left. The whole is one turn and 90
    // degrees, which points right.
    EXPECT_THAT(node->Forward(), IsNear(Normalized({-1, 0, -1})));
    Pass(2);
    EXPECT_THAT(node->Forward(), IsNear(kRight));
    EXPECT_EQ(node->LocalScale(), kOne);
    EXPECT_EQ(node->Get<ArrivalLog>()->count, 0);
}

TEST_F(MotionTest, AFadeIsUnderWayFromItsDelayToItsEndWhateverElseRuns) {
    const Ref<Node> node = Node::Create("label");
    Motion::MoveTo(node, {.position = kOne, .time = 4});
    Motion::FadeTo(node, {.alpha = 0, .time = 0.5f, .delay = 0.5f});
    const Ref<MotionRunner> runner = node->Get<MotionRunner>();
    // The fade waits until 0.5 and ends at 1. The looks at 0.25, 0.75 and 1.25 seconds fall in the
    // delay, in the fade and after it, when the move of four seconds still keeps the shared runner
    // enabled.
    Pass(0.25f);
    EXPECT_TRUE(runner->Fades());
    Pass(0.5f);
    EXPECT_TRUE(runner->Fades());
    Pass(0.5f);
    EXPECT_FALSE(runner->Fades());
    EXPECT_TRUE(runner->IsEnabled());
}

TEST_F(MotionTest, OnlyAFadeThatEndsFainterForGoodFadesOut) {
    struct Case {
        void (*fade)(Ref<Node>, const MotionArgs&);
        std::optional<LoopStyle> loop;
        bool fadesOut;
    };
    // FadeTo ends at 0.2. FadeFrom starts there and returns to full, and a PingPong comes back
    // again, so neither of these leaves the image faint.
    for (const Case& fade : {Case{Motion::FadeTo, {}, true}, Case{Motion::FadeFrom, {}, false},
                             Case{Motion::FadeTo, LoopStyle::PingPong, false}}) {
        const Ref<Node> node = Spawn("Image: {}");
        fade.fade(node, {.alpha = 0.2f, .time = 1, .loop = fade.loop});
        Pass(0.5f);
        const Ref<MotionRunner> runner = node->Get<MotionRunner>();
        EXPECT_TRUE(runner->Fades());
        EXPECT_EQ(runner->FadesOut(), fade.fadesOut);
    }
}

TEST_F(MotionTest, AShakeLeavesTheRotationAsItWasHoweverItEnds) {
    const Ref<Node> rig = Node::Create("rig"), camera = Node::Create("camera", rig);
    const Quat rest = Euler({80, 0, 0});
    camera->SetLocalRotation(rest);
    // A shake may run out, be stopped through the parent, or be replaced by another. In the last
    // case the new shake has to return to the rest pose and not to the shaken one it began in.
    const std::function<void()> endings[] = {
        [] { Pass(1); },
        [&] { Motion::StopRecursive(rig); },
        [&] {
            Motion::ShakeRotation(camera, {.amount = Vec3(5)});
            Pass(1);
        },
    };
    for (const auto& end : endings) {
        Motion::ShakeRotation(camera, {.amount = Vec3(5)});
        Pass(0.25f);
        // Makes sure that the shake is under way, without which the comparison after the ending
        // would prove nothing.
        EXPECT_NE(camera->LocalRotation(), rest);
        end();
        EXPECT_EQ(camera->LocalRotation(), rest);
    }
}

} // namespace
} // namespace kv

/*
 * Runs particle effects on game time and by hand, and counts the living particles.
 */
#include "engine/render/Particles.h"

#include "support/EngineTest.h"

namespace kv {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, EmitsForItsDurationAndWhatWasEmittedLivesOut) {
    const auto effect =
        Spawn("Particles: {duration: 1, emitters: [{sprite: dot, burst: 5, rate: 10, life: 2}]}")->Get<Particles>();
    RunSeconds(1.5f);
    EXPECT_FALSE(effect->IsEmitting());
    // The burst of 5 and one second at 10 make 15, none yet 2 seconds old.
    EXPECT_EQ(effect->Count(), 15u);
    RunSeconds(2);
    EXPECT_EQ(effect->Count(), 0u);
}

TEST_F(ParticlesTest, StandsStillInAPauseUnlessAdvancedAndReachesItsChildren) {
    const Ref<Node> node = Spawn(R"(
Particles: {playOnEnable: false}
children:
  - {name: inner, Particles: {playOnEnable: false, loop: true, duration: 0.5, emitters: [{sprite: dot, burst: 2, life: 9}]}}
)");
    const auto outer = node->Get<Particles>(), inner = node->Find("inner")->Get<Particles>();
    Time::SetScale(0);
    outer->Replay();
    RunFrames(5);
    EXPECT_EQ(inner->Count(), 0u);

    outer->Advance(1.25f);
    // Rounds of 0.5 seconds start at 0, 0.5 and 1, each with a burst of 2. Stopping ends further
    // bursts but leaves these 6 alive; hiding the node removes them.
    EXPECT_EQ(inner->Count(), 6u);
    outer->Stop();
    outer->Advance(1);
    EXPECT_EQ(inner->Count(), 6u);
    node->Hide();
    EXPECT_EQ(inner->Count(), 0u);
}

} // namespace
} // namespace kv

/*
 * Fires volleys at blocks on the grid and checks the damage they deal, when the turn ends and
 * which knights are granted. A test loads knights and heroes, then either plays the volley through
 * or fires it and steps the simulation up to the moment of interest. Results are read from block
 * health, from the bodies of the flying knights and from the report, which counts ended turns.
 * Knights are pooled, so a reference taken in flight can still be examined after the knight has
 * come home.
 */
#include "battle/BattleTest.h"
#include "battle/knights/QvUnitMyBase.h"
#include "battle/launcher/QvGuideLine.h"
#include "director/QvGameMaster.h"
#include "engine/physics/RigidBody.h"
#include "framework/JxEventListener.h"
#include "server/ServerConfirmMgr.h"
#include "support/IsNear.h"

namespace kv {
namespace {

using Block = QvUnitBlock;

// Adds helpers for looking at a knight in flight and at the grants waiting for the server.
class VolleyTest : public BattleTest {
protected:
    static Vec3 VelocityOf(Ref<QvUnitMyBase> knight) { return knight->node->Get<RigidBody>()->Velocity(); }

    // Steps the simulation until something flies. The result of the wait is not checked, so if
    // nothing takes off it is at(0) that fails.
    static Ref<QvUnitMyBase> FirstKnight() {
        RunUntil([] { return !FlyingKnights().empty(); });
        return FlyingKnights().at(0);
    }

    // Counts rows, not quantities: a knight granted twice as two rows would give 2.
    static ptrdiff_t KnightsGranted() {
        return std::ranges::count(ServerConfirmMgr::Static->princessBackUp.items, ItemType::BULLET_ID,
                                  &UserItem::item_type);
    }
};

TEST_F(VolleyTest, EachKnightHitsOnceUnlessAShieldIsInTheWay) {
    // One load serves all three volleys, which is why three turns have ended afterwards.
    Load(10);
    // Ten knights take 10 from 25 and leave 15. A shield in front leaves all 25, while shields at
    // the sides do not help against a volley from the front.
    for (const auto& [name, left] :
         {std::pair("Zombie_Meadow", 15), {"Zombie_Shield", 25}, {"Zombie_ShieldSides", 15}}) {
        const Ref<Block> block = Put(name, 3, 4, 25);
        PlayVolley();
        EXPECT_EQ(block->GetHealth(), left) << name;
    }
    EXPECT_EQ(report->turnsEnded, 3);
    EXPECT_TRUE(FlyingKnights().empty());
}

TEST_F(VolleyTest, TheTurnWaitsForTheWholeRosterEvenIfEachKnightIsBackBeforeTheNext) {
    // One second between shots lets each knight return from the near row 8 before the next leaves.
    // The field is then empty twice in mid-volley, and neither time may end the turn.
    QvConfig::Static->fireDelayDefault = 1;
    const Ref<Block> block = Put("Zombie_Meadow", 3, 8, 25);
    Load(3);
    PlayVolley();
    EXPECT_EQ(block->GetHealth(), 22);
    EXPECT_EQ(report->turnsEnded, 1);
}

TEST_F(VolleyTest, TheAimIsClampedAndItsMarkerIsWhereTheKnightBounces) {
    Put("Zombie_Meadow", 0, 0);
    Load(1);
    ASSERT_TRUE(launcher->StartAim({360, 700}));
    // This drag points further sideways than is allowed, so the direction stops at 82.5 degrees
    // from straight ahead.
    launcher->Drag({100, 400});
    RunFrames(4);
    const Ref<QvGuideLine> guide = launcher->node->GetInChildren<QvGuideLine>();
    EXPECT_NEAR(Angle(guide->GetCurrentAimDirection(), kForward), 82.5f, 0.01f);

    launcher->Drag({500, 700});
    RunFrames(2);
    // Read before the attack, while the guide still shows the aim.
    const Vec3 marker = guide->node->Find("GuideEnd")->Position();
    launcher->Attack();
    const Ref<QvUnitMyBase> knight = FirstKnight();
    // The knight sets out towards positive x, so a negative x velocity means that it has just
    // bounced.
    ASSERT_TRUE(RunUntil([&] { return VelocityOf(knight).x < 0; }));
    // After the bounce, the line from the marker to the knight matches its velocity only if the
    // marker is where it turned.
    EXPECT_THAT(Normalized(knight->node->Position() - marker), IsNear(Normalized(VelocityOf(knight))));

    ASSERT_TRUE(RunUntil([&] { return !knight->node->IsActive(); }));
    RunSeconds(2);
    // The launcher moves to where the knight came down, but no further than 10 to either side: a
    // landing at x = 12 would put it at 10.
    EXPECT_NEAR(launcher->node->Position().x, std::clamp(knight->node->Position().x, -10.0f, 10.0f), 0.01f);
}

TEST_F(VolleyTest, KnightsSpeedUpAfterSixSecondsAndComeHomeOnARecall) {
    Put("Zombie_Meadow", 0, 0);
    Load(1);
    // Such a flat angle sends the knight from wall to wall, which keeps it in the air long enough
    // to see its speed change.
    Fire(82.5f);
    const Ref<QvUnitMyBase> knight = FirstKnight();
    RunSeconds(6);
    // Still the ordinary speed of 40 at six seconds. A second and a half later it must be more
    // than double.
    EXPECT_NEAR(Length(VelocityOf(knight)), 40, 0.5f);
    RunSeconds(1.5f);
    EXPECT_GT(Length(VelocityOf(knight)), 80);

    JxEventListener::Broadcast("EVENT_UNIT_RETREAT");
    EXPECT_TRUE(RunUntil([&] { return report->turnsEnded == 1; }, 3));
}

TEST_F(VolleyTest, AtMostSixKnightsFlyAtAnEmptyField) {
    Load(20);
    Fire();
    size_t most = 0;
    // The condition doubles as a probe: it runs at each step and records the highest count before
    // it looks for the end of the volley.
    RunUntil([&] {
        most = std::max(most, FlyingKnights().size());
        return launcher->GetState() == Launcher::IDLE;
    });
    EXPECT_EQ(most, 6);
    EXPECT_EQ(report->turnsEnded, 1);
}

TEST_F(VolleyTest, AChallengeLimitsTheRosterButNotTheBorrowedHero) {
    QvGameMaster::gameMode = GameMode::CHALLENGE;
    QvGameMaster::Static->quickModeMaxKnight = 3;
    // The borrowed hero's id is passed in the portrait member.
    QvInven::Static->SetSocialFriend({.item_type = int32_t(ItemType::SPECIAL), .portrait = Critical}, false);
    const Ref<Block> block = Put("Zombie_Meadow", 3, 4);
    Load(10);
    PlayVolley();
    // The hero deals 300 and three knights 1 each. The other seven of the ten loaded stay out
    // because of the limit set above.
    EXPECT_EQ(block->GetHealth(), 1000 - 300 - 3);
    // In a challenge the end of a volley is not reported as the end of a turn.
    EXPECT_EQ(report->turnsEnded, 0);
    EXPECT_EQ(CountShown("Canvas_FriendsKnightHead"), 0);
}

TEST_F(VolleyTest, SkillsChangeWhatAVolleyDeals) {
    const struct {
        std::vector<Hero> heroes;
        // Written as the heroes' share plus the knights' share. CriticalChance doubles each of
        // three knights to 3 * 2, and CriticalDamage beside it makes that 3 * 6. With Fortress
        // only one knight's hit remains as a term of its own, and CriticalChance turns 16 + 1 into
        // 32 + 2, next to its own 10.
        int32_t damage;
    } cases[]{
        {{Critical}, 300 + 3},
        {{CriticalChance}, 10 + 3 * 2},
        {{CriticalChance, CriticalDamage}, 20 + 3 * 6},
        {{Fortress}, 16 + 1}, // 12 and a quarter more is 15, which the rounding takes up.
        {{Fortress, CriticalChance}, 32 + 10 + 2},
    };
    for (const auto& [heroes, damage] : cases) {
        // Each case gets a new block at the default 1000, so damage does not add up from one case
        // to the next.
        const Ref<Block> block = Put("Zombie_Meadow", 3, 4);
        Load(3, heroes);
        PlayVolley();
        EXPECT_EQ(1000 - block->GetHealth(), damage) << heroes.back();
    }
}

TEST_F(VolleyTest, ASpeedHeroFiresTheVolleySoonerAndFaster) {
    Put("Zombie_Meadow", 3, 0);
    Load(9, {Speed});
    Fire();
    // One and a half times the ordinary 40.
    EXPECT_NEAR(Length(VelocityOf(FirstKnight())), 60, 0.01f);
    RunSeconds(0.2f);
    // Nine knights and the hero are all in the air 0.2 seconds after the first was seen. The block
    // in the far row 0 keeps the early ones from being back already.
    EXPECT_EQ(FlyingKnights().size(), 10);
}

TEST_F(VolleyTest, ATransferDwindlesAlongTheColumnUpToTheFirstGap) {
    // Listed from the front backwards. Row 2 is left free, so the block in row 1 lies beyond the
    // gap.
    const std::array blocks{Put("Zombie_Meadow", 3, 5), Put("Zombie_Meadow", 3, 4), Put("Zombie_Meadow", 3, 3),
                            Put("Zombie_Meadow", 3, 1)};
    Load(0, {Transfer});
    PlayVolley();
    // Each step passes on half, with halves rounded up: 10, 5, then 2.5 as 3. The gap stops it
    // before the last block.
    for (size_t i = 0; const int32_t damage : {10, 5, 3, 0})
        EXPECT_EQ(1000 - blocks[i++]->GetHealth(), damage);
}

TEST_F(VolleyTest, AStunnedBlockSitsOutOneMoveAndABossIsNeverStunned) {
    Load(0, {Stun});
    // The brute counts as a boss, so the hit leaves its state at READY.
    const Ref<Block> boss = Put("Zombie_Brute", 2, 6);
    PlayVolley();
    EXPECT_EQ(boss->GetState(), Block::State::READY);

    const Ref<Block> block = Put("Zombie_Meadow", 3, 6);
    PlayVolley();
    EXPECT_EQ(block->GetState(), Block::State::STUN);
    // The stunned block stays in row 6 through this wave. Afterwards it is ALIVE again with its
    // effect gone, so the stun is used up by one move.
    StartWave(1);
    ASSERT_TRUE(RunUntil([&] { return grid->CanControlAim(); }));
    RunSeconds(1);
    EXPECT_EQ(block->tileZ, 6);
    EXPECT_EQ(block->GetState(), Block::State::ALIVE);
    EXPECT_EQ(CountShown("STUN"), 0);
}

TEST_F(VolleyTest, AJumperLandsBehindTheBlockAndLaterJumpsHome) {
    Put("Zombie_Meadow", 3, 5);
    Load(0, {Jump});
    Fire();
    const Ref<QvUnitMyBase> knight = FirstKnight();
    // A z above 30 lies beyond the block in row 5, where the knight can only arrive by jumping
    // over it.
    EXPECT_TRUE(RunUntil([&] { return knight->node->Position().z > 30; }, 3));
    EXPECT_GT(CountShown("TELEPORT"), 0);
    EXPECT_TRUE(RunUntil([&] { return report->turnsEnded == 1; }, 4));
}

TEST_F(VolleyTest, ACloneIsWaitedForAndGoesBackToThePool) {
    Put("Zombie_Meadow", 3, 7);
    Load(0, {Clone});
    std::set<ObjectId> clones;
    for (int turn = 1; turn <= 4; ++turn) {
        // The launcher follows its knights home, so it is put back each turn to make all four
        // volleys start alike.
        launcher->node->SetPosition({2, 0, -8});
        Fire();
        ASSERT_TRUE(RunUntil([] { return CountShown("Knight_Pip") == 1; }));
        // Pooled objects keep their ids. Four turns that add up to two ids mean the same clone was
        // used again each time.
        for (const auto& knight : FlyingKnights())
            clones.insert(knight.Id());
        ASSERT_TRUE(RunUntil([] { return CountShown("Hero_Ember") == 0; }));
        RunFrames(5);
        // The hero is home but its clone still flies, so this turn must not have been counted yet.
        EXPECT_EQ(report->turnsEnded, turn - 1);
        ASSERT_TRUE(RunUntil([] { return FlyingKnights().empty(); }));
        RunSeconds(2);
        EXPECT_EQ(report->turnsEnded, turn);
    }
    EXPECT_EQ(clones.size(), 2); // the hero, and one knight
}

TEST_F(VolleyTest, ARedirectorSendsAKnightItsOwnWay) {
    Put("Zombie_Meadow", 0, 0);
    // Turning forward by -135 degrees about the up axis gives the direction (-1, 0, -1), which is
    // the heading expected below.
    Put("Redirector", 3, 5)->node->SetRotation(AngleAxis(-135, kUp));
    Load(1);
    Fire();
    const Ref<QvUnitMyBase> knight = FirstKnight();
    ASSERT_TRUE(RunUntil([&] { return knight->node->Position().x < -2; }, 2));
    EXPECT_THAT(Normalized(VelocityOf(knight)), IsNear(Normalized({-1, 0, -1})));
}

TEST_F(VolleyTest, AJailThatACannonBreaksAfterTheVolleyGrantsOneKnight) {
    GiveCannon({0, 0, 0, 0, 0, 0});
    // The knight flies up column 3 and the jail stands in column 0, so breaking it is left to the
    // six cannons.
    Put("Jail_01", 0, 8, 3);
    Put("Zombie_Meadow", 3, 7);
    Load(1);
    Fire();
    const Ref<QvUnitMyBase> fired = FirstKnight();
    ASSERT_TRUE(RunUntil([&] { return launcher->IsThereAddUnitInField(); }));
    ASSERT_EQ(FirstKnight(), fired);
    // While the freed knight is on the field the turn has to stay open, even though the volley
    // itself is over.
    ASSERT_EQ(report->turnsEnded, 0);

    EXPECT_TRUE(RunUntil([&] { return !launcher->IsThereAddUnitInField() && report->turnsEnded == 1; }));
    EXPECT_EQ(KnightsGranted(), 1);
}

TEST_F(VolleyTest, AResetGrantsAFreedKnightAndLeavesNothingOfItsJump) {
    JxEventListener::Broadcast("EVENT_SPAWN_KNIGHT_IN_FIELD", Vec3(0, 0, 20), 10001);
    // Stops in the middle of the freed knight's jump, so that the reset has scale and constraints
    // to restore.
    RunSeconds(0.4f);
    const Ref<QvUnitMyBase> knight = FirstKnight();
    launcher->Reset();
    launcher->StartGame();
    EXPECT_EQ(KnightsGranted(), 1);

    const Ref<Block> block = Put("Zombie_Meadow", 3, 4);
    Load(1);
    PlayVolley();
    // One knight was loaded and one hit is dealt: the freed knight does not join this volley.
    EXPECT_EQ(block->GetHealth(), 999);
    EXPECT_EQ(knight->node->LocalScale(), kOne);
    EXPECT_EQ(knight->node->Get<RigidBody>()->constraints, RigidBody::Constraints::KeepHeight);
}

} // namespace
} // namespace kv

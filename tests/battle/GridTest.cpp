/*
 * Plays the enemy grid through its turns and checks where blocks stand, whom they hurt and what
 * their deaths leave behind. Most tests put blocks into chosen cells, start a wave and wait for
 * the player's turn; PassTurn then ends that turn without a shot. Results are read from the grid
 * itself, from the events in the report and from the pooled instances still shown. Cells are 4
 * apart: column c is centred on x = 4c - 10 and row r on z = 34 - 4r, so a higher row is nearer
 * the player.
 */
#include "battle/BattleTest.h"
#include "battle/blocks/QvUnitKnightJail.h"
#include "battle/cameras/OrbitCamera.h"
#include "director/QvGameMaster.h"
#include "framework/JxEventListener.h"
#include "support/IsNear.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Block = QvUnitBlock;

class GridTest : public BattleTest {
protected:
    static void Kill(Ref<Block> block) { block->Damage(INT32_MAX, Block::DamagedBy::NORMAL); }

    std::vector<int32_t> HealthInRow(int32_t row) const {
        std::vector<int32_t> values;
        // The array runs by column first, so the values come from left to right. A large block
        // appears once, in the cell it is listed under.
        for (const auto& column : grid->GetEnemyForceArray()) {
            if (column[row])
                values.push_back(column[row]->GetHealth());
        }
        return values;
    }

    void AwaitPlayerTurn() {
        ASSERT_TRUE(RunUntil([&] { return grid->CanControlAim(); }));
    }

    void PassTurn() {
        // Stands in for the end of a volley. The report hears it too and counts a turn.
        JxEventListener::Broadcast("EVENT_ATTACK_STATE_END");
        AwaitPlayerTurn();
    }
};

TEST_F(GridTest, ALargeBlockCoversItsFootprintAndIsListedOnce) {
    const Ref<Block> boss = Put("Boss_Turnip", 2, 3);
    // Listed at column 2, row 3, the boss covers columns 2 and 3 and rows 2 and 3. Its centre lies
    // between them, at x = 0 and z = 24.
    EXPECT_THAT(boss->node->Position(), IsNear(Vec3(0, 0, 24)));
    EXPECT_EQ(grid->GetMonster(3, 2), boss);
    EXPECT_FALSE(grid->GetEnemyForceArray()[3][2]);
    // Column 6 is outside the field, and such a cell does not count as empty.
    EXPECT_FALSE(grid->IsEmptyTile(6, 0));

    EXPECT_FALSE(grid->MoveMonster(2, 3, 2, 4, 0.5f, true));
    const Ref<Block> inTheWay = Put("Zombie_Meadow", 3, 4);
    // The move would newly cover row 4 in columns 2 and 3, and one occupied cell there is enough
    // to refuse it.
    EXPECT_FALSE(grid->MoveMonster(2, 3, 2, 4, 0.5f, false));
    Kill(inTheWay);
    RunSeconds(1);
    EXPECT_THAT(boss->node->Position(), IsNear(Vec3(0, 0, 24)));

    EXPECT_TRUE(grid->MoveMonster(2, 3, 2, 4, 0.5f, false));
    // The cells change hands as soon as the move is accepted, while the block itself still has
    // half a second to slide.
    EXPECT_TRUE(grid->IsEmptyTile(3, 2));
    RunSeconds(0.6f);
    EXPECT_THAT(boss->node->Position(), IsNear(Vec3(0, 0, 20)));
}

TEST_F(GridTest, ABlockThatDiesInMidSlideStaysWhereItsNextLifePutsIt) {
    const Ref<Block> block = Put("Zombie_Meadow", 0, 5);
    grid->MoveMonster(0, 5, 0, 6, 0.5f, false);
    grid->EVENT_REMOVE_ENEMY(block, false);
    // The test means something only if the pool returns the same block. A surviving slide would
    // pull it towards row 6 of column 0, at (-10, 0, 10).
    ASSERT_EQ(Put("Zombie_Meadow", 5, 0), block);
    RunSeconds(1);
    EXPECT_THAT(block->node->Position(), IsNear(Vec3(10, 0, 34)));
}

TEST_F(GridTest, AWaveOpensWithItsFormationAndAdvancesWhenTheClockRunsOut) {
    StartWave(1);
    AwaitPlayerTurn();
    EXPECT_THAT(report->stages, ElementsAre(1, 2, 3));
    // The newest stage stands in row 1. With normal_hp 0 a block's health is its stage number, so
    // row 1 holds 3 and row 3 holds 1; stage 4 sets 40 itself.
    EXPECT_THAT(HealthInRow(1), ElementsAre(3, 3));
    EXPECT_THAT(HealthInRow(3), ElementsAre(1, 1));

    RunSeconds(19.5f);
    EXPECT_TRUE(grid->CanControlAim());
    RunSeconds(3);
    EXPECT_THAT(HealthInRow(1), ElementsAre(40, 40));
    EXPECT_THAT(HealthInRow(4), ElementsAre(1, 1));

    grid->DamageAll(40, Block::DamagedBy::NORMAL);
    EXPECT_TRUE(RunUntil([&] { return grid->GetState() == Turn::BREAK; }, 2));
    EXPECT_THAT(report->waves, ElementsAre(2));
}

TEST_F(GridTest, AShooterCountsDownAndHitsOnce) {
    Put("Zombie_Shooter", 0, 4);
    StartWave(1);
    AwaitPlayerTurn();
    PassTurn();
    PassTurn();
    // Long enough for a shot to land, yet well within the turn's clock, so the grid does not
    // advance by itself.
    RunSeconds(3);
    EXPECT_THAT(report->damage, IsEmpty());
    PassTurn();
    RunSeconds(3);
    EXPECT_THAT(report->damage, ElementsAre(2));
    EXPECT_EQ(CountShown("FIRE") + CountShown("ENEMY_BULLET_01"), 0);
}

TEST_F(GridTest, ADeadShooterNeitherCountsDownNorThrowsTheShotItHasBegun) {
    const Ref<Block> shooter = Put("Zombie_Shooter", 0, 4);
    // Counts down until the shooter begins its shot, so that the death below falls between the
    // start of the shot and its hit.
    while (!shooter->AttackPlayer()) {
    }
    shooter->SetNextState(Block::State::STUN); // This keeps it on the grid for a while.
    RunFrames(2);
    Kill(shooter);
    shooter->ResetAttackPlayer();
    for (int turn = 0; turn < 3; ++turn)
        EXPECT_FALSE(shooter->AttackPlayer());
    RunSeconds(4);
    EXPECT_THAT(report->damage, IsEmpty());
}

TEST_F(GridTest, OnlyALivingZombieHurtsThePrincessAtTheLastRowAndItPaysNothing) {
    Put("Zombie_Meadow", 0, 8);
    const Ref<Block> jail = Put("Jail_01", 1, 8);
    const Ref<Block> killedInTime = Put("Zombie_Meadow", 2, 8);
    StartWave(1);
    ASSERT_TRUE(RunUntil([&] { return killedInTime->tileZ == 9; }));
    EXPECT_THAT(report->kills, IsEmpty());

    // The stun keeps the dead block on the grid past the moment of its crash.
    killedInTime->SetNextState(Block::State::STUN);
    RunFrames(2);
    Kill(killedInTime);
    RunSeconds(4);
    // One hit of 7, from the zombie in column 0: neither the jail nor the dead zombie adds to it.
    // The single kill is the zombie killed in time, as a crash is not reported as one.
    EXPECT_THAT(report->damage, ElementsAre(7));
    EXPECT_EQ(report->kills.size(), 1);
    EXPECT_FALSE(jail->node->IsActive());
    EXPECT_FALSE(launcher->IsThereAddUnitInField());
    EXPECT_TRUE(OrbitCamera::Main()->IsEnabled());
}

TEST_F(GridTest, AResetDuringACrashGivesTheCameraBack) {
    Put("Zombie_Meadow", 0, 8);
    StartWave(1);
    // The orbit camera is off while a crash plays, which marks the moment to interrupt.
    ASSERT_TRUE(RunUntil([] { return !OrbitCamera::Main()->IsEnabled(); }));
    grid->Reset();
    RunFrames();
    EXPECT_TRUE(OrbitCamera::Main()->IsEnabled());
}

TEST_F(GridTest, ABossSummonsAdvancesAndTakesItsFollowersAlong) {
    StartWave(2);
    ASSERT_TRUE(RunUntil([&] { return grid->GetState() == Turn::B_ATTACK; }));
    const Ref<Block> boss = grid->GetMonster(2, 3);
    EXPECT_EQ(boss->GetHealth(), 100);
    EXPECT_EQ(CountShown("Zombie_Meadow"), 2);

    PassTurn();
    EXPECT_EQ(boss->tileZ, 4);
    PassTurn();
    EXPECT_EQ(boss->tileZ, 4);
    // The boss advanced in the first turn and summoned two more in the second. A follower that
    // crashed is no longer shown but has left one entry in damage, so the sum stays 4.
    EXPECT_EQ(CountShown("Zombie_Meadow") + report->damage.size(), 4); // Some may have crashed.

    Kill(boss);
    ASSERT_TRUE(RunUntil([&] { return grid->GetState() == Turn::BREAK; }));
    EXPECT_FALSE(grid->IsThereAnyMonster());
    EXPECT_EQ(report->gold, 500);
    EXPECT_EQ(report->gems, 3);
    EXPECT_THAT(report->waves, ElementsAre(3));
}

TEST_F(GridTest, ABossThatLandsOnAStunnedBlockLeavesNothingOfIt) {
    const Ref<Block> stunned = Put("Zombie_Meadow", 3, 2);
    stunned->SetNextState(Block::State::STUN);
    RunSeconds(1.5f);
    EXPECT_EQ(CountShown("STUN") + CountShown("P_Stun"), 2);

    // The boss also covers column 3, row 2, where the stunned block stands. It dies at once, so
    // whatever remains afterwards would belong to that block.
    Kill(Put("Boss_Turnip", 2, 3));
    RunFrames(2);
    EXPECT_FALSE(stunned->node->IsActive());
    EXPECT_FALSE(grid->IsThereAnyMonster());
    EXPECT_EQ(CountShown("STUN") + CountShown("P_Stun"), 0);
}

TEST_F(GridTest, AClearedChallengeStaysOnItsOnlyWave) {
    QvGameMaster::gameMode = GameMode::CHALLENGE;
    // Enters the break directly, without fighting the wave first.
    grid->Goto(Turn::BREAK);
    EXPECT_THAT(report->waves, ElementsAre(1));
    TakeErrors(); // These tables are too short to hold a challenge.
}

TEST_F(GridTest, ABombBlastsTheNeighboursOfWhereItDiedAndSparesARedirector) {
    const Ref<Block> bomb = Put("Zombie_Bomb", 0, 1, 7);
    const Ref<Block> beside = Put("Zombie_Meadow", 1, 2, 10);
    const Ref<Block> beyond = Put("Zombie_Meadow", 2, 1, 10);
    const Ref<Block> redirector = Put("Redirector", 0, 0, 1);
    Kill(bomb);
    RunFrames(2);
    // Takes bombs from the pool until the dead one is in use again, now at column 3. A blast
    // centred on its new place would hit the block at column 2 and miss the one at column 1.
    while (Put("Zombie_Bomb", 3, 1) != bomb) {
    }
    RunSeconds(0.5f);
    EXPECT_EQ(beside->GetHealth(), 7);
    EXPECT_EQ(beyond->GetHealth(), 10);
    EXPECT_TRUE(redirector->IsStanding());
}

TEST_F(GridTest, AJumpLandsOnlyInAFreeCellBeyondTheBlock) {
    const Ref<Block> block = Put("Zombie_Meadow", 1, 4);
    Put("Zombie_Meadow", 2, 3);
    const auto from = [&](int32_t column, int32_t row, bool forward) {
        return grid->FindJumpOverPosition(grid->GetPositionFromTileCoord(column, row, 1, 1, 1), block, forward);
    };
    // The landing cell mirrors the start across the block: from column 2, row 5 over column 1, row
    // 4 to column 0, row 3, which is x = -10 and z = 22.
    EXPECT_THAT(from(2, 5, true), IsNear(Vec3(-10, 1, 22)));
    EXPECT_THAT(from(1, 3, false), IsNear(Vec3(-6, 1, 14)));
    EXPECT_EQ(from(0, 5, true), kZero);  // taken
    EXPECT_EQ(from(3, 5, true), kZero);  // outside
    EXPECT_EQ(from(1, 5, false), kZero); // not beyond
}

TEST_F(GridTest, AJailDrawsItsKnightByWeight) {
    const Ref<QvUnitKnightJail> jail = Spawn("{active: false, QvUnitKnightJail: {}}")->Get<QvUnitKnightJail>();
    // The draws sit on the edges of the ranges: 4999 is the last for 10001 and 5000 the first for
    // 10002.
    for (const auto& [draw, id] : {std::pair(4999, 10001), {5000, 10002}, {9199, 20032}, {9200, 10001}})
        EXPECT_EQ(jail->KnightIdAt(draw), id) << draw;
}

} // namespace
} // namespace kv

// The boss that closes a wave: it summons blocks for some turns, advances once, and starts over.

#include "battle/Dice.h"
#include "battle/grid/QvEnemyForce.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT_SECTION(QvEnemyForce, Boss, ROUTINE(B_SPAWN_STATE), ROUTINE(B_SUMMON_STATE), ROUTINE(B_ATTACK_STATE),
                  ROUTINE(B_SUMMON_MOVE_STATE), ROUTINE(B_BOSS_MOVE_STATE), ROUTINE(B_END_STATE),
                  PROBE(bossHealth, self.unitBoss ? self.unitBoss->GetHealth() : 0))

namespace {

constexpr int32_t kBossRow = 3;
constexpr int32_t kSummonRows = 4;
constexpr float kEntranceBeat = 1;
constexpr float kPauseBeforeSummons = 0.5f;
constexpr float kSummonSeconds = 0.25f;
constexpr float kPauseAfterBossDeath = 0.5f;
constexpr float kPauseBetweenFollowers = 0.1f;
constexpr float kDigitSeconds = 1;
constexpr float kPauseBeforeRewards = 2;
constexpr float kRewardSeconds = 1.5f;

// A boss battle starts only in a wave that has one.
const QvCSVParserBoss::Data& BossRecord(int32_t wave) {
    return *QvData::Static->GetBossData(wave);
}

} // namespace

Routine QvEnemyForce::B_SPAWN_STATE() {
    co_await Seconds(kEntranceBeat);
    const auto& record = BossRecord(wavelCurrent);
    // B_SUMMON_STATE takes one off this before it does anything else, so the first round of
    // summons already counts.
    currentSummonTurn = record.summon_turn;
    unitBoss = CreateMonster(record.boss_prefab);
    // The boss holds its cells from here on, but its node stays hidden for another beat, until the
    // alert goes out.
    if (unitBoss)
        PlaceBoss(unitBoss, kBossRow, record.hp);

    co_await Seconds(kEntranceBeat);
    JxEventListener::Broadcast("EVENT_UI_MSG_BOSS_ALERT", record.boss_image);
    if (unitBoss)
        unitBoss->node->Show();

    co_await Seconds(kEntranceBeat);
    Goto(State::B_SUMMON);
}

Routine QvEnemyForce::B_SUMMON_STATE() {
    const auto& record = BossRecord(wavelCurrent);
    --currentSummonTurn;
    // Tested after the turn is counted and before the pause, so a boss that fell in the player's
    // turn summons nothing more.
    if (IsBossBattleEnd()) {
        Goto(State::B_END);
        co_return;
    }

    co_await Seconds(kPauseBeforeSummons);
    for (int32_t left = Random::Range(record.summon_min, record.summon_max); left > 0; --left) {
        // Each summon takes time, and the boss can fall between two of them, so the test is
        // repeated before each one.
        if (IsBossBattleEnd()) {
            Goto(State::B_END);
            co_return;
        }
        co_await CoroutineSummon(record.arraySummon_prefab[Dice::IndexIn(record.arraySummon_prefab)]);
    }
    Goto(State::B_ATTACK);
}

Routine QvEnemyForce::CoroutineSummon(std::string name) {
    std::vector<PointINT> cells = SummonCells();
    // With no free cell, no block is taken from the pool.
    if (const Ref<QvUnitBlock> block = cells.empty() ? nullptr : CreateMonster(name)) {
        const PointINT cell = Dice::TakeFrom(cells);
        // The cell is claimed while the block is still hidden, so nothing else sees it as empty
        // during the wait.
        PlaceBlock(block, cell.ix, cell.iy);
        PlaySpawnEffect(*block);
        co_await Seconds(kSummonSeconds);

        const auto& record = BossRecord(wavelCurrent);
        block->node->Show();
        // Must follow PlaceBlock, which sets health from levelCurrent; the summon's own range
        // replaces that here.
        SetUpBlock(*block, Random::Range(record.summon_hp_min, record.summon_hp_max));
    }
    // A frame passes even when nothing could be summoned, so the loop in B_SUMMON_STATE never runs
    // through in one go.
    co_await NextFrame();
}

// The free cells of the rows in front of the boss, short of the one that crashes.
std::vector<QvEnemyForce::PointINT> QvEnemyForce::SummonCells() const {
    std::vector<PointINT> cells;
    if (!unitBoss)
        return cells;
    // A boss on row 3 gives rows 4 to 7. On row 6 the limit is row 8, which leaves rows 7 and 8;
    // on row 8 or beyond the loop finds no cell.
    const int32_t nearestRow = std::min(unitBoss->tileZ + kSummonRows, kLastRow - 1);
    for (int32_t column = 0; column < constTileNumberWidth; ++column) {
        for (int32_t row = unitBoss->tileZ + 1; row <= nearestRow; ++row) {
            if (IsEmptyTile(column, row))
                cells.push_back({column, row});
        }
    }
    return cells;
}

Routine QvEnemyForce::B_ATTACK_STATE() {
    co_await PlayerTurn(State::B_ATTACK);
    NextState();
}

Routine QvEnemyForce::B_SUMMON_MOVE_STATE() {
    co_await AdvanceBlocks(State::B_SUMMON_MOVE);
    EndAdvance(State::B_SUMMON);
    co_await ContinueOnceOnGame();
}

Routine QvEnemyForce::B_BOSS_MOVE_STATE() {
    // Refilled before the boss steps forward, so a full set of summon turns lies ahead again.
    currentSummonTurn = BossRecord(wavelCurrent).summon_turn;
    co_await AdvanceBlocks(State::B_BOSS_MOVE);
    EndAdvance(State::B_ATTACK);
    co_await ContinueOnceOnGame();
}

void QvEnemyForce::RemovedOnBossBattle(Ref<QvUnitBlock> block) {
    // Called for each removed enemy. A boss from SpawnRowBoss is not stored in unitBoss there, so
    // its fall does not bring down the rest.
    if (block == unitBoss) {
        // Cleared before the routine starts, so IsBossBattleEnd is already true while the
        // followers are still falling.
        unitBoss = nullptr;
        StartRoutine(&QvEnemyForce::CoroutineBossDie);
    }
}

// Its followers fall with it, one after another.
Routine QvEnemyForce::CoroutineBossDie() {
    co_await Seconds(kPauseAfterBossDeath);
    JxEventListener::Broadcast("EVENT_UNIT_RETREAT");
    for (const auto& column : arrayEnemy) {
        // The grid is read again after each pause, so cells emptied in the meantime are skipped.
        // The Ref is a copy, since the damage may clear the cell it came from.
        for (const Ref<QvUnitBlock> block : column) {
            if (block && block->typeMob != QvUnitBlock::Type::REDIRECTOR) {
                // No health that SetUpBlock can set is larger than this.
                block->DamageAndDisplay(INT32_MAX, DamagedBy::NORMAL, kDigitSeconds);
                co_await Seconds(kPauseBetweenFollowers);
            }
        }
    }
}

Routine QvEnemyForce::B_END_STATE() {
    co_await Seconds(kPauseBeforeRewards);
    const auto& record = BossRecord(wavelCurrent);
    // Gold and gems are counted in separate calls, each with 0 for the other, so that each count
    // goes with its own broadcast.
    QvGameMaster::Static->CountBossReward(record.reward_gold, 0);
    JxEventListener::Broadcast("EVENT_ADD_GOLD", record.reward_gold, true, true);

    co_await Seconds(kRewardSeconds);
    QvGameMaster::Static->CountBossReward(0, record.reward_gem);
    JxEventListener::Broadcast("EVENT_ADD_GEM", record.reward_gem);

    co_await Seconds(kRewardSeconds);
    // Reached 5 seconds after the state began: 2 before the gold, 1.5 before the gems and 1.5
    // after them.
    Goto(State::BREAK);
}

} // namespace kv

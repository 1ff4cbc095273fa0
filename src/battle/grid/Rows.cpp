// Builds rows of blocks from the stage table.

#include "battle/Battle.h"
#include "battle/Dice.h"
#include "battle/blocks/QvUnitKnightJail.h"
#include "battle/grid/QvEnemyForce.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "framework/JxEventListener.h"
#include "framework/JxMath.h"

#include <numeric>

namespace kv {
namespace {

using Stage = QvCSVParserStage::Data;

constexpr float kPauseBetweenRows = 0.25f;
constexpr float kSpawnEffectSeconds = 1.5f;
constexpr float kLargestChallengeFactor = 1.5f;

const Stage& StageRecord(int32_t level) {
    // One shared default record stands in for a level without data, so callers can hold a
    // reference and need no null test.
    static const Stage nothingToSpawn;
    const Stage* record = QvData::Static->GetStageDataFrom(level);
    return record ? *record : nothingToSpawn;
}

// A full row of four or six keeps one ordinary block.
bool RollMiniBoss(const Stage& stage, int32_t miniBossCount) {
    // With normal_max 4, no more than three mini bosses are rolled, and the fourth block is an
    // ordinary one. A negative bossmini_level turns them off.
    const bool isCapped = stage.normal_max == 4 || stage.normal_max == 6;
    if (stage.bossmini_level < 0 || (isCapped && miniBossCount == stage.normal_max - 1))
        return false;
    return Dice::Below(2) == 0;
}

} // namespace

// A wave opens with several rows at once, its first stage in front.
Routine QvEnemyForce::SpawnFormation() {
    // Must come before the rows are built, because SpawnBomb reads the bomb stages chosen here.
    PrefareBombStage();
    const int32_t rows = std::max(QvData::Static->GetStartSpawnCount(wavelCurrent), 1);
    for (int32_t row = 0; row < rows; ++row) {
        JxEventListener::Broadcast("EVENT_NEXT_STAGE", levelCurrent + row);
        // Stages count down as rows count up: with levelCurrent 10 and three rows, row 0 gets
        // stage 12, row 1 gets 11 and row 2 gets 10. The broadcast above counts up from 10 to 12.
        co_await SpawnNext(levelCurrent + rows - 1 - row, row);
        co_await Seconds(kPauseBetweenRows);
    }
    // Ends on the highest stage already built, 12 in that example. The loop needs the old value
    // until it is done.
    levelCurrent += rows - 1;
}

void QvEnemyForce::PrefareBombStage() {
    const QvData& data = *QvData::Static;
    bombPrefab = data.GetBombPrefabName(wavelCurrent);

    std::vector<int32_t> stages(size_t(std::max(data.GetWaveLength(wavelCurrent), 0)));
    // A wave that starts at stage 20 and has five stages lists 20 to 24.
    std::iota(stages.begin(), stages.end(), startLevelForWave);
    listBombStage.clear();
    // Each pick leaves the list, so a stage gets one bomb at most, and a bomb count above the
    // number of stages stops when the list is empty.
    for (int32_t bombs = data.GetBombCountByWave(wavelCurrent); bombs > 0 && !stages.empty(); --bombs)
        listBombStage.push_back(Dice::TakeFrom(stages));
}

Routine QvEnemyForce::SpawnNext(int32_t level, int32_t row) {
    // The boss goes first because PlaceBlock would push out whatever stood in its way. Jail, bomb
    // and ordinary blocks then take columns that are still empty.
    SpawnRowBoss(level, row);
    co_await WhilePaused();
    SpawnJail(level, row);
    SpawnBomb(level, row);
    co_await SpawnOrdinaryBlocks(level, row);
    co_await NextFrame();
}

void QvEnemyForce::SpawnRowBoss(int32_t level, int32_t row) {
    const Stage& stage = StageRecord(level);
    if (stage.boss_level <= 0)
        return;
    if (const Ref<QvUnitBlock> boss = CreateMonster(stage.prefabBoss)) {
        PlaceBoss(boss, row, ValueForMode(stage.boss_level));
        JxEventListener::Broadcast("EVENT_UI_MSG_BOSS_ALERT", stage.boss_image);
        boss->node->Show();
    }
}

void QvEnemyForce::SpawnJail(int32_t level, int32_t row) {
    const Stage& stage = StageRecord(level);
    // GatherEmptyColumns stands last since it refills listRandomTemp, and its result guarantees
    // that the pick below has a column to take.
    if (!Dice::Chance(stage.addKnightSpawnPercent) || !Battle::IsNormalMode() || !GatherEmptyColumns(row))
        return;
    const int32_t column = Dice::TakeFrom(listRandomTemp);
    const bool isEpic = Dice::Chance(stage.addKnightSpecialSpawnPercent);
    // The health comes straight from the record, without the challenge adjustment of ValueForMode.
    // SpawnBlock ignores an empty Ref.
    SpawnBlock(CreateKnightJail(stage.add_Knights_Prefab + (isEpic ? "_EPIC" : "")), column, row, stage.addKnightHp);
}

void QvEnemyForce::SpawnBomb(int32_t level, int32_t row) {
    if (std::ranges::count(listBombStage, level) == 0 || !GatherEmptyColumns(row))
        return;
    const int32_t column = Dice::TakeFrom(listRandomTemp);
    if (const Ref<QvUnitBlock> bomb = CreateMonster(bombPrefab)) {
        // With a ratio of 0.5, a bomb of stage 30 has 15 health.
        SpawnBlock(bomb, column, row, ToInt(QvConfig::Static->bombHpRatio * float(level)));
        // SpawnBlock has set the level to the health value, so the real stage is put back
        // afterwards.
        bomb->SetLevel(level);
    }
}

Routine QvEnemyForce::SpawnOrdinaryBlocks(int32_t level, int32_t row) {
    const Stage& stage = StageRecord(level);
    // A full row needs no separate test, as the loop below ends on an empty list. The list is a
    // shared member and must not be refilled while this routine waits between blocks.
    GatherEmptyColumns(row);
    const int32_t count = JxMath::Random_RANGE(stage.normal_min, stage.normal_max);
    co_await WhilePaused();

    int32_t miniBossCount = 0;
    // A count of 5 with three free columns places three blocks.
    for (int32_t placed = 0; placed < count && !listRandomTemp.empty(); ++placed) {
        const int32_t column = Dice::TakeFrom(listRandomTemp);
        if (RollMiniBoss(stage, miniBossCount)) {
            ++miniBossCount;
            SpawnBlock(CreateMonster(stage.prefabBossMini), column, row, ValueForMode(stage.bossmini_level));
        } else {
            // Without a positive normalHp, the stage number itself serves as the health.
            const int32_t value = ValueForMode(stage.normalHp > 0 ? stage.normalHp : level);
            SpawnBlock(CreateMonster(stage.prefab), column, row, value);
        }
        co_await WhilePaused();
    }
}

bool QvEnemyForce::GatherEmptyColumns(int32_t row) {
    MakeRandomCandidate(listRandomTemp, constTileNumberWidth);
    std::erase_if(listRandomTemp, [&](int32_t column) { return !IsEmptyTile(column, row); });
    return !listRandomTemp.empty();
}

void QvEnemyForce::SpawnBlock(Ref<QvUnitBlock> block, int32_t tileX, int32_t tileZ, int32_t value) {
    if (!block)
        return;
    // Placing comes first: it sets the position that the spawn effect uses, and a health that
    // SetUpBlock then replaces. The node is shown last, when all is in place.
    PlaceBlock(block, tileX, tileZ);
    SetUpBlock(*block, value);
    PlaySpawnEffect(*block);
    block->node->Show();
}

// In the middle of the row, and still hidden.
void QvEnemyForce::PlaceBoss(Ref<QvUnitBlock> boss, int32_t row, int32_t value) {
    // The anchor is the leftmost column. On six columns, a boss two wide starts at 3 - 1 = 2 and
    // covers 2 and 3; one four wide starts at 3 - 2 = 1 and covers 1 to 4.
    PlaceBlock(boss, constTileNumberWidth / 2 - (boss->sizeOfTileX + 1) / 2, row);
    SetUpBlock(*boss, value);
    QvFxControl::PlayOnce("CFXM_Spwan_Boss", boss->node->Position(), kSpawnEffectSeconds);
}

void QvEnemyForce::SetUpBlock(QvUnitBlock& block, int32_t value) {
    // The same number serves as initial health, current health and level.
    block.InitHealth(value);
    block.SetHealthCurrent(value);
    block.SetLevel(value);
}

void QvEnemyForce::PlaySpawnEffect(const QvUnitBlock& block) {
    QvFxControl::PlayOnce("CFXM_Spwan", block.node->Position(), kSpawnEffectSeconds);
}

int32_t QvEnemyForce::ValueForMode(int32_t level) {
    return Battle::IsChallenge() ? AdjustLevelInChallengeMode(level) : level;
}

int32_t QvEnemyForce::AdjustLevelInChallengeMode(int32_t level) {
    // Level 20 with a skip of 2 and a start stage of 5 gives 45, and the factor then lifts it to
    // somewhere between 45 and about 67. The factor is drawn on each call, so blocks of one row
    // can differ.
    const int32_t stage = level * QvConfig::Static->quickModeSkipStage + QvGameMaster::Static->quickModeStartStage;
    return ToInt(float(stage) * Random::Range(1.0f, kLargestChallengeFactor));
}

} // namespace kv

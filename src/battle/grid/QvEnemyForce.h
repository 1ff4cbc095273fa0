#pragma once

#include "battle/blocks/QvUnitBlock.h"
#include "battle/spells/QvSpell.h"

namespace kv {

class QvUnitKnightJail;
class QvUnitRedirector;

enum class QvEnemyForceState {
    SPAWN,
    ATTACK, // the player's turn
    MOVE,
    END,
    B_SPAWN,
    B_SUMMON,
    B_ATTACK, // the player's turn against a boss
    B_SUMMON_MOVE,
    B_BOSS_MOVE,
    B_END,
    BREAK
};

// The enemy's side of a battle: the grid of blocks, the turns in which rows arrive and advance, boss battles, and the
// damage that falls on many blocks at once. Row 0 is the far edge, and row 9 is in front of the rampart.
class QvEnemyForce : public JxState<QvEnemyForceState> {
    DECLARE_COMPONENT(QvEnemyForce, JxState<QvEnemyForceState>);

public:
    using State = QvEnemyForceState;
    using DamagedBy = QvUnitBlock::DamagedBy;
    enum class Tile { EMPTY, OCCUPIED };

    struct PointINT {
        int32_t ix = 0;
        int32_t iy = 0;
    };

    static constexpr int32_t constTileNumberWidth = 6;
    static constexpr int32_t constTileNumberDepth = 10;
    static constexpr float constTileWidth = 4;
    static constexpr float constTileDepth = 4;
    static constexpr int32_t kLastRow = constTileNumberDepth - 1;

    using Grid = std::array<std::array<Ref<QvUnitBlock>, constTileNumberDepth>, constTileNumberWidth>; // [x][z]

    // A run: Reset, FirstSpawn, and StartGame once the player may have the turn.
    void Reset();
    void FirstSpawn();
    void StartGame() { onGame = true; }
    bool CanControlAim() const { return m_State == State::ATTACK || m_State == State::B_ATTACK; }
    float GetMonsterMoveInterval() const;

    // Each block once, at its anchor.
    const Grid& GetEnemyForceArray() const { return arrayEnemy; }
    // The block that covers a cell; none outside the grid.
    Ref<QvUnitBlock> GetMonster(int32_t tileX, int32_t tileZ) const;
    bool IsEmptyTile(int32_t tileX, int32_t tileZ) const;

    // A redirector is no monster.
    bool IsThereAnyMonster() const;
    bool IsThereAnyMonsterOnSpearTrap(int32_t tileX) const;
    bool CheckEnemyAlert() const;
    bool IsBossBattleEnd() const { return !unitBoss || !IsThereAnyMonster(); }

    int32_t CalculateTileX(float x) const;
    int32_t CalculateTileZ(float z) const;
    // The centre of a footprint with that anchor.
    Vec3 GetPositionFromTileCoord(int32_t tileX, int32_t tileZ, int32_t sizeOfTileX = 1, int32_t sizeOfTileY = 1,
                                  float y = 0) const;
    // Where a knight lands beyond a block; zero when it cannot.
    Vec3 FindJumpOverPosition(const Vec3& knightPosition, Ref<QvUnitBlock> targetBlock, bool isForward) const;

    // Inactive blocks from the pool, or none. The caller places them, sets their health and activates them.
    Ref<QvUnitBlock> CreateMonster(const std::string& name);
    Ref<QvUnitKnightJail> CreateKnightJail(const std::string& name);
    // Whatever stands in the block's footprint goes back to the pool.
    void PlaceBlock(Ref<QvUnitBlock> block, int32_t tileX, int32_t tileZ);
    bool MoveMonster(int32_t fromX, int32_t fromZ, int32_t toX, int32_t toZ, float duration, bool exceptBoss);

    void DamageAll(int32_t damage, DamagedBy by);
    void DamageAllRegion(int32_t damage, int32_t line, int32_t tileZ, DamagedBy by);
    void DamageByBomb(int32_t damage, int32_t tileX, int32_t tileZ);
    void DamageBySpearTrap(int32_t damage, int32_t tileX);
    void JumpBySpearTrap(int32_t tileX);

    void EVENT_REMOVE_ENEMY(Ref<QvUnitBlock> block, bool needNiceMessage);
    void EVENT_REMOVE_FROM_TILE_BUFFER(Ref<QvUnitBlock> block);
    void EVENT_END_OF_GAME() { SetNextState(State::END); }
    void EVENT_SPELL_START(QvSpellType type);
    void EVENT_SPELL_END(QvSpellType /*type*/) { pauseMove = false; }
    void EVENT_PLAYER_FIRED();
    void EVENT_ATTACK_STATE_END();
    void EVENT_DAMAGE_BY_BOMB(Ref<QvUnitBlock> bomb, int32_t damage);
    void EVENT_DAMAGE_ALL_REGION(int32_t damage, int32_t line, int32_t tileZ);

    // The game has no use for these at present.
    bool CheckEndOfGame() const;
    Ref<QvUnitRedirector> CreateRedirector(const std::string& name);
    void PlayFxAll(QvFxControl::Type type, const QvFxControl::delegateFxControlEnd& callback);
    static void MakeRandomCandidate(std::vector<int32_t>& list, int32_t maxCount);
    Routine CoroutineDemageTransfer(Ref<QvUnitBlock> block, int32_t damage);

    Ref<Node> leftTop;        // the grid's far left corner
    int32_t levelCurrent = 0; // the stage: one row of the stage table
    int32_t wavelCurrent = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    // The grid
    static bool IsInside(int32_t tileX, int32_t tileZ);
    Ref<QvUnitBlock> AnchoredAt(int32_t tileX, int32_t tileZ) const;
    std::vector<Ref<QvUnitBlock>> AnchoredBlocks() const; // column by column
    Vec3 FootprintCentre(const QvUnitBlock& block, int32_t tileX, int32_t tileZ) const;
    void WriteTileBuffer(Ref<QvUnitBlock> block);
    void EraseTileBuffer(Ref<QvUnitBlock> block);
    void FillFootprint(const QvUnitBlock& block, Ref<QvUnitBlock> occupant);
    void Bump(Ref<QvUnitBlock> block, int32_t toX, int32_t toZ, float duration);
    Routine CoroutineMoveTo(Ref<QvUnitBlock> block, Vec3 start, Vec3 end, float duration);

    // Turns
    Routine SPAWN_STATE();
    Routine MOVE_STATE();
    Routine ATTACK_STATE();
    Routine BREAK_STATE();
    Routine END_STATE();
    void StartWave(int32_t wave);
    Routine AdvanceBlocks(State own);
    Routine LetAttack(Ref<QvUnitBlock> block);
    void EndAdvance(State next);
    Routine ContinueOnceOnGame();
    bool IsTurnClockRunning() const;
    Routine PlayerTurn(State own);
    Routine CoroutineDamage(Ref<QvUnitBlock> block);
    Routine CoroutineSpawnTimeCheck();
    Routine WhilePaused();

    // Rows
    Routine SpawnFormation();
    Routine SpawnNext(int32_t level, int32_t row);
    Routine SpawnOrdinaryBlocks(int32_t level, int32_t row);
    void SpawnRowBoss(int32_t level, int32_t row);
    void SpawnJail(int32_t level, int32_t row);
    void SpawnBomb(int32_t level, int32_t row);
    void SpawnBlock(Ref<QvUnitBlock> block, int32_t tileX, int32_t tileZ, int32_t value);
    void PlaceBoss(Ref<QvUnitBlock> boss, int32_t row, int32_t value);
    bool GatherEmptyColumns(int32_t row);
    void PrefareBombStage();
    static int32_t AdjustLevelInChallengeMode(int32_t level);
    static int32_t ValueForMode(int32_t level);
    static void SetUpBlock(QvUnitBlock& block, int32_t value);
    static void PlaySpawnEffect(const QvUnitBlock& block);

    // Boss battles
    Routine B_SPAWN_STATE();
    Routine B_SUMMON_STATE();
    Routine B_ATTACK_STATE();
    Routine B_SUMMON_MOVE_STATE();
    Routine B_BOSS_MOVE_STATE();
    Routine B_END_STATE();
    Routine CoroutineSummon(std::string name);
    Routine CoroutineBossDie();
    std::vector<PointINT> SummonCells() const;
    void RemovedOnBossBattle(Ref<QvUnitBlock> block);

    // Area damage
    Routine WalkColumn(int32_t tileX, std::function<void(QvUnitBlock&)> visit);
    Routine CoroutineJumpBySpear(int32_t tileX);
    Routine Blast(PointINT cell, Vec3 position, int32_t damage);
    void Crash(Ref<QvUnitBlock> block);

    Grid arrayTileBuffer; // every covered cell
    Grid arrayEnemy;
    int32_t startLevelForWave = 0;
    bool onGame = false;
    bool pauseMove = false; // a spell is running
    bool waveSpawnEnd = false;
    float spawnTimeAccum = 0;
    float currentMonMoveIntervalQuickMode = 0;
    std::vector<int32_t> listRandomTemp; // the columns that a new block may take
    std::string bombPrefab;
    std::vector<int32_t> listBombStage;
    Ref<QvUnitBlock> unitBoss;
    int32_t currentSummonTurn = 0; // summon turns left before the boss advances
};

} // namespace kv

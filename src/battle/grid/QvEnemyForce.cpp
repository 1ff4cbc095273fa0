/*
 * Keeps the battle grid in two arrays that must agree: arrayEnemy holds a block once, at its
 * anchor, and arrayTileBuffer holds it in each cell it covers. A block is taken from the pool,
 * entered by PlaceBlock, shifted by MoveMonster and taken out by EVENT_REMOVE_ENEMY. The block's
 * own tileX and tileZ tell which cells to clear, so they may change only after the old cells are
 * erased. Moves change the grid at once, and the node follows over several physics steps.
 */
#include "battle/grid/QvEnemyForce.h"

#include "battle/Battle.h"
#include "battle/Pooled.h"
#include "battle/blocks/QvUnitKnightJail.h"
#include "battle/blocks/QvUnitRedirector.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "engine/input/Input.h"
#include "engine/tween/Motion.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/sound/SoundIds.h"

#include <numeric>

namespace kv {

COMPONENT(QvEnemyForce, FIELD(leftTop), METHOD(EVENT_REMOVE_ENEMY), METHOD(EVENT_REMOVE_FROM_TILE_BUFFER),
          METHOD(EVENT_END_OF_GAME), METHOD(EVENT_SPELL_START), METHOD(EVENT_SPELL_END),
          PROBE(levelCurrent, self.levelCurrent), PROBE(wavelCurrent, self.wavelCurrent),
          PROBE(pauseMove, self.pauseMove), PROBE(blocks, self.AnchoredBlocks().size()))

namespace {

using BlockType = QvUnitBlock::Type;
using Cell = QvEnemyForce::PointINT;

#ifdef NDEBUG
constexpr bool kSpaceSkipsStage = false;
#else
constexpr bool kSpaceSkipsStage = true;
#endif

// World z falls as the row number rises, so a positive z stops the bump on the row 0 side of the
// target's centre.
constexpr Vec3 kBumpShortOfTarget{0, 0, 0.75f};
constexpr float kBumpTimeRatio = 1.5f;
constexpr float kLastKillSlowSeconds = 1;
constexpr float kLastKillTimeScale = 0.2f;

bool IsMonster(Ref<QvUnitBlock> block) {
    return block && block->typeMob != BlockType::REDIRECTOR;
}

// A block reaches from its anchor to the right, and towards row 0.
std::vector<Cell> Footprint(const QvUnitBlock& block) {
    std::vector<Cell> cells;
    for (int32_t across = 0; across < block.sizeOfTileX; ++across) {
        for (int32_t back = 0; back < block.sizeOfTileY; ++back)
            cells.push_back({block.tileX + across, block.tileZ - back});
    }
    return cells;
}

} // namespace

void QvEnemyForce::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_REMOVE_ENEMY", "EVENT_END_OF_GAME", "EVENT_REMOVE_FROM_TILE_BUFFER",
                                         "EVENT_SPELL_START", "EVENT_SPELL_END", "EVENT_PLAYER_FIRED",
                                         "EVENT_ATTACK_STATE_END", "EVENT_DAMAGE_BY_BOMB", "EVENT_DAMAGE_ALL_REGION"});
}

void QvEnemyForce::OnFrame() {
    // With NDEBUG defined the constant is false and the key does nothing.
    if (kSpaceSkipsStage && Input::KeyReleased(Key::Space)) {
        ++levelCurrent;
        SetNextState(State::SPAWN);
    }
}

void QvEnemyForce::Reset() {
    onGame = false;
    pauseMove = false;
    unitBoss = nullptr;
    listRandomTemp.clear();
    StartWave(QvSceneManager::Static->startWave);
    StopAllRoutines();

    // The grid is the list of blocks to hand back, so they return to the pool before the arrays
    // are cleared.
    for (const Ref<QvUnitBlock>& block : AnchoredBlocks())
        Pooled::Return(block->node);
    arrayEnemy = {};
    arrayTileBuffer = {};
}

void QvEnemyForce::FirstSpawn() {
    StopAllRoutines();
    currentMonMoveIntervalQuickMode = QvConfig::Static->quickModeMonsterMoveIntervalMax;
    Goto(State::SPAWN);
}

void QvEnemyForce::EVENT_SPELL_START(QvSpellType type) {
    // Stays set until EVENT_SPELL_END clears it.
    pauseMove = true;
    if (type == QvSpellType::METHO)
        spawnTimeAccum = 0;
}

bool QvEnemyForce::IsInside(int32_t tileX, int32_t tileZ) {
    return tileX >= 0 && tileX < constTileNumberWidth && tileZ >= 0 && tileZ < constTileNumberDepth;
}

Ref<QvUnitBlock> QvEnemyForce::GetMonster(int32_t tileX, int32_t tileZ) const {
    return IsInside(tileX, tileZ) ? arrayTileBuffer[tileX][tileZ] : nullptr;
}

// Unlike GetMonster, it finds a block in its anchor cell alone: one that is two wide at (2, 5) is
// not found at (3, 5).
Ref<QvUnitBlock> QvEnemyForce::AnchoredAt(int32_t tileX, int32_t tileZ) const {
    return IsInside(tileX, tileZ) ? arrayEnemy[tileX][tileZ] : nullptr;
}

bool QvEnemyForce::IsEmptyTile(int32_t tileX, int32_t tileZ) const {
    // A cell outside the grid counts as not empty, so callers can pass any coordinates.
    return IsInside(tileX, tileZ) && !arrayTileBuffer[tileX][tileZ];
}

// The result is a snapshot, so callers may remove blocks from the grid while they loop over it.
std::vector<Ref<QvUnitBlock>> QvEnemyForce::AnchoredBlocks() const {
    std::vector<Ref<QvUnitBlock>> blocks;
    for (const auto& column : arrayEnemy)
        std::ranges::copy_if(column, std::back_inserter(blocks), [](const auto& block) { return bool(block); });
    return blocks;
}

bool QvEnemyForce::IsThereAnyMonster() const {
    return std::ranges::any_of(arrayEnemy, [](const auto& column) { return std::ranges::any_of(column, IsMonster); });
}

bool QvEnemyForce::IsThereAnyMonsterOnSpearTrap(int32_t tileX) const {
    // Uses the covered cells, so a wide block counts in each of its columns and not just in that
    // of its anchor.
    return IsInside(tileX, 0) && std::ranges::any_of(arrayTileBuffer[tileX], IsMonster);
}

bool QvEnemyForce::CheckEnemyAlert() const {
    return std::ranges::any_of(arrayEnemy, [](const auto& column) {
        // Looks at row 8, one step before the last.
        const Ref<QvUnitBlock> block = column[kLastRow - 1];
        // Depends on the numeric order of QvUnitBlock::Type: a type placed below JAIL raises the
        // alert.
        return block && block->typeMob < BlockType::JAIL;
    });
}

int32_t QvEnemyForce::CalculateTileX(float x) const {
    // With the corner at x = -12, x = -3 gives 9 / 4 = 2.25 and so column 2. Rounding down turns a
    // point just left of the grid into -1 rather than 0, so IsInside rejects it.
    return FloorToInt((x - leftTop->Position().x) / constTileWidth);
}

int32_t QvEnemyForce::CalculateTileZ(float z) const {
    // The subtraction is the other way round from x, because rows run towards smaller z.
    return FloorToInt((leftTop->Position().z - z) / constTileDepth);
}

Vec3 QvEnemyForce::GetPositionFromTileCoord(int32_t tileX, int32_t tileZ, int32_t sizeOfTileX, int32_t sizeOfTileY,
                                            float y) const {
    const Vec3 corner = leftTop->Position();
    // With the corner at x = -12, z = 20, a single cell at (2, 3) is centred on x = -2, z = 6. A 2
    // by 2 block with that anchor is centred on x = 0, z = 8, since it extends right and back
    // towards row 0.
    return {corner.x + constTileWidth * (float(tileX) + float(sizeOfTileX) / 2), y,
            corner.z - constTileDepth * (float(tileZ + 1) - float(sizeOfTileY) / 2)};
}

Vec3 QvEnemyForce::FootprintCentre(const QvUnitBlock& block, int32_t tileX, int32_t tileZ) const {
    return GetPositionFromTileCoord(tileX, tileZ, block.sizeOfTileX, block.sizeOfTileY);
}

Vec3 QvEnemyForce::FindJumpOverPosition(const Vec3& knightPosition, Ref<QvUnitBlock> targetBlock,
                                        bool isForward) const {
    const int32_t knightRow = CalculateTileZ(knightPosition.z);
    // Mirrors the knight's column across the target: from column 1 over column 2 he lands in 3,
    // and from the same column he stays in it.
    const int32_t column = 2 * targetBlock->tileX - CalculateTileX(knightPosition.x);
    const int32_t row = targetBlock->tileZ + (isForward ? -1 : 1);
    // The landing row must lie past the knight's own. Going forward from row 6 over a block on row
    // 5 lands on row 4; a target on row 6 would give row 5, which is no gain for a knight already
    // there.
    const bool isBeyondKnight = isForward ? row < knightRow : row > knightRow;
    if (!isBeyondKnight || !IsEmptyTile(column, row))
        return kZero;
    return GetPositionFromTileCoord(column, row, 1, 1, knightPosition.y);
}

Ref<QvUnitBlock> QvEnemyForce::CreateMonster(const std::string& name) {
    const Ref<QvUnitBlock> block = JxObjectPool::Static->Take<QvUnitBlock>(name);
    if (block)
        block->InitBlock();
    else
        Log::Error("QvEnemyForce.CreateMonster - {}", levelCurrent);
    return block;
}

Ref<QvUnitKnightJail> QvEnemyForce::CreateKnightJail(const std::string& name) {
    const Ref<QvUnitKnightJail> jail = JxObjectPool::Static->Take<QvUnitKnightJail>(name);
    if (!jail)
        Log::Error("QvEnemyForce.CreateKnightJail - {}", levelCurrent);
    return jail;
}

void QvEnemyForce::PlaceBlock(Ref<QvUnitBlock> block, int32_t tileX, int32_t tileZ) {
    // Set first, because Footprint reads the block's new cell from these fields.
    block->tileX = tileX;
    block->tileZ = tileZ;
    for (const Cell& cell : Footprint(*block)) {
        if (const Ref<QvUnitBlock> displaced = GetMonster(cell.ix, cell.iy)) {
            // Takes the displaced block out of all its cells, so a large one is handed back once
            // even if several of its cells overlap. This path skips EVENT_REMOVE_ENEMY, so there
            // is no debris and no check for the end of a boss battle.
            EVENT_REMOVE_FROM_TILE_BUFFER(displaced);
            Pooled::Return(displaced->node);
        }
    }

    // at() throws for an anchor outside the grid. Other cells of the footprint may hang over the
    // edge, and FillFootprint leaves those out.
    arrayEnemy.at(tileX).at(tileZ) = block;
    WriteTileBuffer(block);
    block->node->SetPosition(FootprintCentre(*block, tileX, tileZ));
    // A starting value taken from the stage; SetUpBlock replaces it for blocks that need their
    // own.
    block->InitHealth(levelCurrent);
}

void QvEnemyForce::WriteTileBuffer(Ref<QvUnitBlock> block) {
    FillFootprint(*block, block);
}

void QvEnemyForce::EraseTileBuffer(Ref<QvUnitBlock> block) {
    FillFootprint(*block, nullptr);
}

void QvEnemyForce::FillFootprint(const QvUnitBlock& block, Ref<QvUnitBlock> occupant) {
    for (const Cell& cell : Footprint(block)) {
        if (IsInside(cell.ix, cell.iy))
            arrayTileBuffer[cell.ix][cell.iy] = occupant;
    }
}

bool QvEnemyForce::MoveMonster(int32_t fromX, int32_t fromZ, int32_t toX, int32_t toZ, float duration,
                               bool exceptBoss) {
    const Ref<QvUnitBlock> block = AnchoredAt(fromX, fromZ);
    if (!block || !IsInside(toX, toZ))
        return false;
    const bool isBoss = block->typeMob == BlockType::BOSS;
    if ((exceptBoss && isBoss) || block->GetState() == QvUnitBlock::State::STUN)
        return false;
    // A boss also looks one column to the right of its target anchor. A blocked move plays the
    // bump and leaves the grid as it was.
    if (AnchoredAt(toX, toZ) || (isBoss && AnchoredAt(toX + 1, toZ))) {
        Bump(block, toX, toZ, duration);
        return false;
    }

    // Must come before tileX and tileZ change, or the old cells would go on pointing to the block.
    EVENT_REMOVE_FROM_TILE_BUFFER(block);
    block->tileX = toX;
    block->tileZ = toZ;
    arrayEnemy[toX][toZ] = block;
    WriteTileBuffer(block);

    // Starts from where the node is now, so a block still sliding from an earlier move carries on
    // without a jump.
    StartRoutine(&QvEnemyForce::CoroutineMoveTo, block, block->node->Position(), FootprintCentre(*block, toX, toZ),
                 duration);
    block->PlayFx(QvFxControl::Type::MOVE);
    PlaySoundFx(SOUND_FX::MOB_MOVE);
    return true;
}

void QvEnemyForce::Bump(Ref<QvUnitBlock> block, int32_t toX, int32_t toZ, float duration) {
    // Only the node moves, out and back to its own cell. With a duration of 0.4 the whole path
    // takes 0.6 seconds.
    const std::vector<Vec3> thereAndBack{FootprintCentre(*block, toX, toZ) + kBumpShortOfTarget,
                                         FootprintCentre(*block, block->tileX, block->tileZ)};
    Motion::MoveTo(block->node, {.path = thereAndBack, .time = duration * kBumpTimeRatio, .ease = Ease::OutCubic});
}

// It ends early when the block has been given another cell, as one that dies and is taken from the pool again is.
Routine QvEnemyForce::CoroutineMoveTo(Ref<QvUnitBlock> block, Vec3 start, Vec3 end, float duration) {
    // The exact comparison of positions works because end came from the same function with the
    // same cell.
    for (float elapsed = 0; block && FootprintCentre(*block, block->tileX, block->tileZ) == end;) {
        elapsed += Time::Delta();
        // Sets the exact end instead of a last interpolated point. A duration of 0 finishes here
        // on the first pass, before the division below.
        if (elapsed >= duration) {
            block->node->SetPosition(end);
            co_return;
        }
        block->node->SetPosition(Lerp(start, end, elapsed / duration));
        co_await PhysicsStep();
    }
}

void QvEnemyForce::EVENT_REMOVE_ENEMY(Ref<QvUnitBlock> block, bool needNiceMessage) {
    // Read before the node goes back to the pool, for the message further down.
    const Vec3 position = block->node->Position();
    RemovedOnBossBattle(block);
    EVENT_REMOVE_FROM_TILE_BUFFER(block);
    Pooled::Return(block->node);
    Crash(block);
    // Asked after the block has left the grid, so it does not count itself.
    if (IsThereAnyMonster())
        return;

    if (needNiceMessage)
        JxEventListener::Broadcast("EVENT_UI_MSG_NICE", position);
    // Slow motion marks the last kill of a wave: the grid is empty and the wave has no stage after
    // this one.
    if (!Battle::IsChallenge() && !QvData::Static->IsThereStageInWave(wavelCurrent, levelCurrent + 1))
        QvApplication::Static->SlowTime(kLastKillSlowSeconds, kLastKillTimeScale);
}

// Relies on tileX and tileZ still being the cell where the block was entered.
void QvEnemyForce::EVENT_REMOVE_FROM_TILE_BUFFER(Ref<QvUnitBlock> block) {
    EraseTileBuffer(block);
    arrayEnemy.at(block->tileX).at(block->tileZ) = nullptr;
}

bool QvEnemyForce::CheckEndOfGame() const {
    return std::ranges::any_of(arrayEnemy, [](const auto& column) {
        return column[kLastRow] && column[kLastRow]->typeMob != BlockType::JAIL;
    });
}

Ref<QvUnitRedirector> QvEnemyForce::CreateRedirector(const std::string& name) {
    return JxObjectPool::Static->Take<QvUnitRedirector>(name);
}

void QvEnemyForce::PlayFxAll(QvFxControl::Type type, const QvFxControl::delegateFxControlEnd& callback) {
    for (const Ref<QvUnitBlock>& block : AnchoredBlocks())
        block->PlayFx(type, callback);
}

void QvEnemyForce::MakeRandomCandidate(std::vector<int32_t>& list, int32_t maxCount) {
    // 6 gives 0 to 5; a negative count gives an empty list.
    list.resize(size_t(std::max(maxCount, 0)));
    std::iota(list.begin(), list.end(), 0);
}

} // namespace kv

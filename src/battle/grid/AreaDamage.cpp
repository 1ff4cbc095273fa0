// Damage that falls on many blocks at once, and the debris of those that leave the grid.

#include "battle/Pooled.h"
#include "battle/effects/QvCrash.h"
#include "battle/grid/QvEnemyForce.h"
#include "director/QvGameMaster.h"

namespace kv {

COMPONENT_SECTION(QvEnemyForce, AreaDamage, METHOD(EVENT_DAMAGE_BY_BOMB), METHOD(EVENT_DAMAGE_ALL_REGION))

namespace {

constexpr float kDigitSeconds = 1;
constexpr float kSpearSecondsPerRow = 0.1f;
constexpr float kSpearJumpHeight = 7;
constexpr float kFuseSeconds = 0.25f;
constexpr float kBlastEffectSeconds = 0.5f;
constexpr Vec3 kBlastEffectOffset{0, 5, 0};
// Column and row steps to the eight neighbours. {0, 0} is absent, so the bomb's own cell takes no
// damage.
constexpr QvEnemyForce::PointINT kBlastOrder[]{{1, 1}, {1, -1}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {-1, -1}, {-1, 0}};

} // namespace

void QvEnemyForce::DamageAll(int32_t damage, DamagedBy by) {
    // AnchoredBlocks returns a separate list, so blocks that die and leave the grid do not disturb
    // the loop.
    for (const Ref<QvUnitBlock>& block : AnchoredBlocks())
        block->DamageAndDisplay(damage, by, kDigitSeconds);
}

void QvEnemyForce::DamageAllRegion(int32_t damage, int32_t line, int32_t tileZ, DamagedBy by) {
    for (int32_t row = std::max(tileZ - line, 0); row <= std::min(tileZ + line, kLastRow); ++row) {
        for (const auto& column : arrayEnemy) {
            if (column[row])
                column[row]->DamageAndDisplay(damage, by, kDigitSeconds);
        }
    }
}

void QvEnemyForce::EVENT_DAMAGE_ALL_REGION(int32_t damage, int32_t line, int32_t tileZ) {
    DamageAllRegion(damage, line, tileZ, DamagedBy::NORMAL);
}

void QvEnemyForce::DamageBySpearTrap(int32_t damage, int32_t tileX) {
    // The lambda copies damage because the walk goes on for about a second after this call
    // returns.
    StartRoutine(WalkColumn(
        tileX, [damage](QvUnitBlock& block) { block.DamageAndDisplay(damage, DamagedBy::SPEAR_TRAP, kDigitSeconds); }));
}

void QvEnemyForce::JumpBySpearTrap(int32_t tileX) {
    StartRoutine(&QvEnemyForce::CoroutineJumpBySpear, tileX);
}

Routine QvEnemyForce::CoroutineJumpBySpear(int32_t tileX) {
    return WalkColumn(tileX, [](QvUnitBlock& block) { block.Jump(kSpearJumpHeight); });
}

// From the rampart outward. A deep block is visited once for each of its rows.
Routine QvEnemyForce::WalkColumn(int32_t tileX, std::function<void(QvUnitBlock&)> visit) {
    for (int32_t row = kLastRow; row >= 0; --row) {
        // The cell is looked up when the walk reaches its row, so a block that moves meanwhile is
        // met where it then stands. GetMonster also finds blocks whose anchor is in another
        // column.
        if (const Ref<QvUnitBlock> block = GetMonster(tileX, row);
            block && block->typeMob != QvUnitBlock::Type::REDIRECTOR)
            visit(*block);
        co_await Seconds(kSpearSecondsPerRow);
    }
}

// The bomb is in the pool already, and may stand somewhere else by the time of its blast.
void QvEnemyForce::EVENT_DAMAGE_BY_BOMB(Ref<QvUnitBlock> bomb, int32_t damage) {
    StartRoutine(Blast({bomb->tileX, bomb->tileZ}, bomb->node->Position(), damage));
}

Routine QvEnemyForce::Blast(PointINT cell, Vec3 position, int32_t damage) {
    co_await Seconds(kFuseSeconds);
    // Damage of 0 or less still counts as 1. Steps that leave the grid are dropped by AnchoredAt.
    for (const PointINT& step : kBlastOrder)
        DamageByBomb(std::max(damage, 1), cell.ix + step.ix, cell.iy + step.iy);
    QvFxControl::PlayOnce("CFX_GroundSmokeExplosionAlt", position + kBlastEffectOffset, kBlastEffectSeconds);
}

void QvEnemyForce::DamageByBomb(int32_t damage, int32_t tileX, int32_t tileZ) {
    // Looks at anchors, so a block that covers several neighbouring cells takes one hit from a
    // blast.
    if (const Ref<QvUnitBlock> block = AnchoredAt(tileX, tileZ))
        block->DamageAndDisplay(damage, DamagedBy::NORMAL, kDigitSeconds);
}

Routine QvEnemyForce::CoroutineDemageTransfer(Ref<QvUnitBlock> block, int32_t damage) {
    return Blast({block->tileX, block->tileZ}, block->node->Position(), damage);
}

void QvEnemyForce::Crash(Ref<QvUnitBlock> block) {
    // EVENT_REMOVE_ENEMY calls this after handing the node back to the pool, so the block's cell,
    // size, damagedBy and impactVector must still hold their last values here.
    const bool byMeteor = block->damagedBy == DamagedBy::THUNDER;
    if (byMeteor && QvGameMaster::Static->SkipCrashPieceEffectWhenMeteor)
        return;
    for (int32_t across = 0; across < block->sizeOfTileX; ++across) {
        for (int32_t back = 0; back < block->sizeOfTileY; ++back) {
            // One piece of debris for each covered cell: a 2 by 2 block anchored at (2, 5) breaks
            // in columns 2 and 3, rows 5 and 4.
            const Vec3 cell =
                GetPositionFromTileCoord(block->tileX + across, block->tileZ - back, 1, 1, leftTop->Position().y);
            if (const Ref<Node> debris = Pooled::Show(byMeteor ? "crash_piece_s" : "crash_piece", cell))
                debris->Get<QvCrash>()->Crash(block->impactVector);
        }
    }
}

} // namespace kv

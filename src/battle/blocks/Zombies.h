#pragma once

// The blocks that pay for their death and hurt the princess when they crash. The class decides what a block does, and
// its `typeMob` what it is worth.

#include "battle/blocks/QvUnitBlock.h"

namespace kv {

// The ordinary zombie. Its foothold takes the colours of the field's theme.
class QvUnitEnemy01 : public QvUnitBlock {
    DECLARE_COMPONENT(QvUnitEnemy01, QvUnitBlock);

public:
    void EVENT_APPLY_FOOTHOLD_MATERIAL(const std::string& textureFoothold);

private:
    static constexpr float constCollideSkipTime = 0.25f;

    void OnCreate() override;
    void OnEnable() override;
    void OnContactBegin(const Contact& contact) override;
    Routine DEAD_STATE();
    Routine CRASH_WALL_STATE();
};

// An ordinary zombie whose death blasts the eight cells around it.
class QvUnitBomb : public QvUnitEnemy01 {
    DECLARE_COMPONENT(QvUnitBomb, QvUnitEnemy01);

    Routine DEAD_STATE();
};

// The mini boss.
class QvUnitEnemyLeader : public QvUnitBlock {
    DECLARE_COMPONENT(QvUnitEnemyLeader, QvUnitBlock);

    static constexpr float constCollideSkipTime = 0.1f;

    void OnContactBegin(const Contact& contact) override;
    Routine DEAD_STATE();
    Routine CRASH_WALL_STATE();
    Routine ATTACK_STATE();
};

// The boss of a row, or of a boss battle.
class QvUnitEnemyBoss : public QvUnitBlock {
    DECLARE_COMPONENT(QvUnitEnemyBoss, QvUnitBlock);

    static constexpr float constCollideSkipTime = 0.1f;

    void OnContactBegin(const Contact& contact) override;
    Routine DEAD_STATE();
    Routine CRASH_WALL_STATE();
    Routine ATTACK_STATE();

    std::string deathEffect; // a pooled template that returns by itself; none for a small boss
};

} // namespace kv

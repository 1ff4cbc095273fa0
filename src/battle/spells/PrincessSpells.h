#pragma once

#include "battle/spells/QvSpell.h"

namespace kv {

class Particles;
class PositionTween;
class QvEnemyForce;
class QvUnitBlock;

// The meteor shower, which damages every block.
class QvSpellThunder : public QvSpell {
    DECLARE_COMPONENT(QvSpellThunder, QvSpell);

public:
    // Leaving the battle ends the show.
    void EVENT_GOTO_IDLE();

private:
    void OnCreate() override;
    Routine ACTIVE_STATE();
    Routine MakeMeteors();
    void DestroyMeteors();

    float delayDamage = 1;
    Ref<Node> fireMeteor;
    int32_t RandomNum = 0; // the meteors that fall before the main one
    Ref<QvEnemyForce> enemyForece;
    std::vector<Ref<Node>> meteors; // the main one first
};

// Spears that throw up and damage the blocks of the column in front of the launcher.
class QvSpellSpearTrap : public QvSpell {
    DECLARE_COMPONENT(QvSpellSpearTrap, QvSpell);

public:
    void EVENT_RECENT_SPEAR_POSITION_X(int32_t tileX);

private:
    void OnCreate() override;
    Routine ACTIVE_STATE();
    void RaiseSpears();

    Ref<Node> objectTrap;
    int32_t demageTileX = 0;
    Ref<QvEnemyForce> enemyForce;
    std::vector<Ref<PositionTween>> arrayTweenPosition;
    std::vector<Vec3> arrayFirstPosition;
};

// Has the director restore the princess's health.
class QvSpellHeal : public QvSpell {
    DECLARE_COMPONENT(QvSpellHeal, QvSpell);

    Routine ACTIVE_STATE();
    Routine END_STATE();

    Ref<Particles> particleHeal;
};

// A line of fire that destroys one column. No button casts it.
class QvSpellFireball : public QvSpell {
    DECLARE_COMPONENT(QvSpellFireball, QvSpell);

public:
    void StartSpell(int32_t tileX);

private:
    void OnCreate() override;
    Routine ACTIVE_STATE();
    Routine LightFires(int32_t column);
    Routine BurnBlocks(int32_t column);

    float delayDamage = 1;
    int32_t attackTileX = 1;
    Ref<QvEnemyForce> enemyForce;
    std::vector<Ref<QvUnitBlock>> listMonsterTemp;
    std::vector<Ref<Node>> listFireball;
};

} // namespace kv

#pragma once

#include "battle/QvUnit.h"

namespace kv {

class QvEnemyForce;
class QvUnitBlock;
enum class QvUnitPlayerState;

enum class QvUnitPetState { IDLE, SEARCH, SKILL, END };
enum class QvUnitEletricBoltState { IDLE, ACTIVE, END };

// The pet's bolt: particles that show for a moment at each strike.
class QvUnitEletricBolt : public QvUnit<QvUnitEletricBoltState> {
    DECLARE_COMPONENT(QvUnitEletricBolt, QvUnit<QvUnitEletricBoltState>);

public:
    using State = QvUnitEletricBoltState;

    void Play();

private:
    Routine ACTIVE_STATE();

    float duration = 0.35f;
};

// A helper on the rampart that rests until the player fires.
class QvUnitPetBase : public QvUnit<QvUnitPetState> {
    DECLARE_COMPONENT(QvUnitPetBase, QvUnit<QvUnitPetState>);

public:
    using State = QvUnitPetState;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Ref<Node> targetTransform;
    Ref<QvUnitBlock> targetBlock;
    Ref<Animator> animControl;
    int32_t attackDamage = 1;
    float attackSpeed = 2; // real seconds from one strike to the next
    Ref<QvEnemyForce> enemyForce;

private:
    Routine IDLE_STATE();
};

// Strikes the first block of the front row with bolts, for as long as the player's turn lasts.
class QvUnitPetEletric : public QvUnitPetBase {
    DECLARE_COMPONENT(QvUnitPetEletric, QvUnitPetBase);

public:
    void EVENT_PLAYER_STATE(QvUnitPlayerState inState);

private:
    void OnCreate() override;
    Routine SEARCH_STATE();
    Routine SKILL_STATE();
    Routine Strike();
    void AimBolt();
    bool HasTarget() const { return targetTransform && targetTransform->IsActive(); }

    Vec3 positionOffset{0, 5, 0}; // of the bolt, from the target
    Ref<QvUnitEletricBolt> eletricBolt;
};

} // namespace kv

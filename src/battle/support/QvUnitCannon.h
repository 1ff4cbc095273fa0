#pragma once

#include "battle/QvUnit.h"
#include "data/inventory/Holdings.h"

namespace kv {

class Particles;
class QvEnemyForce;
class QvUnitBlock;
class Text;
enum class QvUnitPlayerState;

enum class QvUnitCannonState { IDLE, SEARCH, LOOKAT, FIRE, END };

// A cannon of one inventory slot: it turns to its target, and shows the damage of the balls that it holds.
class QvUnitCannonBase : public QvUnit<QvUnitCannonState> {
    DECLARE_COMPONENT(QvUnitCannonBase, QvUnit<QvUnitCannonState>);

public:
    using State = QvUnitCannonState;

    void WriteCannonDigit(const InvenCannon::BallList& listBall);
    void WriteCannonDigit(); // of the slot's balls, when the slot has a cannon
    void ShowDigit(bool shown);

    int32_t cannonSlot = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    // One frame's turn. True once it faces that way.
    bool TurnTowards(Vec3 direction);
    bool TurnToTarget();

    float attackSpeed = 2; // seconds between shots
    Ref<Particles> particleFire;
    Ref<Node> targetTransform;
    Ref<QvUnitBlock> targetBlock;
    Ref<Animator> animControl;
    Ref<QvEnemyForce> enemyForce;
    InvenCannon::BallList listCannonBallCopy; // what is left for this turn, weakest first

private:
    static constexpr float constRotationLerpRatio = 5;

    Routine IDLE_STATE();
    Routine LOOKAT_STATE();

    Ref<Text> textBallCount;
};

// Loads when the volley starts, and lobs its balls at the weakest block of the front row.
class QvUnitCannon : public QvUnitCannonBase {
    DECLARE_COMPONENT(QvUnitCannon, QvUnitCannonBase);

public:
    void EVENT_PLAYER_STATE(QvUnitPlayerState inState);
    bool IsDeadBlock() const;

private:
    void OnCreate() override;
    Routine SEARCH_STATE();
    Routine FIRE_STATE();
    void FireNextBall();

    Vec3 positionOffset{0, 5, 0}; // of the muzzle
    bool activeCannon = false;    // between the start of a volley and the end of its turn
};

} // namespace kv

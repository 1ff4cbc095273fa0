#pragma once

#include "battle/QvUnit.h"

namespace kv {

enum class QvUnitCannonBallState { IDLE, FLY, EXPLODE, DEATH, END };

// A lobbed shot: a cannon's at a block, or a zombie's at the launcher. It passes through everything else.
class QvUnitCannonBall : public QvUnit<QvUnitCannonBallState> {
    DECLARE_COMPONENT(QvUnitCannonBall, QvUnit<QvUnitCannonBallState>);

public:
    using State = QvUnitCannonBallState;

    // The flight starts in the next frame.
    void Fire(Ref<Node> inSourceObject, Ref<Node> inTargetObject, float inFireAngle, int32_t inDamage, bool inFriendly);

    // The velocity that carries it to the target at that elevation, in degrees; zero when there is none.
    Vec3 BallisticVelocity(const Vec3& target, float angle) const;
    // The level direction at right angles to its way to the target.
    Vec3 AngleVelocity(const Vec3& target) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerBegin(const Contact& contact) override;
    Routine IDLE_STATE();
    Routine FLY_STATE();
    Routine EXPLODE_STATE();
    Routine DEATH_STATE();
    void Launch();

    Ref<Node> sourceObject;
    Ref<Node> targetObject;
    float fireAngle = 0;
    int32_t attackDamage = 0;
    Ref<RigidBody> rigidCache;
    bool friendly = true;
};

} // namespace kv

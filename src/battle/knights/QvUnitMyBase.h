#pragma once

#include "battle/QvUnit.h"
#include "engine/physics/RigidBody.h"

namespace kv {

class Model;
class QvUnitBlock;

enum class QvUnitMyBaseState { READY, FIRE, RETREAT, CAPTURE, REDIRECT, RUN_AWAY, END };

// What a skill's first and second value mean.
enum class QvSkillType {
    NONE,
    CRITICAL,             // chance; the damage of such a hit
    BUFF_SPEED,           // percent off the volley's fire interval; percent on its flight speed
    BUFF_CRITICAL,        // percent on the critical chance of the volley's plain knights
    BUFF_FORTRESS,        // plain knights that it absorbs; percent on the sum of their damage
    CLONE,                // the knight that each hit makes
    JUMP_OVER,            // chance; seconds of flight during which its jumps go forward
    STUN,                 // chance
    TRANSFER,             // chance; percent of the damage passed on from block to block
    BUFF_CRITICAL_DAMAGE, // percent on the critical damage of the volley's plain knights
    END
};

// A knight: a ball that the physics bounces around the field, while its states hold its speed and steer it home.
class QvUnitMyBase : public QvUnit<QvUnitMyBaseState> {
    DECLARE_COMPONENT(QvUnitMyBase, QvUnit<QvUnitMyBaseState>);

public:
    using State = QvUnitMyBaseState;
    using SkillType = QvSkillType;

    struct SkillData {
        SkillType skillType = SkillType::NONE;
        int32_t value1 = 0;
        int32_t value2 = 0;
    };

    // The size to which a clone or a freed knight swells as it appears.
    static constexpr float kPopScale = 1.75f;

    void InitUnit(int32_t inTableId, int32_t inWeaponId, int32_t inPower, int32_t colodID);
    void RefreshSkillValue();
    bool HaveSkill(SkillType type) const { return dicSkill.contains(type); }
    // The largest integer for a skill that it lacks.
    int32_t GetSkillValue_1(SkillType type) const;
    int32_t GetSkillValue_2(SkillType type) const;
    // Has a skill, which is not the same as being a hero.
    bool IsSpecialKnight() const { return !dicSkill.empty(); }
    int32_t GetBaseDamage() const { return baseDamage; }
    void SetBaseDamage(int32_t value) { baseDamage = value; }
    int32_t GetTableId() const { return tableId; }
    float GetSpeedCurrent() const { return speedCurrent; }
    void IncreaseSpeed(float ratio) { speedCurrent *= ratio; }

    void Fire(float speedupRatio); // the way it faces
    void Fire(const Vec3& inDirection, float speedupRatio);
    void Retreat(const Vec3& inTarget);
    void Capture(const Vec3& inTarget);
    void Redirect(const Vec3& inDirection, const Vec3& inPosition);
    void TryJumpOver(Ref<QvUnitBlock> targetBlock);
    void SetPause(bool paused);
    // From here on it passes through blocks.
    void LeaveTheFight();

    // The game has no use for these at present.
    void RunAway(const Vec3& inTarget);
    void SetAnimatorSpeed(float speed);
    void SetTriggerOnAnimator(const std::string& /*trigger*/) {}
    void PutBombSomeWhere() {}
    Routine CoroutineBlink();

    int32_t WeaponId = -1; // 0 for a clone or a freed knight
    bool special = false;  // a hero
    bool IsBorrowed = false;
    float buffCriticalChance = 0; // a fraction
    float buffCriticalDamage = 1; // a multiplier

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

private:
    Routine READY_STATE();
    Routine FIRE_STATE();
    Routine RETREAT_STATE();
    Routine CAPTURE_STATE();
    Routine REDIRECT_STATE();
    Routine RUN_AWAY_STATE();
    Routine PopUp();
    Routine CoroutineJumpOver(Vec3 landing);
    Routine CoroutineJumpoverTimeCheck();
    void TurnAbout(State next);
    bool KeepMoving(Vec3& lastVelocity);
    void Face(const Vec3& direction, float rate);
    void CurveTowards(const Vec3& target, float speed);
    void GlideTowards(const Vec3& target);
    void GuardAgainstSlowness();
    void ShowModels(bool shown);

    bool isPause = false;                        // the states leave its velocity and rotation alone
    std::vector<std::string> arrayKnightTexture; // the body's skins, by colour id
    Ref<Model> skMeshBody;
    float fireSpeed = 5;

    int32_t tableId = -1;
    int32_t baseDamage = 1;
    std::map<SkillType, SkillData> dicSkill;
    bool isForwardJumpOver = true;
    float speedCurrent = 0;
    Vec3 directionRedirect = kForward;
    Vec3 positionRedirect = kZero;
    Vec3 retreatTarget = kZero;
    Vec3 runAwayTarget = kZero;
    Ref<Animator> animControl;
    Vec3 scaleBackup = kOne;
    RigidBody::Constraints constraintsBackup{};
};

// A knight on foot. It behaves like any other.
class QvUnitMyFoot : public QvUnitMyBase {
    DECLARE_COMPONENT(QvUnitMyFoot, QvUnitMyBase);
};

} // namespace kv

#pragma once

#include "battle/QvUnit.h"
#include "battle/QvUnitBlockType.h"
#include "battle/blocks/Throttle.h"
#include "battle/effects/QvFxControl.h"

namespace kv {

class Image;
class Model;
class QvUIDamageDigit;
class QvUnitMyBase;
class Text;

enum class QvUnitBlockState { READY, ALIVE, DEAD_CAMERA, DEAD, CRASH_WALL, STUN, ATTACK, END };

// What all blocks of the enemy grid share: health, damage and its numbers, shields, the attack countdown, hops and the
// stun. Each kind adds its death and its crash into the rampart.
class QvUnitBlock : public QvUnit<QvUnitBlockState> {
    DECLARE_COMPONENT(QvUnitBlock, QvUnit<QvUnitBlockState>);

public:
    using State = QvUnitBlockState;
    using Type = QvUnitBlockType;
    enum class DamagedBy { NORMAL, THUNDER, SPEAR_TRAP, FIREBALL, END };
    enum class ShieldDirection { FRONT, RIGHT, BACK, LEFT };

    void InitBlock() { moveTurn = 0; }
    void SetHealthCurrent(int32_t value);
    void SetLevel(int32_t value) { level = value; }
    int32_t GetLevel() const { return level; }

    // Neither killed nor back in the pool.
    bool IsStanding() const { return node->IsActive() && m_State != State::DEAD; }

    // The one way that health goes down. It shows no number. A redirector ignores it, as does a hidden block.
    void Damage(int32_t damage, DamagedBy by);
    void DisplayDamageDigit(int32_t damage, float time);
    void DamageAndDisplay(int32_t damage, DamagedBy by, float time);

    // Rolls a skill critical, whose damage then replaces `total`.
    bool DamageCritical(int32_t percent, int32_t criticalDamage, int32_t& total, Ref<QvUnitMyBase> unitBase,
                        const std::string& popup, const Vec3& inPosition);
    void DamageBlock(Ref<QvUnitMyBase> unitBase, const std::string& popup, const Vec3& inPosition);
    bool CheckHitShield(const Vec3& inPoint) const;

    // One step of the attack countdown: true when the block attacks now, and wants its reset afterwards.
    bool AttackPlayer();
    void ResetAttackPlayer();

    void Jump(float height);
    void JumpStun(float height);
    void PlayFx(QvFxControl::Type type, QvFxControl::delegateFxControlEnd onEnd = {});
    void StopFx(QvFxControl::Type type);
    void DamagePlayer();

    void EVENT_GOTO_IDLE();
    void EVENT_END_OF_DEAD_CAMERA();
    void EVENT_CHANGED_RTSHADOW_OPTION(bool rtShadowEnabled);

    Type typeMob = Type::NORMAL;
    int32_t sizeOfTileX = 1;
    int32_t sizeOfTileY = 1;
    int32_t tileX = 0; // the anchor: its leftmost column, and its row nearest the rampart
    int32_t tileZ = 0;
    Vec3 impactVector = kZero; // of the last knight; the debris flies along it
    DamagedBy damagedBy = DamagedBy::NORMAL;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContactBegin(const Contact& contact) override;

    void Punch(float fromScale);
    void ShowHitEffect(const std::string& name, const Vec3& point, float interval);

    // The death of a zombie: it pays its gold and experience, and leaves the grid.
    void ReportKill();
    // The crash of a zombie: it hurts the princess, pays nothing, and leaves the grid.
    void CrashIntoRampart(int32_t damage);

    // The crash of a harmless block: it is flung off the field, and hurts nobody.
    Routine FallAway();

    Ref<Model> materialFoothold;

private:
    static constexpr float constBlockSkipTime = 0.2f;
    static constexpr float constDemageSkipTime = 0.1f;

    void MakeDamageDigits();
    void ApplyShadowSwitch();
    void ShowHealth();
    bool TakesDamage() const;
    void ShowDigit(int32_t damage, float time, bool isCritical);
    void ShowMark(const std::string& name);
    void StopAllFx();
    void StrikeRampart(int32_t damage);
    void EndStunShow();
    void StartHop(float height, float secondsEachWay);
    Routine Hop(float height, float secondsEachWay);
    Ref<QvFxControl> FindFx(QvFxControl::Type type) const;

    void ReactToShieldHit(Ref<QvUnitMyBase> knight);
    void TakeKnightHit(Ref<QvUnitMyBase> knight);
    void ApplyFlightSkills(Ref<QvUnitMyBase> knight);
    Routine CoroutineDamageTransfer(Ref<QvUnitMyBase> unitBase);

    Routine READY_STATE();
    Routine ALIVE_STATE();
    Routine STUN_STATE();
    Routine DEAD_CAMERA_STATE();

    static inline Throttle prevBlockTime;
    static inline Throttle prevDemageTime;

    Ref<Text> attackTrun; // a block without it never attacks
    Ref<Text> textHP;
    Ref<Text> textDamage;
    Ref<Image> imageHP;
    Ref<Node> graphicRoot;
    Ref<Node> footHold;
    Ref<Node> footHoldShadow;
    float shieldSideRatio = 0.1f;
    std::vector<ShieldDirection> listShield;

    Throttle prevCollideTime;
    int32_t moveTurn = 0;
    int32_t level = 0;
    float checkShieldSizeX = 0;
    float checkShieldSizeZ = 0;
    std::vector<Ref<QvUIDamageDigit>> arrayDamageDigit;
    Vec3 scaleBackup = kOne;
    Vec3 scaleBackupGraphic = kOne;
    Quat rotationBackupGraphic = kNoRotation;
    Vec3 positionGraphicRoot = kZero;
    Ref<Animator> animatorControl;
    std::vector<Ref<QvFxControl>> arrayFx;
    std::vector<Ref<Model>> arrayMeshRenerer;
    Ref<Node> recentCollideObject;
    Ref<Node> objectMark;
    Ref<Node> objectStunEffect;
    bool m_bGoToIdle = false;
};

} // namespace kv

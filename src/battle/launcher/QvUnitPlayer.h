#pragma once

#include "battle/QvUnit.h"
#include "battle/spells/QvSpell.h"

namespace kv {

class Image;
class Line;
class Model;
class Particles;
class QvGuideLine;
class QvUnitCannon;
class QvUnitMyBase;

enum class QvUnitPlayerState { READY, IDLE, AIM, AIM_LOCK, ATTACK, RETREAT, WAIT, BREAK, STAGE_END, END };

// The launcher, and the player's half of every turn: it turns a touch into an aim, fires the volley, waits until the
// knights are back and hands the turn to the enemy. It also owns the placed cannons.
class QvUnitPlayer : public QvUnit<QvUnitPlayerState> {
    DECLARE_COMPONENT(QvUnitPlayer, QvUnit<QvUnitPlayerState>);

public:
    using State = QvUnitPlayerState;
    using Knights = std::vector<Ref<QvUnitMyBase>>;

    // Aiming. Screen points are in design pixels.
    bool IsHitGround(Vec2 inScreenPos);
    bool GetWorldFromScreen(Vec2 inScreenPos, Vec3& inWorldPos);
    bool CanConrolAim() const { return m_State == State::IDLE; }
    bool StartAim(Vec2 inClick);
    void Drag(Vec2 inPosition) { currentPosition = inPosition; }
    void LockAim(bool isLock);
    void CancelAim();
    void Attack();
    Vec3 AimAnchor() const { return clickPositionWorld; } // the ground under the anchor of the present aim
    Vec3 AimDirection() const;                            // the way a volley would fly now

    void StartGame() { RestartIn(State::IDLE); }
    // Ends the volley at once. Freed knights that are still on their way are granted.
    void Reset();
    void SetDontRetreat(bool value) { dontRetreat = value; }
    bool IsThereAddUnitInField() const { return !listUnitField.empty(); }
    bool IsThereActiveUnit() const;
    void LevelupEffect();
    void SetAutoPlay() {}

    void PlaceCannon();
    void ClearCannon();
    void HideCannonDamageDigit(bool isHide);

    void EVENT_UNIT_GROUNDED(Ref<QvUnitMyBase> knight);
    void EVENT_PRINCESS_SKILL(bool enable, QvSpellType spell);
    void EVENT_UNIT_RETREAT();
    void EVENT_PRINCESS_DAMAGE();
    void EVENT_MONSTER_APPROACH_WARNING(bool enable);
    void EVENT_NEXT_WAVE(int32_t /*wave*/, bool /*alreadyFinal*/) {}
    void EVENT_ENABLE_RT_SHADOW(bool enable);
    void EVENT_SPAWN_KNIGHT_IN_FIELD(const Vec3& position, int32_t tableId);
    void EVENT_CLONE_KNIGHT(Ref<QvUnitMyBase> knight);

    Ref<Node> weaponRoot; // holds the icon of the knight being fired; may be none

private:
    static constexpr float constDefaultDragOffsetScreen = 0.15f; // of the screen's height

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    // Turns
    Routine READY_STATE();
    Routine IDLE_STATE();
    Routine WAIT_STATE();
    Routine RETREAT_STATE();
    Routine STAGE_END_STATE();
    Routine BREAK_STATE();
    Routine CoroutineAuto();
    Routine CoroutineMoveNext();
    Routine CoroutineCheckCannonBallFiredState();
    Routine WatchFlight();
    Routine WhileSpearTrap();
    void PauseVolley(bool paused);
    void CheckAndMoveToNextPosition();
    void SpeedUpVolley();
    void CheckAllBack();
    void RequestTurnEnd();
    void GroundEveryKnight();
    void TimeOut();
    void ReturnVolleyToPool();
    void ClearVolley();

    // Aiming
    Routine AIM_STATE();
    Routine AIM_LOCK_STATE();
    void UpdateAim();
    void HideAimLines();
    void HideGuide();

    // The volley
    Routine ATTACK_STATE();
    void BuildRoster();
    Routine FireRoster();
    bool MustStopVolley(size_t firedCount) const;
    void FireKnight(Ref<QvUnitMyBase> knight);
    void ShowWeaponIcon(const QvUnitMyBase& knight);
    void HideWeaponIcon();
    void Enlist(Ref<QvUnitMyBase> knight);
    Ref<QvUnitMyBase> TakeKnight(int32_t ammoId, int32_t weaponId, int32_t level, bool special);
    Ref<QvUnitMyBase> AddUnitFromTable(int32_t ammoId, int32_t weaponId, bool special);
    Ref<QvUnitMyBase> AddFriendUnit(int32_t ammoId, int32_t weaponId, int32_t level, bool special);
    void ApplyBuffFortress();
    void ApplyBuffSpeedup();
    void ApplyBuffCritical();
    Routine CoroutineCloneKnight(Ref<QvUnitMyBase> original);
    void RequestConfirm_BulletRescue(int32_t iID);

    Ref<Node> arrowMark;    // where a volley starts
    Ref<Node> retreatPoint; // what recalled and freed knights steer for
    Ref<QvGuideLine> guideLine;
    Ref<Line> lineRenderer;
    Ref<Line> lineRendererOffset;
    Ref<Particles> particleLevelup;
    Ref<Image> weaponIcon;
    bool IsPrincess = false; // then Reset leaves its animation running

    std::vector<Ref<Model>> arrayMeshRenderer;
    Ref<Animator> animControl;
    LayerMask layerMaskGroundTouch;
    Vec3 hitInfo = kZero; // where the last touch met the ground
    Vec2 clickPosition{};
    Vec3 clickPositionWorld = kZero;
    Vec2 currentPosition{};
    Vec3 fireDirection = kForward;
    bool IdleInited = false;
    bool onSkillThunder = false;
    bool onSkillSpearTrap = false;
    bool dontRetreat = false;

    Knights listUnitAll; // the roster, in firing order
    Knights listUnitFired;
    Knights listUnitField; // freed from jails, and on their way to the launcher
    Knights listUnitClone;
    bool firingRoster = false;
    size_t arrivedCount = 0;
    bool unitArriveAll = false;
    std::optional<Vec3> firstArrivedPosition; // of the latest volley
    float fireSpeedupSum = 0;
    float moveSpeedupSum = 0;
    Ref<Node> m_objHeadCanvas; // the marker over a borrowed knight

    std::vector<Ref<QvUnitCannon>> listCannon;
};

} // namespace kv

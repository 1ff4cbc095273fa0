/*
 * Carries a block through its life in the pool: OnCreate records its rest pose, OnEnable starts it
 * afresh in READY, and OnDisable takes down its marks, tweens and effects. Damage lowers the
 * health and requests DEAD when none is left, while the derived kinds supply the death and crash
 * routines. The attack countdown advances with calls to AttackPlayer, and the one that returns
 * true must be followed by ResetAttackPlayer. Hops, punches and rocking act on graphicRoot, so the
 * node itself keeps its place on the grid.
 */
#include "battle/blocks/QvUnitBlock.h"

#include "battle/Pooled.h"
#include "battle/blocks/QvAnimationEvent.h"
#include "battle/cameras/OrbitCamera.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/scenery/QvLightControl.h"
#include "data/QvConfig.h"
#include "director/widgets/QvUIDamageDigit.h"
#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Model.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(QvUnitBlock, FIELD(typeMob), FIELD(attackTrun), FIELD(textHP), FIELD(textDamage), FIELD(imageHP),
          FIELD(graphicRoot), FIELD(footHold), FIELD(footHoldShadow), FIELD(sizeOfTileX), FIELD(sizeOfTileY),
          FIELD(shieldSideRatio), FIELD(listShield), METHOD(EVENT_GOTO_IDLE), METHOD(EVENT_END_OF_DEAD_CAMERA),
          METHOD(EVENT_CHANGED_RTSHADOW_OPTION), ROUTINE(READY_STATE), ROUTINE(ALIVE_STATE), ROUTINE(STUN_STATE),
          ROUTINE(DEAD_CAMERA_STATE))

namespace {

constexpr size_t kDamageDigits = 3;
constexpr float kDamagePunchScale = 0.85f;
constexpr float kPunchSeconds = 0.1f;
constexpr float kHitEffectSeconds = 0.5f;
constexpr int32_t kCountdownTurns = 3;

constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpShakeDegrees = 5;
constexpr float kJumpShakeSeconds = 0.75f;
constexpr float kStunJumpSeconds = 0.15f;
constexpr float kStunJumpHeight = 10;
constexpr Vec3 kStunEffectOffset{0, 5, 0};
constexpr float kPauseBeforeRocking = 1;
constexpr Vec3 kRockDegrees{0, 0, 5};
constexpr float kRockSeconds = 0.1f;
constexpr float kRecoverySeconds = 0.5f;
constexpr float kRecoveryRate = 10;

constexpr float kCrashEffectSeconds = 0.5f;
constexpr float kCrashShakeDegrees = 0.05f;
constexpr float kCrashShakeSeconds = 1;
constexpr Vec3 kFallVelocity{0, 60, 60};
constexpr float kFallSpin = 100;
constexpr float kFallSeconds = 2.5f;

// How far from the middle the shielded part of a side begins.
float ShieldThreshold(float width, float sideRatio) {
    // For a width of 10 and a ratio of 0.1 this is 5 - 1 = 4, so the outer tenth of the width on
    // that side is shielded. A ratio of 0.5 gives 0 and covers the whole half.
    return width * 0.5f - sideRatio * width;
}

} // namespace

void QvUnitBlock::OnCreate() {
    QvUnit::OnCreate();
    // Recorded once, before a tween can have touched them; the later resets and tweens return to
    // these values.
    scaleBackup = node->LocalScale();
    scaleBackupGraphic = graphicRoot->LocalScale();
    positionGraphicRoot = graphicRoot->LocalPosition();
    rotationBackupGraphic = graphicRoot->LocalRotation();

    arrayFx = node->GetAllInChildren<QvFxControl>();
    arrayMeshRenerer = node->GetAllInChildren<Model>();
    animatorControl = animatorCache;
    animatorControl->node->Add<QvAnimationEvent>();
    if (textDamage)
        MakeDamageDigits();
    if (footHold)
        materialFoothold = footHold->Get<Model>();

    // Computed only here, so a later change to the tile size or the ratio would not move the
    // shields.
    checkShieldSizeX = ShieldThreshold(float(sizeOfTileX) * QvEnemyForce::constTileWidth, shieldSideRatio);
    checkShieldSizeZ = ShieldThreshold(float(sizeOfTileY) * QvEnemyForce::constTileDepth, shieldSideRatio);
}

void QvUnitBlock::MakeDamageDigits() {
    // The digit on textDamage itself is the first, and the rest are clones of it under the same
    // parent.
    arrayDamageDigit = {textDamage->node->GetOrAdd<QvUIDamageDigit>()};
    while (arrayDamageDigit.size() < kDamageDigits)
        arrayDamageDigit.push_back(Instantiate(arrayDamageDigit.front(), textDamage->node->Parent()));
}

void QvUnitBlock::OnEnable() {
    // Goes first, because it stops the routines of the former life and restores the health before
    // READY is entered below.
    QvUnit::OnEnable();
    textHP->SetEnabled(true);
    // Undoes FallAway, which hands the body over to physics.
    rigidBodyCache->SetKinematic(true);
    rigidBodyCache->gravity = false;
    JxUtil::SetLayerReculsively(node, Layers::Named("enemy"));
    node->SetLocalScale(scaleBackup);
    graphicRoot->SetLocalPosition(positionGraphicRoot);
    if (imageHP)
        imageHP->fillAmount = 1;
    if (attackTrun)
        attackTrun->SetText(std::to_string(kCountdownTurns));

    Goto(State::READY);
    JxEventListener::AddListener("EVENT_END_OF_DEAD_CAMERA", "EVENT_END_OF_DEAD_CAMERA", this, node);
    JxEventListener::AddListeners(this, {"EVENT_CHANGED_RTSHADOW_OPTION", "EVENT_GOTO_IDLE"});
    m_bGoToIdle = false;
    impactVector = kZero;
    damagedBy = DamagedBy::NORMAL;
    ApplyShadowSwitch();
}

void QvUnitBlock::ApplyShadowSwitch() {
    // Without a light control the models keep the shadow setting they have.
    if (!QvLightControl::Static)
        return;
    if (footHoldShadow)
        footHoldShadow->Show();
    for (const Ref<Model>& model : arrayMeshRenerer)
        model->castShadows = QvLightControl::Static->IsEnableRTShadow() && model->node->name != "cube";
}

// The block's next life starts with nothing left of this one.
void QvUnitBlock::OnDisable() {
    for (const char* event : {"EVENT_END_OF_DEAD_CAMERA", "EVENT_CHANGED_RTSHADOW_OPTION", "EVENT_GOTO_IDLE"})
        JxEventListener::RemoveListener(event, this);
    Motion::StopRecursive(node);
    // The tween is cancelled before the scale is written, or a punch still running could overwrite
    // it.
    ScaleTween::Cancel(graphicRoot);
    graphicRoot->SetLocalScale(scaleBackupGraphic);
    EndStunShow();
    StopAllFx();
}

Routine QvUnitBlock::READY_STATE() {
    return HoldState(State::READY);
}

Routine QvUnitBlock::ALIVE_STATE() {
    return HoldState(State::ALIVE);
}

void QvUnitBlock::SetHealthCurrent(int32_t value) {
    // The full value stays as it is, so the bar shows a share: 50 with a full value of 200 fills a
    // quarter.
    health = value;
    ShowHealth();
}

void QvUnitBlock::ShowHealth() {
    textHP->SetText(std::to_string(health));
    if (imageHP)
        imageHP->fillAmount = healthBackup > 0 ? float(health) / float(healthBackup) : 0;
}

bool QvUnitBlock::TakesDamage() const {
    return node->IsActive() && typeMob != Type::REDIRECTOR;
}

void QvUnitBlock::Damage(int32_t damage, DamagedBy by) {
    if (!TakesDamage())
        return;
    // Set before death is requested, since ReportKill reads it to tell what dealt the last blow.
    damagedBy = by;
    health -= damage;
    // Health never stays below zero: 5 less 8 is stored as 0. Death is only requested here, so the
    // killing hit still flashes, punches and updates the bar below.
    if (health < 1) {
        health = 0;
        textHP->SetEnabled(false);
        SetNextState(State::DEAD);
    }

    Punch(kDamagePunchScale);
    for (const Ref<Model>& model : arrayMeshRenerer) {
        if (model != materialFoothold)
            model->Flash();
    }
    // Shared by all blocks, so a volley that strikes many at once does not stack the sound.
    if (prevDemageTime.Passes(constDemageSkipTime))
        PlaySoundFx(SOUND_FX::HIT);
    animatorControl->SetTrigger("damage");
    ShowHealth();
}

void QvUnitBlock::Punch(float fromScale) {
    // Starts from the rest scale and not the current one, so quick hits in a row do not shrink the
    // block further and further.
    ScaleTween::Begin(graphicRoot, {.from = scaleBackupGraphic * fromScale,
                                    .to = scaleBackupGraphic,
                                    .duration = kPunchSeconds,
                                    .ease = Ease::BounceOut});
}

void QvUnitBlock::DamageAndDisplay(int32_t damage, DamagedBy by, float time) {
    Damage(damage, by);
    DisplayDamageDigit(damage, time);
}

void QvUnitBlock::DisplayDamageDigit(int32_t damage, float time) {
    if (TakesDamage())
        ShowDigit(damage, time, false);
}

void QvUnitBlock::ShowDigit(int32_t damage, float time, bool isCritical) {
    // When all digits are busy the number is dropped, though the damage stands. A block without
    // textDamage has no digits and shows none.
    const auto idle = std::ranges::find_if(arrayDamageDigit, [](const auto& digit) { return !digit->onActive; });
    if (idle != arrayDamageDigit.end())
        (*idle)->PlayTween(damage, node->Position() + kUp * textHP->node->Position().y, time, isCritical);
}

void QvUnitBlock::ShowHitEffect(const std::string& name, const Vec3& point, float interval) {
    // Unlike the block and damage sounds, this throttle belongs to the one block.
    if (prevCollideTime.Passes(interval))
        QvFxControl::PlayOnce(name, point, kHitEffectSeconds);
}

bool QvUnitBlock::AttackPlayer() {
    // Leaves moveTurn untouched, so a stunned block loses no step of its countdown and resumes
    // where it stopped.
    if (!attackTrun || m_State == State::STUN || !IsStanding())
        return false;
    // After InitBlock moveTurn is 0, and the calls show 3, 2, 1 and "!!", attacking on the fourth.
    // ResetAttackPlayer sets it to 1 and shows the 3 itself, so later rounds show 2, 1 and "!!",
    // attacking on the third.
    const int32_t turnsLeft = kCountdownTurns - moveTurn++;
    attackTrun->SetText(turnsLeft == 0 ? "!!" : std::to_string(turnsLeft));
    if (turnsLeft != 0)
        return false;

    animatorCache->SetTrigger("attack");
    ShowMark(typeMob == Type::BOSS ? "FIRE_BOSS" : "FIRE");
    return true;
}

void QvUnitBlock::ResetAttackPlayer() {
    if (!attackTrun)
        return;
    moveTurn = 1;
    attackTrun->SetText(std::to_string(kCountdownTurns));
    if (m_State != State::STUN) // A stun in mid-attack has put its own mark in that one's place.
        Pooled::Release(objectMark);
}

void QvUnitBlock::ShowMark(const std::string& name) {
    // The old mark goes back first, since objectMark is the only hold on it.
    Pooled::Release(objectMark);
    objectMark = Pooled::ShowMark(name, node->Position() + Pooled::kMarkOffset);
}

void QvUnitBlock::Jump(float height) {
    StartHop(height, kJumpSeconds);
    Motion::ShakeRotation(graphicRoot, {.amount = Vec3(kJumpShakeDegrees), .time = kJumpShakeSeconds});
}

void QvUnitBlock::JumpStun(float height) {
    StartHop(height, kStunJumpSeconds);
}

void QvUnitBlock::StartHop(float height, float secondsEachWay) {
    if (node->IsActive())
        RestartRoutine(&QvUnitBlock::Hop, height, secondsEachWay);
}

Routine QvUnitBlock::Hop(float height, float secondsEachWay) {
    // The top is measured from where the graphic is now, but the landing is always the recorded
    // rest position. A hop that interrupts another therefore still ends on the ground.
    const Vec3 top = graphicRoot->LocalPosition() + kUp * height;
    Motion::MoveTo(graphicRoot, {.position = top, .time = secondsEachWay, .ease = Ease::Out, .local = true});
    co_await Seconds(secondsEachWay);
    Motion::MoveTo(graphicRoot,
                   {.position = positionGraphicRoot, .time = secondsEachWay, .ease = Ease::In, .local = true});
}

// Lasts until the enemy has moved once without this block.
Routine QvUnitBlock::STUN_STATE() {
    JumpStun(kStunJumpHeight);
    ShowMark("STUN");
    objectStunEffect = Pooled::Show("P_Stun", node->Position() + kStunEffectOffset);
    co_await Seconds(kPauseBeforeRocking);

    RotationTween::Begin(
        graphicRoot,
        {.from = -kRockDegrees, .to = kRockDegrees, .duration = kRockSeconds, .style = LoopStyle::PingPong});
    // Ends on EVENT_GOTO_IDLE or when another state has taken over, such as death by a hit.
    while (m_State == State::STUN && !m_bGoToIdle)
        co_await NextFrame();

    RotationTween::Cancel(graphicRoot);
    // Eases the tilt back after a change of state; with m_bGoToIdle set it is skipped, and
    // EndStunShow snaps the pose upright.
    for (float elapsed = 0; elapsed < kRecoverySeconds && !m_bGoToIdle; elapsed += Time::Delta()) {
        graphicRoot->SetLocalRotation(
            Slerp(graphicRoot->LocalRotation(), rotationBackupGraphic, kRecoveryRate * Time::Delta()));
        co_await NextFrame();
    }
    EndStunShow();
    // The state is tested again so that ALIVE cannot replace a death requested during the stun.
    if (m_State == State::STUN && m_bGoToIdle)
        SetNextState(State::ALIVE);
    NextState();
}

void QvUnitBlock::EndStunShow() {
    // OnDisable calls this too, as the stun may be cut short. Release forgets what it returns, so
    // a second call gives nothing back twice.
    Pooled::Release(objectMark);
    Pooled::Release(objectStunEffect);
    RotationTween::Cancel(graphicRoot);
    graphicRoot->SetLocalRotation(rotationBackupGraphic);
}

void QvUnitBlock::ReportKill() {
    const bool byMeteor = damagedBy == DamagedBy::THUNDER;
    JxEventListener::Broadcast("EVENT_KILL_ENEMY", this, byMeteor);
    // The flag tells a kill from a crash: CrashIntoRampart sends the same event with false.
    JxEventListener::Broadcast("EVENT_REMOVE_ENEMY", this, true);
    PlaySoundFx(SOUND_FX::MOB_DEATH);
    JxEventListener::Broadcast("EVENT_ADD_EXP", level, node->Position(), byMeteor);
}

void QvUnitBlock::CrashIntoRampart(int32_t damage) {
    StrikeRampart(damage);
    JxEventListener::Broadcast("EVENT_REMOVE_ENEMY", this, false);
}

void QvUnitBlock::StrikeRampart(int32_t damage) {
    // Shifts the blast half a tile for each column beyond the first: one column gives x 0, three
    // give -1. The offset then turns with the block.
    const Vec3 impact{float(sizeOfTileX - 1) * -0.5f, 5, -3.5f};
    QvFxControl::PlayOnce("CFXM_Explosion", node->Position() + node->Rotation() * impact, kCrashEffectSeconds);
    PlaySoundFx(SOUND_FX::MOB_DEATH);
    JxEventListener::Broadcast("EVENT_SET_DAMAGE", damage);
    ShakeMainCamera(kCrashShakeDegrees, kCrashShakeSeconds);
}

Routine QvUnitBlock::FallAway() {
    // Tweens must stop before physics takes the body, or both would move the node.
    Motion::StopRecursive(node);
    rigidBodyCache->SetKinematic(false);
    rigidBodyCache->gravity = true;
    // Raised before the spin is set, so that the spin is not cut to a lower limit.
    rigidBodyCache->maxAngularSpeed = kFallSpin;
    rigidBodyCache->SetVelocity(kFallVelocity);
    rigidBodyCache->SetAngularVelocity(kUp * kFallSpin);
    // Sent before the wait, so the tile is given up while the block is still falling.
    JxEventListener::Broadcast("EVENT_REMOVE_FROM_TILE_BUFFER", this);
    co_await Seconds(kFallSeconds);
    Pooled::Return(node);
}

Ref<QvFxControl> QvUnitBlock::FindFx(QvFxControl::Type type) const {
    const auto found = std::ranges::find_if(arrayFx, [type](const auto& fx) { return fx->typeEffect == type; });
    return found != arrayFx.end() ? *found : nullptr;
}

void QvUnitBlock::PlayFx(QvFxControl::Type type, QvFxControl::delegateFxControlEnd onEnd) {
    // When the block has no effect of this type nothing plays and onEnd is not called, so a caller
    // cannot rely on it.
    if (const Ref<QvFxControl> fx = FindFx(type))
        fx->Play(std::move(onEnd));
}

void QvUnitBlock::StopFx(QvFxControl::Type type) {
    if (const Ref<QvFxControl> fx = FindFx(type))
        fx->Stop();
}

void QvUnitBlock::StopAllFx() {
    for (const Ref<QvFxControl>& fx : arrayFx)
        fx->Stop();
}

void QvUnitBlock::EVENT_GOTO_IDLE() {
    Pooled::Release(objectMark);
    // The stun routine reads this flag at its next test and ends itself, while the mark is gone at
    // once.
    m_bGoToIdle = true;
}

void QvUnitBlock::DamagePlayer() {
    // Strikes without EVENT_REMOVE_ENEMY, so unlike CrashIntoRampart it leaves the block on the
    // grid.
    StrikeRampart(QvConfig::Static->GetDamageMobMiniboss());
}

Routine QvUnitBlock::DEAD_CAMERA_STATE() {
    // The state then holds until EVENT_END_OF_DEAD_CAMERA requests DEAD, which puts the real death
    // off until the camera is done.
    JxEventListener::Broadcast("EVENT_ACTION_DEAD_CAMERA", recentCollideObject, node, damagedBy);
    co_await HoldState(State::DEAD_CAMERA);
}

void QvUnitBlock::EVENT_END_OF_DEAD_CAMERA() {
    SetNextState(State::DEAD);
}

void QvUnitBlock::EVENT_CHANGED_RTSHADOW_OPTION(bool /*rtShadowEnabled*/) {
    if (footHoldShadow)
        footHoldShadow->Show();
}

} // namespace kv

/*
 * Runs the player's turn as a state machine and keeps count of the knights in flight. IDLE clears
 * the last volley and waits for an aim; after ATTACK, WAIT watches the flight, and RETREAT calls
 * the knights in when the grid is empty or a recall is asked for. Landings come in through
 * EVENT_UNIT_GROUNDED, which raises arrivedCount until CheckAllBack ends the turn. Events steer
 * the running state routine by changing m_State, which its loops watch. Landed knights stay listed
 * after their return to the pool, until ClearVolley empties the lists.
 */
#include "battle/launcher/QvUnitPlayer.h"

#include "battle/Battle.h"
#include "battle/Pooled.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/knights/QvUnitMyBase.h"
#include "battle/launcher/QvGuideLine.h"
#include "battle/scenery/QvLightControl.h"
#include "battle/support/QvUnitCannon.h"
#include "data/QvConfig.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/anim/Animator.h"
#include "engine/render/Line.h"
#include "engine/render/Model.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(QvUnitPlayer, FIELD(arrowMark), FIELD(retreatPoint), FIELD(guideLine), FIELD(lineRenderer),
          FIELD(lineRendererOffset), FIELD(particleLevelup), FIELD(weaponRoot), FIELD(weaponIcon), FIELD(IsPrincess),
          METHOD(EVENT_UNIT_GROUNDED), METHOD(EVENT_PRINCESS_SKILL), METHOD(EVENT_UNIT_RETREAT),
          METHOD(EVENT_PRINCESS_DAMAGE), METHOD(EVENT_MONSTER_APPROACH_WARNING), METHOD(EVENT_NEXT_WAVE),
          METHOD(EVENT_ENABLE_RT_SHADOW), ROUTINE(READY_STATE), ROUTINE(IDLE_STATE), ROUTINE(WAIT_STATE),
          ROUTINE(RETREAT_STATE), ROUTINE(STAGE_END_STATE), ROUTINE(BREAK_STATE),
          PROBE(fired, self.listUnitFired.size()), PROBE(arrived, self.arrivedCount),
          PROBE(clones, self.listUnitClone.size()), PROBE(freed, self.listUnitField.size()),
          PROBE(x, self.node->Position().x))

namespace {

using Knights = QvUnitPlayer::Knights;

constexpr int32_t kExtraBulletTipLevel = 2;
// Seconds after which TimeOut ends a flight, and below it a recall, that has not finished by
// itself.
constexpr float kLongestWait = 120;
constexpr float kLongestRetreat = 30;
constexpr float kPauseBeforeRecall = 0.25f;
constexpr float kPauseAfterRecall = 1;
constexpr float kFarthestSlideX = 10;
constexpr float kSlideRate = 10;
constexpr float kSlideArrivalDistance = 0.001f;

// A copy, safe to walk while the lists change. The pool may have destroyed knights that are still listed.
Knights Joined(std::initializer_list<const Knights*> lists) {
    Knights joined;
    for (const Knights* list : lists)
        std::ranges::copy_if(*list, std::back_inserter(joined), [](const auto& knight) { return bool(knight); });
    return joined;
}

bool Contains(const Knights& list, Ref<QvUnitMyBase> knight) {
    return std::ranges::find(list, knight) != list.end();
}

bool IsOnField(Ref<QvUnitMyBase> knight) {
    return knight && knight->node->IsActive();
}

} // namespace

void QvUnitPlayer::OnCreate() {
    QvUnit::OnCreate();
    layerMaskGroundTouch = Layers::Mask({"ground_touch"});
    animControl = animatorCache;
    arrayMeshRenderer = animControl->node->GetAllInChildren<Model>();
}

void QvUnitPlayer::OnEnable() {
    JxEventListener::AddListeners(this, {"EVENT_UNIT_GROUNDED", "EVENT_PRINCESS_SKILL", "EVENT_PRINCESS_DAMAGE",
                                         "EVENT_MONSTER_APPROACH_WARNING", "EVENT_SPAWN_KNIGHT_IN_FIELD",
                                         "EVENT_UNIT_RETREAT", "EVENT_NEXT_WAVE", "EVENT_ENABLE_RT_SHADOW",
                                         "EVENT_CLONE_KNIGHT"});
    RestartIn(State::READY);
    if (QvLightControl::Static)
        EVENT_ENABLE_RT_SHADOW(QvLightControl::Static->IsEnableRTShadow());
}

void QvUnitPlayer::OnStart() {
    HideAimLines();
}

// The pool outlives the scene, so what a pooled launcher left standing would fight on.
void QvUnitPlayer::OnDisable() {
    JxEventListener::RemoveListener(this);
    ClearCannon();
    ClearVolley();
    // Freed knights go back without being grounded, so no grant is requested for them, unlike in
    // Reset.
    for (const Ref<QvUnitMyBase>& knight : Joined({&listUnitField}))
        Pooled::Return(knight->node);
    listUnitField.clear();
    // With the listener gone, the event that ends a spell would not be heard, and a flag left on
    // would block WhileSpearTrap or IDLE_STATE after the next enable.
    onSkillThunder = onSkillSpearTrap = false;
}

void QvUnitPlayer::Reset() {
    // Grounding has to come first: once ClearVolley has emptied the lists, the fired knights could
    // no longer be found.
    GroundEveryKnight();
    ClearVolley();
    HideGuide();
    dontRetreat = false;
    StopAllRoutines();
    // ATTACK_STATE may have been stopped before it could undo the speed-up from ApplyBuffSpeedup.
    animControl->speed = 1;
    if (!IsPrincess)
        animControl->Rebind();
}

Routine QvUnitPlayer::READY_STATE() {
    return HoldState(State::READY);
}

Routine QvUnitPlayer::BREAK_STATE() {
    return HoldState(State::BREAK);
}

Routine QvUnitPlayer::IDLE_STATE() {
    const QvInven& inven = *QvInven::Static;
    const QvGameMaster& director = *QvGameMaster::Static;
    ClearVolley();
    guideLine->node->Hide();
    HideWeaponIcon();
    IdleInited = true;
    director.tipNoWeapon->Hide();
    director.tipExtraBullet->SetActive(inven.GetExtraWeaponId() >= 1 && inven.princessLevel >= kExtraBulletTipLevel);
    JxEventListener::Broadcast("EVENT_PLAYER_STATE", State::IDLE);
    StartRoutine(&QvUnitPlayer::CoroutineAuto);

    // A state requested while the thunder flag is on waits here until the spell ends.
    while (onSkillThunder || m_State == State::IDLE)
        co_await NextFrame();

    QvGameMaster::Static->tipExtraBullet->Hide();
    guideLine->node->Show();
    guideLine->Aiming();
    IdleInited = false;
    NextState();
}

// The launcher never plays by itself.
Routine QvUnitPlayer::CoroutineAuto() {
    co_await NextFrame();
}

Routine QvUnitPlayer::WAIT_STATE() {
    CheckAndMoveToNextPosition();
    JxEventListener::Broadcast("EVENT_PLAYER_STATE", State::WAIT);
    // No landing will come for an empty roster, and CheckAllBack ignores an empty volley, so the
    // flag is set by hand for WatchFlight to act on.
    if (listUnitAll.empty())
        unitArriveAll = true;

    co_await WatchFlight();
    // The turn is kept until the cannons are idle too, although m_State may already be STAGE_END;
    // a recall cuts this wait short.
    if (m_State != State::RETREAT && Battle::IsNormalMode())
        co_await CoroutineCheckCannonBallFiredState();
    JxEventListener::Broadcast("EVENT_DISPLAY_RECALL_TIP", false);
    JxEventListener::Broadcast("EVENT_UNIT_SPEEDUP", false);
    NextState();
}

// Lasts as long as the state is WAIT. Its clock stands still while the spear trap holds the knights.
Routine QvUnitPlayer::WatchFlight() {
    const QvConfig& config = *QvConfig::Static;
    bool spedUp = false;
    bool recallTipShown = false;
    // Delta is added once per pass, so the frames spent inside WhileSpearTrap are left out. The
    // state is tested after that wait because it can change meanwhile.
    for (float clock = 0;; clock += Time::Delta()) {
        co_await WhileSpearTrap();
        if (m_State != State::WAIT)
            co_return;

        if (clock > config.speedIncreaseTime && !std::exchange(spedUp, true))
            SpeedUpVolley();
        if (clock > config.recallTipDisplayTime && !std::exchange(recallTipShown, true))
            JxEventListener::Broadcast("EVENT_DISPLAY_RECALL_TIP", true);
        if (!dontRetreat && !Battle::Grid()->IsThereAnyMonster())
            SetNextState(State::RETREAT);
        if (unitArriveAll)
            RequestTurnEnd();
        if (clock > kLongestWait)
            TimeOut();
        co_await NextFrame();
    }
}

Routine QvUnitPlayer::WhileSpearTrap() {
    while (onSkillSpearTrap)
        co_await NextFrame();
}

void QvUnitPlayer::SpeedUpVolley() {
    JxEventListener::Broadcast("EVENT_UNIT_SPEEDUP", true);
    for (const Ref<QvUnitMyBase>& knight : Joined({&listUnitAll}))
        knight->IncreaseSpeed(QvConfig::Static->speedIncreaseRatio);
}

Routine QvUnitPlayer::CoroutineCheckCannonBallFiredState() {
    const auto isBusy = [](const Ref<QvUnitCannon>& cannon) { return cannon->GetState() != QvUnitCannon::State::IDLE; };
    while (m_State != State::RETREAT && std::ranges::any_of(listCannon, isBusy))
        co_await NextFrame();
}

Routine QvUnitPlayer::RETREAT_STATE() {
    JxEventListener::Broadcast("EVENT_PLAYER_STATE", State::RETREAT);
    animControl->SetTrigger("Spell_Thunder");
    co_await Seconds(kPauseBeforeRecall);

    PlaySoundFx(SOUND_FX::RECALL);
    // Freed knights are not called, since Capture already gave them the retreat point. IsOnField
    // skips roster knights that have landed or were not fired.
    for (const Ref<QvUnitMyBase>& knight : Joined({&listUnitAll, &listUnitClone})) {
        if (IsOnField(knight))
            knight->Retreat(retreatPoint->Position());
    }
    co_await Seconds(kPauseAfterRecall);

    for (const Ref<QvUnitMyBase>& knight : Joined({&listUnitAll}))
        knight->LeaveTheFight();
    CheckAndMoveToNextPosition();
    for (float clock = 0;; clock += Time::Delta()) {
        co_await WhileSpearTrap();
        if (m_State != State::RETREAT)
            break;
        // Freed knights hold the turn open too: IsThereActiveUnit counts them along with the
        // roster, but not the clones.
        if (!IsThereActiveUnit())
            RequestTurnEnd();
        if (clock > kLongestRetreat)
            TimeOut();
        co_await NextFrame();
    }
    NextState();
}

Routine QvUnitPlayer::STAGE_END_STATE() {
    JxEventListener::Broadcast("EVENT_PLAYER_STATE", State::STAGE_END);
    JxEventListener::Broadcast("EVENT_ATTACK_STATE_END");
    Goto(State::IDLE);
    co_return;
}

// In a challenge the enemy's own clock ends the turn.
void QvUnitPlayer::RequestTurnEnd() {
    SetNextState(Battle::IsNormalMode() ? State::STAGE_END : State::IDLE);
}

void QvUnitPlayer::TimeOut() {
    GroundEveryKnight();
    ReturnVolleyToPool();
    listUnitFired.clear();
    listUnitClone.clear();
    SetNextState(State::STAGE_END);
}

void QvUnitPlayer::GroundEveryKnight() {
    // Grounding erases from listUnitField, so the walk needs a copy. Knights that have landed are
    // counted again: with 5 fired and 3 back, the count climbs from 3 to 8, which the comparison
    // in CheckAllBack allows.
    for (const Ref<QvUnitMyBase>& knight : Joined({&listUnitFired, &listUnitField, &listUnitClone}))
        EVENT_UNIT_GROUNDED(knight);
    listUnitField.clear();
}

// A knight of the volley is hidden but stays out of the pool until all are back, and the first to
// land fixes where the launcher goes next. Other knights return to the pool at once.
void QvUnitPlayer::EVENT_UNIT_GROUNDED(Ref<QvUnitMyBase> knight) {
    const bool isOfVolley = Contains(listUnitFired, knight) || Contains(listUnitClone, knight);
    if (!isOfVolley) {
        Pooled::Return(knight->node);
        // The grant depends on the erase, so a second landing of the same freed knight asks for
        // nothing.
        if (std::erase(listUnitField, knight) > 0)
            RequestConfirm_BulletRescue(knight->GetTableId());
    } else if (arrivedCount++ == 0) {
        firstArrivedPosition = knight->node->Position();
    }
    knight->node->Hide();
    if (isOfVolley)
        CheckAllBack();
}

void QvUnitPlayer::CheckAllBack() {
    // Early knights can land before the last is fired: with 3 of 10 fired and all 3 back, the
    // counts would already match. The firingRoster flag blocks that, and ATTACK_STATE checks again
    // after clearing it. Clones raise the target, so 10 fired and 2 clones need 12 landings.
    if (firingRoster || listUnitFired.empty() || arrivedCount < listUnitFired.size() + listUnitClone.size())
        return;
    JxEventListener::Broadcast("EVENT_UI_KNIGHT_ANIMATION", "idle");
    unitArriveAll = true;
    RequestTurnEnd();
    ReturnVolleyToPool();
}

// The knights stay listed until the turn is over, or until the pool hands them out again.
void QvUnitPlayer::ReturnVolleyToPool() {
    // The marker hangs under the borrowed knight, so it is released before that knight goes back.
    // Walking listUnitAll also brings in roster knights that were not fired.
    Pooled::Release(m_objHeadCanvas);
    for (const Ref<QvUnitMyBase>& knight : Joined({&listUnitAll, &listUnitClone}))
        Pooled::Return(knight->node);
}

void QvUnitPlayer::ClearVolley() {
    // Stopped first, or a clone that is still swelling could be fired after its return to the
    // pool. firstArrivedPosition is left alone for CoroutineMoveNext, which can outlast the turn;
    // ATTACK_STATE resets it.
    StopRoutine(&QvUnitPlayer::CoroutineCloneKnight);
    ReturnVolleyToPool();
    listUnitAll.clear();
    listUnitFired.clear();
    listUnitClone.clear();
    arrivedCount = 0;
    unitArriveAll = false;
    firingRoster = false;
}

bool QvUnitPlayer::IsThereActiveUnit() const {
    return IsThereAddUnitInField() || std::ranges::any_of(listUnitAll, IsOnField);
}

void QvUnitPlayer::CheckAndMoveToNextPosition() {
    RestartRoutine(&QvUnitPlayer::CoroutineMoveNext);
}

// The next volley starts from where the first knight of this one came back.
Routine QvUnitPlayer::CoroutineMoveNext() {
    while (!firstArrivedPosition)
        co_await NextFrame();
    Vec3 target = node->Position();
    // A landing at x = 12 gives a target of 10; height and depth stay as they are.
    target.x = std::clamp(firstArrivedPosition->x, -kFarthestSlideX, kFarthestSlideX);
    while (Distance(node->Position(), target) >= kSlideArrivalDistance) {
        // Each frame covers a share of what remains, about a sixth at 60 frames a second, so the
        // steps keep shrinking. The distance test ends the loop, and the line after it closes the
        // gap.
        node->SetPosition(Lerp(node->Position(), target, Time::Delta() * kSlideRate));
        co_await NextFrame();
    }
    node->SetPosition(target);
}

void QvUnitPlayer::EVENT_UNIT_RETREAT() {
    // STAGE_END counts because WAIT_STATE may still be waiting for the cannons under that state.
    // Requests in other states are ignored.
    if (m_State == State::ATTACK || m_State == State::WAIT || m_State == State::STAGE_END)
        SetNextState(State::RETREAT);
}

void QvUnitPlayer::EVENT_PRINCESS_SKILL(bool enable, QvSpellType spell) {
    if (!enable) {
        onSkillThunder = onSkillSpearTrap = false;
        PauseVolley(false);
    } else if (spell == QvSpellType::SPEAR_TRAP) {
        onSkillSpearTrap = true;
        PauseVolley(true);
    } else if (spell == QvSpellType::METHO) {
        // In IDLE the flag holds the launcher there; during ATTACK it also stops further shots
        // through MustStopVolley.
        onSkillThunder = true;
        if (m_State == State::ATTACK || m_State == State::WAIT)
            SetNextState(State::RETREAT);
    }
}

void QvUnitPlayer::PauseVolley(bool paused) {
    for (const Ref<QvUnitMyBase>& knight : Joined({&listUnitFired, &listUnitClone})) {
        if (IsOnField(knight))
            knight->SetPause(paused);
    }
}

void QvUnitPlayer::EVENT_PRINCESS_DAMAGE() {
    animControl->SetTrigger("damage");
}

void QvUnitPlayer::EVENT_MONSTER_APPROACH_WARNING(bool enable) {
    if (enable)
        animControl->SetTrigger("alert");
}

void QvUnitPlayer::EVENT_ENABLE_RT_SHADOW(bool enable) {
    for (const Ref<Model>& model : arrayMeshRenderer)
        model->castShadows = enable;
}

void QvUnitPlayer::LevelupEffect() {
    particleLevelup->node->Show();
    particleLevelup->Replay();
}

void QvUnitPlayer::PlaceCannon() {
    // Clearing first lets this be called again without doubling the cannons.
    ClearCannon();
    for (const auto& owned : QvInven::Static->GetCannonList()) {
        const Ref<QvUnitCannon> cannon = JxObjectPool::Static->Take<QvUnitCannon>("Cannon01");
        if (!cannon)
            continue;
        cannon->cannonSlot = owned->cannonSlot;
        JxEventListener::Broadcast("EVENT_PLACE_CANNON", cannon->node, owned->cannonSlot);
        cannon->node->Show();
        listCannon.push_back(cannon);
    }
}

void QvUnitPlayer::ClearCannon() {
    for (const Ref<QvUnitCannon>& cannon : std::exchange(listCannon, {})) {
        if (cannon)
            Pooled::Return(cannon->node);
    }
}

void QvUnitPlayer::HideCannonDamageDigit(bool isHide) {
    for (const Ref<QvUnitCannon>& cannon : listCannon)
        cannon->ShowDigit(!isHide);
}

} // namespace kv

// Fires the roster, and adds the knights that join outside it: clones, and those freed from jails.

#include "battle/Battle.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/knights/QvUnitMyBase.h"
#include "battle/launcher/QvGuideLine.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Image.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "framework/sound/SoundIds.h"
#include "server/ServerConfirmMgr.h"

namespace kv {

COMPONENT_SECTION(QvUnitPlayer, Volley, ROUTINE(ATTACK_STATE), METHOD(EVENT_CLONE_KNIGHT),
                  METHOD(EVENT_SPAWN_KNIGHT_IN_FIELD))

namespace {

// With no monster left, the volley stops once this many knights have been fired.
constexpr size_t kKnightsAtEmptyField = 6;
constexpr float kIntervalTolerance = 0.01f;
constexpr float kPauseAfterVolley = 0.2f;

constexpr float kCloneEffectSeconds = 0.5f;
constexpr float kClonePopSecondsEachWay = 0.25f;
constexpr float kFewestCloneTurns = 1.8f;
constexpr float kMostCloneTurns = 2.2f;
constexpr float kFreedEffectSeconds = 5;

// Counted in physics steps, so that the knights fly evenly spaced.
Routine FireInterval(float seconds) {
    // With a step of 0.02 and an interval of 0.1, counted runs from 0.02 to 0.1 and five steps are
    // waited. The summed floats may land slightly above 0.1, and the one percent tolerance keeps
    // the fifth step even then.
    for (float counted = Time::kStep; counted - kIntervalTolerance * seconds <= seconds; counted += Time::kStep)
        co_await PhysicsStep();
}

} // namespace

Routine QvUnitPlayer::ATTACK_STATE() {
    animControl->SetTrigger("attack");
    HideGuide();
    QvGameMaster::Static->tipNoWeapon->Hide();
    JxEventListener::Broadcast("EVENT_PLAYER_STATE", State::ATTACK);
    PlaySoundFx(SOUND_FX::ATTACK);
    if (Battle::IsNormalMode())
        JxEventListener::Broadcast("EVENT_PLAYER_FIRED");
    if (!listUnitField.empty()) {
        Log::Warning("ATTACK_STATE - unit field count - {}", listUnitField.size());
        listUnitField.clear();
    }

    // Cleared before firing, so that CoroutineMoveNext waits for a landing of this volley and not
    // of the last.
    firstArrivedPosition.reset();
    BuildRoster();
    // Fortresses absorb first, so the two calls below sum their buffs over the knights that remain
    // in the roster.
    ApplyBuffFortress();
    ApplyBuffSpeedup();
    ApplyBuffCritical();

    firingRoster = true;
    co_await FireRoster();
    firingRoster = false;
    // While firingRoster was set, landings could not end the turn, so a volley that is already
    // home is noticed here.
    CheckAllBack();
    // A volley that was cut short skips this pause.
    if (listUnitFired.size() == listUnitAll.size())
        co_await Seconds(kPauseAfterVolley);

    animControl->speed = 1;
    animControl->SetTrigger("idle");
    if (!dontRetreat && (onSkillThunder || !Battle::Grid()->IsThereAnyMonster()))
        SetNextState(State::RETREAT);
    // WAIT is requested only while m_State is still ATTACK, so a turn end from CheckAllBack or a
    // recall is kept.
    if (m_State == State::ATTACK)
        SetNextState(State::WAIT);
    NextState();
}

Routine QvUnitPlayer::FireRoster() {
    const QvConfig& config = *QvConfig::Static;
    // Take a default of 0.1 and a minimum of 0.04: a sum of 0.3 gives 0.07, while 0.8 gives 0.02,
    // raised to 0.04. The outer min keeps the result from exceeding the default.
    const float interval = std::min(std::max(config.fireDelayDefault * (1 - fireSpeedupSum), config.fireDelayMin),
                                    config.fireDelayDefault);
    // The stop test comes before each shot and after the interval, so a recall during that wait
    // holds back the next knight.
    for (size_t next = 0; next < listUnitAll.size() && !MustStopVolley(next); ++next) {
        co_await WhileSpearTrap();
        FireKnight(listUnitAll[next]);
        if (next + 1 < listUnitAll.size())
            co_await FireInterval(interval);
        HideWeaponIcon();
    }
}

bool QvUnitPlayer::MustStopVolley(size_t firedCount) const {
    return onSkillThunder || m_State == State::RETREAT ||
           (firedCount >= kKnightsAtEmptyField && !Battle::Grid()->IsThereAnyMonster());
}

void QvUnitPlayer::FireKnight(Ref<QvUnitMyBase> knight) {
    // The knight is placed before it is shown, so it does not appear where it last stood. The
    // direction is read anew for each shot.
    knight->node->SetPosition(arrowMark->Position());
    knight->node->Show();
    knight->Fire(guideLine->GetCurrentAimDirection(), moveSpeedupSum);
    listUnitFired.push_back(knight);
    ShowWeaponIcon(*knight);
}

void QvUnitPlayer::ShowWeaponIcon(const QvUnitMyBase& knight) {
    if (!weaponRoot || !weaponIcon)
        return;
    const QvData& data = *QvData::Static;
    weaponIcon->sprite = JxObjectPool::Static->TakeSprite(knight.special ? data.GetSpecial().GetIcon(knight.WeaponId)
                                                                         : data.GetWeapon().GetIcon(knight.WeaponId));
    weaponRoot->Show();
}

void QvUnitPlayer::HideWeaponIcon() {
    if (weaponRoot)
        weaponRoot->Hide();
}

void QvUnitPlayer::EVENT_CLONE_KNIGHT(Ref<QvUnitMyBase> knight) {
    StartRoutine(&QvUnitPlayer::CoroutineCloneKnight, knight);
}

// The clone swells and spins, then flies off the way it faces.
Routine QvUnitPlayer::CoroutineCloneKnight(Ref<QvUnitMyBase> original) {
    const Vec3 position = original->node->Position();
    QvFxControl::PlayOnce("CFXM_Clone", position + kUp, kCloneEffectSeconds);
    // The first value of the CLONE skill is the id of the knight to make.
    const Ref<QvUnitMyBase> clone = AddUnitFromTable(original->GetSkillValue_1(QvSkillType::CLONE), 0, true);
    if (!clone)
        co_return;
    const Ref<Node> body = clone->node;
    body->SetPosition(position);
    body->Show();
    // Listed before it swells, so CheckAllBack counts it and the turn does not end while it is
    // still on the spot.
    listUnitClone.push_back(clone);

    const Vec3 scale = body->LocalScale();
    // Between 648 and 792 degrees, turned over the half second that swelling and shrinking take
    // together.
    const float spin = 360 * Random::Range(kFewestCloneTurns, kMostCloneTurns);
    Motion::RotateBy(body, {.amount = kUp * spin, .time = 2 * kClonePopSecondsEachWay});
    for (const auto& [size, ease] :
         {std::pair(QvUnitMyBase::kPopScale, Ease::OutCubic), std::pair(1.0f, Ease::InCubic)}) {
        // Both targets derive from the scale read beforehand, so the second pass ends at the
        // original size.
        Motion::ScaleTo(body, {.scale = scale * size, .time = kClonePopSecondsEachWay, .ease = ease});
        co_await Seconds(kClonePopSecondsEachWay);
        if (!body || !body->IsActive()) // It was made at the return line.
            co_return;
    }
    clone->Fire(moveSpeedupSum);
}

void QvUnitPlayer::EVENT_SPAWN_KNIGHT_IN_FIELD(const Vec3& position, int32_t tableId) {
    const Ref<QvUnitMyBase> knight = AddUnitFromTable(tableId, 0, false);
    if (!knight)
        return;
    const Vec3 start{position.x, arrowMark->Position().y, position.z};
    knight->node->SetPosition(start);
    knight->node->Show();
    // Being listed keeps RETREAT_STATE waiting for this knight and lets EVENT_UNIT_GROUNDED
    // request its grant on landing.
    listUnitField.push_back(knight);
    knight->Capture(retreatPoint->Position());
    QvFxControl::PlayOnce("CFX_GroundSmokeExplosionAlt", start, kFreedEffectSeconds);
    PlaySoundFx(SOUND_FX::GET_KNIGHT);
}

// The inventory changes only when the confirmation comes back.
void QvUnitPlayer::RequestConfirm_BulletRescue(int32_t iID) {
    if (!ServerConfirmMgr::Static)
        return;
    std::vector<UserItem> rows = QvInven::Static->CreateItem(UserItem(ItemType::BULLET_AUTO_EQUIP, iID, 0, 1, 0, 0, 0));
    // The BULLET_ID row goes in front of the rows that CreateItem returned.
    rows.insert(rows.begin(), UserItem(ItemType::BULLET_ID, iID, 0, 1, 0, 0, 0));
    ServerConfirmMgr::Static->RequestServerConfirm(ItemActionType::BULLET_RESCUE, rows);
}

} // namespace kv

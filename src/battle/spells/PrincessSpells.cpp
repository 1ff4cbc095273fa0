/*
 * Plays the shows of four spells as coroutines: effects first, then a wait, then the damage or
 * healing. Each show sets onActive, which blocks another start until DEACTIVE_STATE clears it, so
 * a path that leaves a show has to end there. Thunder and fireball keep their effects up through
 * Linger, while the spear trap and the heal go to END by themselves. Thunder and spear damage come
 * from the level data for the princess's level; the fireball uses a fixed amount.
 */
#include "battle/spells/PrincessSpells.h"

#include "battle/Dice.h"
#include "battle/Pooled.h"
#include "battle/cameras/OrbitCamera.h"
#include "battle/grid/QvEnemyForce.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"
#include "framework/JxEventListener.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(QvSpellThunder, FIELD(delayDamage), FIELD(fireMeteor), FIELD(RandomNum), METHOD(EVENT_GOTO_IDLE),
          ROUTINE(ACTIVE_STATE))
COMPONENT(QvSpellSpearTrap, FIELD(objectTrap), METHOD(EVENT_RECENT_SPEAR_POSITION_X), ROUTINE(ACTIVE_STATE))
COMPONENT(QvSpellHeal, FIELD(particleHeal), ROUTINE(ACTIVE_STATE), ROUTINE(END_STATE))
COMPONENT(QvSpellFireball, FIELD(delayDamage), ROUTINE(ACTIVE_STATE))

namespace {

using DamagedBy = QvUnitBlock::DamagedBy;

constexpr float kMeteorScatter = 2.5f;
constexpr Vec3 kExtraMeteorOffset{10, 0, 10};
constexpr float kPauseBetweenMeteors = 0.15f;
constexpr float kMeteorFallRatio = 1.5f;
constexpr float kMeteorShakeDegrees = 0.15f;
constexpr float kMeteorShakeSeconds = 1.25f;

constexpr float kSpearShakeDegrees = 0.075f;
constexpr float kSpearShakeSeconds = 2;
constexpr float kSpearDamageDelay = 0.75f;
constexpr float kSpearWalkSeconds = 1;

constexpr float kHealSeconds = 2;

constexpr float kFireHeight = 0.5f;
constexpr float kFireStepSeconds = 0.1f;
constexpr int32_t kFireDamage = 999999999;

} // namespace

void QvSpellThunder::OnCreate() {
    enemyForece = node->Get<QvEnemyForce>();
    JxEventListener::AddListener("EVENT_GOTO_IDLE", this);
}

Routine QvSpellThunder::ACTIVE_STATE() {
    onActive = true;
    co_await MakeMeteors();
    PlaySoundFx(SOUND_FX::SPELL_METEO);
    // The extras start at index 1 and the main meteor comes last. With RandomNum 3 and delayDamage
    // 1, the extras appear at 0, 0.15 and 0.3 seconds, the main one at 0.45, and the damage
    // follows at about 1.95.
    for (size_t extra = 1; extra < meteors.size(); ++extra) {
        meteors[extra]->Show();
        co_await Seconds(kPauseBetweenMeteors);
    }
    meteors.front()->Show();
    co_await Seconds(delayDamage * kMeteorFallRatio);

    // This local lives in the coroutine's frame, so the hold lasts through the shake, the damage
    // and Linger.
    const OrbitHold hold;
    ShakeMainCamera(kMeteorShakeDegrees, kMeteorShakeSeconds);
    const int32_t power = QvData::Static->GetLevel().GetMeteorPower(QvInven::Static->princessLevel);
    // A power of zero or less still does one point of damage.
    enemyForece->DamageAll(std::max(power, 1), DamagedBy::THUNDER);
    co_await Linger();
    DestroyMeteors();
    // Linger returns with the state at END, or at DEACTIVE after a Cancel, and the show carries on
    // from whichever it is.
    NextState();
}

// One a frame, hidden.
Routine QvSpellThunder::MakeMeteors() {
    const Vec3 centre{QvGameMaster::Static->m_cameraUI->node->Position().x, 0, 0};
    // Runs RandomNum + 1 times, and the first pass makes the main meteor. With RandomNum 0 there
    // is still one, which ACTIVE_STATE needs for meteors.front().
    for (int32_t made = 0; made <= RandomNum; ++made) {
        const Ref<Node> meteor = meteors.emplace_back(Instantiate(fireMeteor));
        meteor->Hide();
        // The main meteor falls around the centre and the extras around a point 10 units off in x
        // and z, each scattered on its own.
        meteor->SetPosition(centre + (made > 0 ? kExtraMeteorOffset : kZero) + Dice::InSphere(kMeteorScatter));
        meteor->SetRotation(kNoRotation);
        co_await NextFrame();
    }
}

void QvSpellThunder::DestroyMeteors() {
    // The member is emptied as the loop begins, so a later call finds nothing to destroy twice.
    for (const Ref<Node>& meteor : std::exchange(meteors, {}))
        meteor->Destroy();
}

void QvSpellThunder::EVENT_GOTO_IDLE() {
    if (!onActive)
        return;
    // A stopped show never reaches its own ending, so its clean-up is done here. The routines stop
    // before Goto, which would otherwise have its new state routine stopped as well.
    StopAllRoutines();
    DestroyMeteors();
    Motion::Stop(Camera::Main()->node);
    Goto(State::DEACTIVE);
}

void QvSpellSpearTrap::OnCreate() {
    enemyForce = node->Get<QvEnemyForce>();
    JxEventListener::AddListener("EVENT_RECENT_SPEAR_POSITION_X", this);
    arrayTweenPosition = objectTrap->GetAllInChildren<PositionTween>(Search::All);
    // Kept in the same order as arrayTweenPosition, because RaiseSpears pairs the two by index.
    for (const Ref<PositionTween>& tween : arrayTweenPosition)
        arrayFirstPosition.push_back(tween->from);
}

void QvSpellSpearTrap::EVENT_RECENT_SPEAR_POSITION_X(int32_t tileX) {
    Vec3 position = objectTrap->Position();
    // Only x follows the column; the trap keeps its own height and depth.
    position.x = enemyForce->GetPositionFromTileCoord(tileX, 0).x;
    objectTrap->SetPosition(position);
    demageTileX = tileX;
}

Routine QvSpellSpearTrap::ACTIVE_STATE() {
    const OrbitHold hold;
    ShakeMainCamera(kSpearShakeDegrees, kSpearShakeSeconds);
    onActive = true;
    RaiseSpears();
    enemyForce->JumpBySpearTrap(demageTileX);
    PlaySoundFx(SOUND_FX::SPELL_TRAP);
    co_await Seconds(kSpearDamageDelay);

    const int32_t power = QvData::Static->GetLevel().GetSpearPower(QvInven::Static->princessLevel);
    enemyForce->DamageBySpearTrap(std::max(power, 1), demageTileX);
    co_await Seconds(kSpearWalkSeconds);

    objectTrap->Hide();
    Camera::Main()->SetLayersDrawn(Layers::Mask({"level"}), true);
    Goto(State::END);
}

void QvSpellSpearTrap::RaiseSpears() {
    objectTrap->Show();
    for (size_t i = 0; i < arrayTweenPosition.size(); ++i) {
        arrayTweenPosition[i]->Restart();
        // Puts the spear back where its tween begins, so that a second cast does not start from
        // where the last one left it.
        arrayTweenPosition[i]->node->SetLocalPosition(arrayFirstPosition[i]);
    }
}

Routine QvSpellHeal::ACTIVE_STATE() {
    onActive = true;
    particleHeal->node->Show();
    particleHeal->Replay();
    PlaySoundFx(SOUND_FX::SPELL_HEAL);
    co_await Seconds(kHealSeconds);
    // The amount is not worked out here; listeners restore the health once the two seconds are
    // over.
    JxEventListener::Broadcast("EVENT_RECOVER_HP");
    Goto(State::END);
}

// The heal has no cut-in to close its cast.
Routine QvSpellHeal::END_STATE() {
    // Takes the place of the base END_STATE. The broadcast below lets QvSpellManager clear
    // onSpell; without it CanSpell would keep refusing casts.
    Goto(State::DEACTIVE);
    JxEventListener::Broadcast("EVENT_SPELL_END", Type::HEAL);
    co_return;
}

void QvSpellFireball::OnCreate() {
    enemyForce = node->Get<QvEnemyForce>();
}

void QvSpellFireball::StartSpell(int32_t tileX) {
    attackTileX = tileX;
    QvSpell::StartSpell();
}

Routine QvSpellFireball::ACTIVE_STATE() {
    onActive = true;
    // StartSpell stores a new attackTileX even when the base class then ignores the cast, so the
    // running show keeps its own copy and burns the column that it lit.
    const int32_t column = attackTileX;
    PlaySoundFx(SOUND_FX::SPELL_FIRE);
    co_await LightFires(column);
    co_await Seconds(delayDamage);
    co_await BurnBlocks(column);
    co_await Linger();
    // Taking the list out of the member keeps the next cast from returning the same fires again.
    for (const Ref<Node>& fire : std::exchange(listFireball, {}))
        Pooled::Return(fire);
    NextState();
}

// From the rampart out to one row beyond the grid.
Routine QvSpellFireball::LightFires(int32_t column) {
    // Lights kLastRow + 2 fires, 0.1 seconds apart, so a deeper grid also delays the damage.
    for (int32_t row = QvEnemyForce::kLastRow; row >= -1; --row) {
        const float height = enemyForce->leftTop->Position().y + kFireHeight;
        listFireball.push_back(
            Pooled::Show("CFXM_Spell_Fire", enemyForce->GetPositionFromTileCoord(column, row, 1, 1, height)));
        co_await Seconds(kFireStepSeconds);
    }
}

Routine QvSpellFireball::BurnBlocks(int32_t column) {
    for (int32_t row = QvEnemyForce::kLastRow; row >= 0; --row) {
        const Ref<QvUnitBlock> block = enemyForce->GetMonster(column, row);
        // The same block can turn up in more than one row. Listing it once gives it one hit and
        // one pause.
        if (block && std::ranges::count(listMonsterTemp, block) == 0)
            listMonsterTemp.push_back(block);
    }
    for (const Ref<QvUnitBlock>& block : std::exchange(listMonsterTemp, {})) {
        // Checked again because a block may have gone during the pauses between the hits before
        // it.
        if (block)
            block->Damage(kFireDamage, DamagedBy::FIREBALL);
        co_await Seconds(kFireStepSeconds);
    }
}

} // namespace kv

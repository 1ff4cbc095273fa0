/*
 * Decides what zombie blocks do when they are hit, die or reach the rampart. The routines are
 * named after the states they serve, and leave the common work to ReportKill and CrashIntoRampart
 * of the base. They differ mainly in the damage key they look up and in the events they broadcast.
 * The boss is the exception: it announces its death itself, event by event.
 */
#include "battle/blocks/Zombies.h"

#include "battle/Battle.h"
#include "battle/Pooled.h"
#include "data/QvConfig.h"
#include "engine/physics/Physics.h"
#include "engine/render/Model.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(QvUnitEnemy01, METHOD(EVENT_APPLY_FOOTHOLD_MATERIAL), ROUTINE(DEAD_STATE), ROUTINE(CRASH_WALL_STATE))
COMPONENT(QvUnitBomb, ROUTINE(DEAD_STATE))
COMPONENT(QvUnitEnemyLeader, ROUTINE(DEAD_STATE), ROUTINE(CRASH_WALL_STATE), ROUTINE(ATTACK_STATE))
COMPONENT(QvUnitEnemyBoss, FIELD(deathEffect), ROUTINE(DEAD_STATE), ROUTINE(CRASH_WALL_STATE), ROUTINE(ATTACK_STATE))

namespace {

constexpr float kBossDeathSlowSeconds = 1;
constexpr float kBossDeathTimeScale = 0.2f;
constexpr int32_t kRowsFallingWithChallengeBoss = 2; // on each side of its own

} // namespace

void QvUnitEnemy01::OnCreate() {
    QvUnitBlock::OnCreate();
    JxEventListener::AddListener("EVENT_APPLY_FOOTHOLD_MATERIAL", this);
}

void QvUnitEnemy01::OnEnable() {
    QvUnitBlock::OnEnable();
    // Hands out the block's own material, so that one which ignored a theme change while inactive
    // can still be given the current look.
    JxEventListener::Broadcast("EVENT_APPLY_FOOTHOLD_TEXTURE", materialFoothold);
}

// One that waits in the pool catches up when it is enabled.
void QvUnitEnemy01::EVENT_APPLY_FOOTHOLD_MATERIAL(const std::string& textureFoothold) {
    if (node->IsActive() && materialFoothold)
        materialFoothold->SetSkin(textureFoothold);
}

void QvUnitEnemy01::OnContactBegin(const Contact& contact) {
    QvUnitBlock::OnContactBegin(contact);
    ShowHitEffect("CFXM_Hit_NormalMob", contact.point, constCollideSkipTime);
}

Routine QvUnitEnemy01::DEAD_STATE() {
    ReportKill();
    co_return;
}

Routine QvUnitEnemy01::CRASH_WALL_STATE() {
    CrashIntoRampart(Battle::ZombieValue("wall_normal_damage"));
    co_return;
}

Routine QvUnitBomb::DEAD_STATE() {
    // The bomb's own kill is reported before the blast goes out, so kills that the blast causes
    // come after it.
    ReportKill();
    // The damage grows with the bomb's level: a ratio of 0.5 at level 30 gives 15. The block goes
    // along with the event, so that listeners can tell where the blast is.
    const int32_t blast = ToInt(QvConfig::Static->bombDamageRatio * float(GetLevel()));
    JxEventListener::Broadcast("EVENT_DAMAGE_BY_BOMB", this, blast);
    co_return;
}

void QvUnitEnemyLeader::OnContactBegin(const Contact& contact) {
    QvUnitBlock::OnContactBegin(contact);
    ShowHitEffect("CFXM_Hit_Boss", contact.point, constCollideSkipTime);
}

Routine QvUnitEnemyLeader::DEAD_STATE() {
    ReportKill();
    co_return;
}

Routine QvUnitEnemyLeader::CRASH_WALL_STATE() {
    CrashIntoRampart(Battle::ZombieValue("wall_mini_damage"));
    co_return;
}

Routine QvUnitEnemyLeader::ATTACK_STATE() {
    return HoldState(State::ATTACK);
}

void QvUnitEnemyBoss::OnContactBegin(const Contact& contact) {
    QvUnitBlock::OnContactBegin(contact);
    // Health is read after the base has handled the contact. A boss with none left shows no hit
    // effect, whereas the mini boss shows one on every contact.
    if (health > 0)
        ShowHitEffect("CFXM_Hit_Boss", contact.point, constCollideSkipTime);
}

Routine QvUnitEnemyBoss::DEAD_STATE() {
    const bool byMeteor = damagedBy == DamagedBy::THUNDER;
    if (!deathEffect.empty())
        Pooled::Show(deathEffect, node->Position());
    JxEventListener::Broadcast("EVENT_KILL_ENEMY_BOSS", this, 0.0f, byMeteor);
    PlaySoundFx(SOUND_FX::MOB_DEATH);
    // The lines below still read this block's level, position and tileZ, so a listener that
    // removes it must leave those intact until the routine ends.
    JxEventListener::Broadcast("EVENT_REMOVE_ENEMY", this, true);
    QvApplication::Static->SlowTime(kBossDeathSlowSeconds, kBossDeathTimeScale);
    JxEventListener::Broadcast("EVENT_UI_MSG_GOOD", node->Position());
    JxEventListener::Broadcast("EVENT_ADD_EXP", GetLevel(), node->Position(), byMeteor);
    // Takes the neighbouring rows down with a challenge boss: for one in row 10 the event covers
    // rows 8 to 12. The amount is the largest int32_t, so a listener that adds to it would
    // overflow.
    if (Battle::IsChallenge())
        JxEventListener::Broadcast("EVENT_DAMAGE_ALL_REGION", INT32_MAX, kRowsFallingWithChallengeBoss, tileZ);
    co_return;
}

Routine QvUnitEnemyBoss::CRASH_WALL_STATE() {
    CrashIntoRampart(Battle::ZombieValue("wall_boss_damage"));
    co_return;
}

// A boss's attack goes through the same crash as reaching the rampart, but with the damage from
// the configuration instead of the zombie table. The mini boss only holds its attack state.
Routine QvUnitEnemyBoss::ATTACK_STATE() {
    CrashIntoRampart(QvConfig::Static->damageMobBoss);
    co_return;
}

} // namespace kv

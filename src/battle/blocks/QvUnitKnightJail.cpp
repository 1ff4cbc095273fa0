/*
 * Frees a knight when the block is destroyed, drawing the knight's id by weighted chance, and is
 * flung away without hurting anyone when it reaches the rampart. Damage, shields and the stun come
 * from QvUnitBlock; only the two endings and the hit effect are its own.
 */
#include "battle/blocks/QvUnitKnightJail.h"

#include "battle/Dice.h"
#include "engine/physics/Physics.h"
#include "framework/JxEventListener.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(QvUnitKnightJail, FIELD(defaultSpawnKnight), FIELD(spawnPercent_10001), FIELD(spawnPercent_10002),
          FIELD(spawnPercent_10003), FIELD(spawnPercent_10004), FIELD(spawnPercent_10005), FIELD(spawnPercent_20001),
          FIELD(spawnPercent_20002), FIELD(spawnPercent_20003), FIELD(spawnPercent_20004), FIELD(spawnPercent_20005),
          FIELD(spawnPercent_20011), FIELD(spawnPercent_20012), FIELD(spawnPercent_20013), FIELD(spawnPercent_20014),
          FIELD(spawnPercent_20015), FIELD(spawnPercent_20021), FIELD(spawnPercent_20022), FIELD(spawnPercent_20023),
          FIELD(spawnPercent_20024), FIELD(spawnPercent_20025), FIELD(spawnPercent_20031), FIELD(spawnPercent_20032),
          ROUTINE(DEAD_STATE), ROUTINE(CRASH_WALL_STATE))

constexpr int32_t kDrawsPerPercent = 100;

void QvUnitKnightJail::OnCreate() {
    QvUnitBlock::OnCreate();
    localRotation = node->LocalRotation();
}

void QvUnitKnightJail::OnEnable() {
    QvUnitBlock::OnEnable();
    // FallAway leaves the node spun round, and the base restores its scale but not its rotation.
    node->SetLocalRotation(localRotation);
    spawnKnight = true;
}

void QvUnitKnightJail::OnContactBegin(const Contact& contact) {
    QvUnitBlock::OnContactBegin(contact);
    // Shown for any contact, even one that a shield stopped or that was no knight.
    ShowHitEffect("CFXM_Hit_NormalMob", contact.point, constCollideSkipTime);
}

Routine QvUnitKnightJail::DEAD_STATE() {
    // Leaves the grid as a kill but without ReportKill, so no EVENT_KILL_ENEMY or EVENT_ADD_EXP is
    // sent.
    JxEventListener::Broadcast("EVENT_REMOVE_ENEMY", this, true);
    PlaySoundFx(SOUND_FX::MOB_DEATH);
    if (spawnKnight)
        JxEventListener::Broadcast("EVENT_SPAWN_KNIGHT_IN_FIELD", node->Position(), DetermineKnightIdByChance());
    co_return;
}

Routine QvUnitKnightJail::CRASH_WALL_STATE() {
    PlaySoundFx(SOUND_FX::MOB_DEATH);
    co_await FallAway();
}

int32_t QvUnitKnightJail::DetermineKnightIdByChance() const {
    // Draws in hundredths of a percent, so weights with two decimals keep their precision.
    return KnightIdAt(Dice::Below(100 * kDrawsPerPercent));
}

int32_t QvUnitKnightJail::KnightIdAt(int32_t draw) const {
    const std::pair<int32_t, float> weights[]{
        {10001, spawnPercent_10001}, {10002, spawnPercent_10002}, {10003, spawnPercent_10003},
        {10004, spawnPercent_10004}, {10005, spawnPercent_10005}, {20001, spawnPercent_20001},
        {20002, spawnPercent_20002}, {20003, spawnPercent_20003}, {20004, spawnPercent_20004},
        {20005, spawnPercent_20005}, {20011, spawnPercent_20011}, {20012, spawnPercent_20012},
        {20013, spawnPercent_20013}, {20014, spawnPercent_20014}, {20015, spawnPercent_20015},
        {20021, spawnPercent_20021}, {20022, spawnPercent_20022}, {20023, spawnPercent_20023},
        {20024, spawnPercent_20024}, {20025, spawnPercent_20025}, {20031, spawnPercent_20031},
        {20032, spawnPercent_20032}};
    int32_t total = 0;
    // Each weight takes the next stretch of the range. With 12.5 and 30 for the first two, draws 0
    // to 1249 give 10001 and 1250 to 4249 give 10002. A weight of zero is never chosen.
    for (const auto& [id, percent] : weights) {
        total += ToInt(percent * kDrawsPerPercent);
        if (draw < total)
            return id;
    }
    // Reached when the weights sum to less than 100: with a sum of 80, draws from 8000 up end
    // here. If they sum to more, the last entries lose their share.
    return defaultSpawnKnight;
}

} // namespace kv

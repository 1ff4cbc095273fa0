// Who flies in a volley, in what order, and with which buffs.

#include "battle/Battle.h"
#include "battle/Pooled.h"
#include "battle/knights/QvUnitMyBase.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/anim/Animator.h"
#include "framework/JxObjectPool.h"

namespace kv {
namespace {

using Skill = QvUnitMyBase::SkillType;
using Knights = QvUnitPlayer::Knights;

// Heroes first, then by skill; then the weakest first, or in a challenge the strongest.
std::vector<QvInven::Unit> EntriesInFiringOrder() {
    std::vector<QvInven::Unit> entries;
    for (const auto& [id, entry] : QvInven::Static->GetWeaponList())
        entries.push_back(*entry);

    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    // Tuples compare field by field in ascending order. The special flag is negated because false
    // sorts before true, and a challenge negates the power: 30 and 50 become -30 and -50, so 50
    // comes first. Equal entries keep the inventory's order.
    std::ranges::stable_sort(entries, {}, [&](const QvInven::Unit& entry) {
        const int32_t power = ammo.GetPower(entry.tableID);
        return std::tuple(!entry.special, ammo.GetSkillType(entry.tableID), Battle::IsChallenge() ? -power : power);
    });
    return entries;
}

// One of a skill's two values, summed over the knights that have it, as a fraction.
float SumOfSkill(const Knights& knights, Skill skill, int32_t (QvUnitMyBase::*percent)(Skill) const) {
    // Each knight adds its own share, so three with a value of 5 give 0.15.
    float sum = 0;
    for (const Ref<QvUnitMyBase>& knight : knights) {
        if (knight->HaveSkill(skill))
            sum += float((*knight.*percent)(skill)) * 0.01f;
    }
    return sum;
}

// Takes plain knights from the front of the roster, at least one, and hits with their damage as well as its own.
void Absorb(QvUnitMyBase& fortress, Knights& roster) {
    const auto isPlain = [&](const auto& knight) {
        return !knight->special && !knight->IsBorrowed && knight != &fortress;
    };
    int32_t sum = fortress.GetBaseDamage();
    for (int32_t room = std::max(fortress.GetSkillValue_1(Skill::BUFF_FORTRESS), 1); room > 0; --room) {
        const auto absorbed = std::ranges::find_if(roster, isPlain);
        if (absorbed == roster.end())
            break;
        sum += (*absorbed)->GetBaseDamage();
        Pooled::Return((*absorbed)->node);
        roster.erase(absorbed);
    }
    // A fortress with damage 100 that absorbed two knights of 40 has a sum of 180; a bonus of 25
    // percent makes that 225, before the half is added and the result rounded.
    const float bonus = float(fortress.GetSkillValue_2(Skill::BUFF_FORTRESS)) * 0.01f;
    fortress.SetBaseDamage(RoundToInt(float(sum) * (1 + bonus) + 0.5f));
}

} // namespace

// A friend's hero leads the heroes, and a friend's knight the knights. Neither counts towards a challenge's limit.
void QvUnitPlayer::BuildRoster() {
    const auto& borrowed = QvInven::Static->GetSocialFriend();
    const bool borrowedHero = borrowed && borrowed->item_type == int32_t(ItemType::SPECIAL);
    bool friendKnightPending = borrowed && !borrowedHero;
    if (borrowedHero)
        Enlist(AddFriendUnit(borrowed->portrait, borrowed->portrait, borrowed->level, true));

    // The room is shared by all entries: with a limit of 20, entries of 15 and 10 load 15 and then
    // 5. Outside a challenge qty alone decides.
    int32_t room = Battle::IsChallenge() ? QvGameMaster::Static->quickModeMaxKnight : INT32_MAX;
    for (const QvInven::Unit& entry : EntriesInFiringOrder()) {
        // The friend's knight joins at the first entry that is not special. This comes ahead of
        // the exclude test, so an entry that is itself skipped still brings the knight in, and the
        // exchange makes it happen once.
        if (!entry.special && std::exchange(friendKnightPending, false)) {
            const int32_t knightId = QvData::Static->GetWeapon().GetAmmoID(borrowed->portrait);
            Enlist(AddFriendUnit(knightId, borrowed->portrait, borrowed->level, false));
        }
        if (entry.exclude || !entry.condition())
            continue;
        for (int32_t loaded = 0; loaded < entry.qty && room > 0; ++loaded, --room)
            Enlist(AddUnitFromTable(entry.ammo, entry.tableID, entry.special));
    }
}

// A null knight is dropped, so a failed take from the pool shortens the volley instead of stopping
// it.
void QvUnitPlayer::Enlist(Ref<QvUnitMyBase> knight) {
    if (knight)
        listUnitAll.push_back(knight);
}

Ref<QvUnitMyBase> QvUnitPlayer::AddUnitFromTable(int32_t ammoId, int32_t weaponId, bool special) {
    return TakeKnight(ammoId, weaponId, QvInven::Static->GetWeaponLevel(ammoId), special);
}

Ref<QvUnitMyBase> QvUnitPlayer::AddFriendUnit(int32_t ammoId, int32_t weaponId, int32_t level, bool special) {
    const Ref<QvUnitMyBase> knight = TakeKnight(ammoId, weaponId, level, special);
    if (!knight)
        return nullptr;
    knight->IsBorrowed = true;
    if (!m_objHeadCanvas)
        m_objHeadCanvas = JxObjectPool::Static->Take("Canvas_FriendsKnightHead");
    if (m_objHeadCanvas) {
        m_objHeadCanvas->SetParent(knight->node, Keep::Local);
        m_objHeadCanvas->SetLocalPosition(kUp);
        m_objHeadCanvas->Show();
    }
    return knight;
}

// Gives null when the pool has no knight. Unlisting the knight matters when it lands: one freed
// from a jail but still found in listUnitFired would be taken for a volley knight and not be
// granted.
Ref<QvUnitMyBase> QvUnitPlayer::TakeKnight(int32_t ammoId, int32_t weaponId, int32_t level, bool special) {
    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    const Ref<QvUnitMyBase> knight = JxObjectPool::Static->Take<QvUnitMyBase>(ammo.GetPrefab(ammoId));
    if (!knight)
        return nullptr;
    // While the cannons finish a turn, the pool may hand out a knight that is still listed in its volley.
    for (Knights* list : {&listUnitAll, &listUnitFired, &listUnitClone})
        std::erase(*list, knight);
    // A pooled knight may still carry these flags from its last flight, so both are written each
    // time; AddFriendUnit sets IsBorrowed afterwards.
    knight->IsBorrowed = false;
    knight->special = special;
    knight->InitUnit(ammoId, weaponId, ammo.GetPower(ammoId, level), ammo.GetColorID(ammoId));
    return knight;
}

void QvUnitPlayer::ApplyBuffFortress() {
    // The loop runs over a copy because Absorb erases from listUnitAll.
    for (const Ref<QvUnitMyBase>& knight : Knights(listUnitAll)) {
        if (knight->HaveSkill(Skill::BUFF_FORTRESS))
            Absorb(*knight, listUnitAll);
    }
}

void QvUnitPlayer::ApplyBuffSpeedup() {
    // Both sums outlast this call: FireRoster shortens its interval by the first, and the second
    // is passed to Fire, for clones too. A first sum of 0.2 runs the animator 1.2 times as fast
    // until ATTACK_STATE sets it back to 1.
    fireSpeedupSum = SumOfSkill(listUnitAll, Skill::BUFF_SPEED, &QvUnitMyBase::GetSkillValue_1);
    moveSpeedupSum = SumOfSkill(listUnitAll, Skill::BUFF_SPEED, &QvUnitMyBase::GetSkillValue_2);
    if (fireSpeedupSum > 0)
        animControl->speed *= 1 + fireSpeedupSum;
}

void QvUnitPlayer::ApplyBuffCritical() {
    const float addedChance = SumOfSkill(listUnitAll, Skill::BUFF_CRITICAL, &QvUnitMyBase::GetSkillValue_1);
    const float addedDamage = SumOfSkill(listUnitAll, Skill::BUFF_CRITICAL_DAMAGE, &QvUnitMyBase::GetSkillValue_1);
    for (const Ref<QvUnitMyBase>& knight : listUnitAll) {
        // Special knights add to the sums but gain from them only with BUFF_FORTRESS. Both fields
        // are written for unbuffed knights too, which replaces values from an earlier flight. Two
        // knights with 10 percent each give a damage factor of 1.2.
        const bool isBuffed = !knight->IsSpecialKnight() || knight->HaveSkill(Skill::BUFF_FORTRESS);
        knight->buffCriticalChance = QvConfig::Static->criticalDamageBasePercent + (isBuffed ? addedChance : 0);
        knight->buffCriticalDamage = 1 + (isBuffed ? addedDamage : 0);
    }
}

} // namespace kv

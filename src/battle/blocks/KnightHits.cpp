// What a knight's touch does to a block: a shield's reaction, or damage with criticals and the knight's skills.

#include "battle/Battle.h"
#include "battle/Dice.h"
#include "battle/Pooled.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/knights/QvUnitMyBase.h"
#include "data/QvConfig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/sound/SoundIds.h"

namespace kv {
namespace {

using Skill = QvUnitMyBase::SkillType;

constexpr float kHitDigitSeconds = 0.15f;
constexpr float kTransferDigitSeconds = 1;
constexpr float kTransferHopSeconds = 0.1f;
constexpr float kTransferHopHeight = 10;

// Accepts null, and a node that has gone inactive no longer counts even if its state still reads
// FIRE.
bool IsInFlight(Ref<QvUnitMyBase> knight) {
    return knight && knight->GetState() == QvUnitMyBase::State::FIRE && knight->node->IsActive();
}

bool RollSkill(const QvUnitMyBase& knight, Skill skill) {
    // The skill is tested first, so no chance is rolled for a knight that lacks it.
    return knight.HaveSkill(skill) && Dice::Chance(knight.GetSkillValue_1(skill));
}

// The critical of plain knights and fortresses, whose odds come from the volley's buffs.
bool RollBuffCritical(const QvUnitMyBase& knight, int32_t& damage) {
    const QvConfig& config = *QvConfig::Static;
    const int32_t percent = Random::Range(config.criticalDamagePercentMin, config.criticalDamagePercentMax);
    if (!Dice::Chance(RoundToInt(knight.buffCriticalChance * 100)))
        return false;
    // The product is widened to 64 bits, so a large damage cannot overflow before it is scaled.
    // With percent 150, damage 40 and a buff of 1.2, 6000 becomes 60 and then 72. A failed roll
    // leaves the damage as it was.
    damage = RoundToInt(knight.buffCriticalDamage * (float(int64_t(percent) * damage) * 0.01f));
    PlaySoundFx(SOUND_FX::CRITICAL);
    return true;
}

// One cell onward, along the axis on which `away` is longer. Rows count towards the rampart.
QvEnemyForce::PointINT DominantStep(const Vec3& away) {
    // A tie goes to the rows. For an offset of x 3 and z -8 the step is {0, 1}, one row nearer the
    // rampart.
    if (std::abs(away.x) > std::abs(away.z))
        return {away.x > 0 ? 1 : -1, 0};
    return {0, away.z > 0 ? -1 : 1};
}

} // namespace

void QvUnitBlock::OnContactBegin(const Contact& contact) {
    // Stored before the knight test, so DEAD_CAMERA_STATE reports the last thing touched, whether
    // or not it was a knight.
    recentCollideObject = contact.other;
    const Ref<QvUnitMyBase> knight = contact.other->Get<QvUnitMyBase>();
    if (!knight)
        return;
    // A shielded touch deals no damage, runs no skill and leaves impactVector as it was.
    if (CheckHitShield(contact.point)) {
        ReactToShieldHit(knight);
    } else {
        impactVector = Normalized(contact.relativeVelocity);
        TakeKnightHit(knight);
    }
}

bool QvUnitBlock::CheckHitShield(const Vec3& inPoint) const {
    // The point is compared in the block's own space, so the shields turn with the block. One
    // listed side is enough, and an empty list blocks nothing.
    return std::ranges::any_of(listShield, [&](ShieldDirection side) {
        const Vec3 local = node->ToLocal(inPoint);
        switch (side) {
        case ShieldDirection::FRONT: return local.z < -checkShieldSizeZ;
        case ShieldDirection::BACK: return local.z > checkShieldSizeZ;
        case ShieldDirection::RIGHT: return local.x > checkShieldSizeX;
        case ShieldDirection::LEFT: return local.x < -checkShieldSizeX;
        }
        return false;
    });
}

void QvUnitBlock::ReactToShieldHit(Ref<QvUnitMyBase> knight) {
    // This throttle is static and so shared by all blocks: a hit on one shield can mute the
    // reaction of another. The muted hit still deals no damage.
    if (!prevBlockTime.Passes(constBlockSkipTime))
        return;
    animatorControl->SetTrigger("block");
    PlaySoundFx(SOUND_FX::BLOCK);
    DamageBlock(knight, "BLOCK", knight->node->Position() + Pooled::kMarkOffset);
}

void QvUnitBlock::DamageBlock(Ref<QvUnitMyBase> /*unitBase*/, const std::string& popup, const Vec3& inPosition) {
    Pooled::ShowMark(popup, inPosition + Dice::InSphere(1));
}

// The skills come before the damage, so that a hit which kills overrides its own stun.
void QvUnitBlock::TakeKnightHit(Ref<QvUnitMyBase> knight) {
    int32_t damage = knight->GetBaseDamage();
    bool isSkillCritical = false;
    if (knight->HaveSkill(Skill::CRITICAL)) {
        const int32_t chance = knight->GetSkillValue_1(Skill::CRITICAL);
        Log::Debug("Percent Critical - + {}", chance);
        isSkillCritical = DamageCritical(chance, knight->GetSkillValue_2(Skill::CRITICAL), damage, knight, "CRITICAL",
                                         knight->node->Position() + Pooled::kMarkOffset);
        if (isSkillCritical)
            PlaySoundFx(SOUND_FX::CRITICAL);
    }

    // Read once before the skills run, so both uses below judge the knight as it was at the touch.
    const bool inFlight = IsInFlight(knight);
    if (inFlight)
        ApplyFlightSkills(knight);
    // Plain knights roll the buff critical on each hit; special ones do so only in flight and with
    // BUFF_FORTRESS.
    const bool hasBuffs = !knight->IsSpecialKnight() || (inFlight && knight->HaveSkill(Skill::BUFF_FORTRESS));
    const bool isBuffCritical = hasBuffs && RollBuffCritical(*knight, damage);

    Damage(damage, DamagedBy::NORMAL);
    if (!isSkillCritical) // Its pop-up shows the number already.
        ShowDigit(damage, kHitDigitSeconds, isBuffCritical);
}

bool QvUnitBlock::DamageCritical(int32_t percent, int32_t criticalDamage, int32_t& total,
                                 Ref<QvUnitMyBase> /*unitBase*/, const std::string& popup, const Vec3& inPosition) {
    if (!Dice::Chance(percent))
        return false;
    // The total is replaced, not multiplied, and a failed roll above leaves it alone. It is set
    // before the pop-up is sought, so the critical counts even when the pool gives none.
    total = criticalDamage;
    const Ref<Node> shown = Pooled::ShowMark(popup, inPosition);
    if (const Ref<Text> number = shown ? shown->GetInChildren<Text>() : nullptr)
        number->SetText(std::to_string(total));
    return true;
}

void QvUnitBlock::ApplyFlightSkills(Ref<QvUnitMyBase> knight) {
    if (knight->HaveSkill(Skill::CLONE))
        JxEventListener::Broadcast("EVENT_CLONE_KNIGHT", knight);
    if (knight->HaveSkill(Skill::JUMP_OVER))
        knight->TryJumpOver(this);
    // A boss is ruled out before the roll. For the others the stun is only requested here, which
    // lets a killing Damage call put DEAD in its place.
    if (typeMob != Type::BOSS && RollSkill(*knight, Skill::STUN))
        SetNextState(State::STUN);
    if (RollSkill(*knight, Skill::TRANSFER))
        RestartRoutine(&QvUnitBlock::CoroutineDamageTransfer, knight);
}

// Passes a dwindling share of the knight's damage on through the blocks behind this one, up to the first gap.
Routine QvUnitBlock::CoroutineDamageTransfer(Ref<QvUnitMyBase> unitBase) {
    const auto [propagateDirectionX, propagateDirectionZ] = DominantStep(node->Position() - unitBase->node->Position());
    const float decreasePercent = float(unitBase->GetSkillValue_2(Skill::TRANSFER)) * 0.01f;
    int32_t currentDamage = unitBase->GetBaseDamage();
    int32_t tileXCurrnt = tileX;
    int32_t tileZCurrnt = tileZ;

    // This block only hops, since its own damage comes from TakeKnightHit; each later one is hurt
    // and then hops. With a base of 100 and 50 percent they take 50, 25, 13, 7, 4, 2, 1 and 1
    // again. Rounding up keeps a positive share from reaching zero, so the chain then ends at a
    // gap or when the knight's flight does.
    for (Ref<QvUnitBlock> reached = this;;) {
        reached->JumpStun(kTransferHopHeight);
        co_await Seconds(kTransferHopSeconds);
        // The knight may land or go back to the pool during the wait, so it is tested again at
        // each hop.
        if (!IsInFlight(unitBase))
            co_return;

        tileXCurrnt += propagateDirectionX;
        tileZCurrnt += propagateDirectionZ;
        reached = Battle::Grid()->GetMonster(tileXCurrnt, tileZCurrnt);
        currentDamage = CeilToInt(decreasePercent * float(currentDamage));
        if (!reached || currentDamage <= 0)
            co_return;
        reached->DamageAndDisplay(currentDamage, DamagedBy::NORMAL, kTransferDigitSeconds);
    }
}

} // namespace kv

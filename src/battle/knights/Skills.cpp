// A knight's skills, and the one that it carries out itself: the jump over a block.

#include "battle/Battle.h"
#include "battle/Dice.h"
#include "battle/Pooled.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/knights/QvUnitMyBase.h"
#include "data/QvData.h"
#include "data/QvInven.h"

namespace kv {
namespace {

constexpr Vec3 kJumpEffectOffset{0, 2, 0};
constexpr float kJumpEffectSeconds = 0.5f;
constexpr float kTakeOffSeconds = 0.2f;
constexpr float kLandingSeconds = 0.25f;

} // namespace

void QvUnitMyBase::RefreshSkillValue() {
    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    const int32_t level = QvInven::Static->GetWeaponLevel(tableId);
    const SkillData slots[]{
        {SkillType(ammo.GetSkillType(tableId)), ammo.GetSkillValue1(tableId, level),
         ammo.GetSkillValue2(tableId, level)},
        {SkillType(ammo.GetSkillType_2(tableId)), ammo.GetSkillValue1_2(tableId, level),
         ammo.GetSkillValue2_2(tableId, level)},
    };
    dicSkill.clear();
    for (const SkillData& skill : slots) {
        if (skill.skillType > SkillType::NONE)
            dicSkill.try_emplace(skill.skillType, skill);
    }
}

int32_t QvUnitMyBase::GetSkillValue_1(SkillType type) const {
    return HaveSkill(type) ? dicSkill.at(type).value1 : INT32_MAX;
}

int32_t QvUnitMyBase::GetSkillValue_2(SkillType type) const {
    return HaveSkill(type) ? dicSkill.at(type).value2 : INT32_MAX;
}

// A draw equal to the chance jumps too.
void QvUnitMyBase::TryJumpOver(Ref<QvUnitBlock> targetBlock) {
    if (Dice::Below(100) > GetSkillValue_1(SkillType::JUMP_OVER) || !Battle::Grid())
        return;
    const Vec3 landing = Battle::Grid()->FindJumpOverPosition(node->Position(), targetBlock, isForwardJumpOver);
    if (!IsZero(landing))
        StartRoutine(&QvUnitMyBase::CoroutineJumpOver, landing);
}

// The sleep undoes the bounce: FIRE then takes up the motion that the knight had before it.
Routine QvUnitMyBase::CoroutineJumpOver(Vec3 landing) {
    rigidBodyCache->Sleep();
    QvFxControl::PlayOnce("CFXM_JumpOver", node->Position() + kJumpEffectOffset, kJumpEffectSeconds);
    co_await Seconds(kTakeOffSeconds);

    node->SetPosition(landing);
    QvFxControl::PlayOnce("CFXM_JumpOver", landing + kJumpEffectOffset, kJumpEffectSeconds);
    co_await Seconds(kLandingSeconds);

    Pooled::ShowMark("TELEPORT", landing + kJumpEffectOffset);
    rigidBodyCache->WakeUp();
}

// Late in its flight a knight jumps towards home, so that it does get back.
Routine QvUnitMyBase::CoroutineJumpoverTimeCheck() {
    for (float clock = 0; clock < float(GetSkillValue_2(SkillType::JUMP_OVER)); clock += Time::Delta())
        co_await NextFrame();
    isForwardJumpOver = false;
}

} // namespace kv

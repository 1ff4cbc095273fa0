/*
 * Reads one of a hero's two skills from the data tables. The flag second picks the column, so
 * callers treat both skills alike; Kind decides whether the skill exists, and Icon and ShowIn
 * depend on that.
 */
#include "shop/heroes/HeroSkill.h"

#include "data/QvData.h"
#include "engine/ui/Text.h"
#include "framework/JxObjectPool.h"

namespace kv {

// A value of 0 or less means that the hero has no such skill.
int HeroSkill::Kind() const {
    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    return second ? ammo.GetSkillType_2(heroId) : ammo.GetSkillType(heroId);
}

int HeroSkill::TextId() const {
    const QvCSVParserSpecial& heroes = QvData::Static->GetSpecial();
    return second ? heroes.GetSkillDesc2(heroId) : heroes.GetSkillDesc(heroId);
}

Sprite HeroSkill::Icon() const {
    // The kind is padded to two digits: 7 gives skill_07. A missing skill gives an empty sprite.
    return Exists() ? JxObjectPool::Static->TakeSprite(Format("skill_{0:00}", Kind())) : Sprite();
}

std::string HeroSkill::Describe(int level) const {
    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    // Both values depend on the level; the text they are put into does not.
    const int first = second ? ammo.GetSkillValue1_2(heroId, level) : ammo.GetSkillValue1(heroId, level);
    const int other = second ? ammo.GetSkillValue2_2(heroId, level) : ammo.GetSkillValue2(heroId, level);
    return QvData::Static->GetString(TextId(), first, other);
}

std::string HeroSkill::DescribeWithGains(int level) const {
    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    if (second) {
        return QvData::Static->GetString(TextId(), ammo.GetStringWithSkillValue1_2(heroId, level),
                                         ammo.GetStringWithSkillValue2_2(heroId, level));
    }
    return QvData::Static->GetString(TextId(), ammo.GetStringWithSkillValue1(heroId, level),
                                     ammo.GetStringWithSkillValue2(heroId, level));
}

void HeroSkill::ShowIn(Ref<Text> text, int level) const {
    text->SetEnabled(Exists());
    if (Exists())
        text->SetText(Describe(level));
}

} // namespace kv

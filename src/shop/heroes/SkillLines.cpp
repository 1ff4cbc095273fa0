/*
 * Fits a screen's skill frames and icons to one hero, hiding the frame of a skill that does not
 * exist.
 */
#include "shop/heroes/SkillLines.h"

#include "engine/ui/Image.h"
#include "shop/heroes/HeroSkill.h"

namespace kv {

COMPONENT(SkillLines, FIELD(skillLines), FIELD(skillIcons))

void SkillLines::ShowBelow(Ref<Node> screen, int heroId) {
    // Used without a test, so the screen must contain a SkillLines.
    const Ref<SkillLines> self = screen->GetInChildren<SkillLines>(Search::All);
    const std::array skills{HeroSkill::First(heroId), HeroSkill::Second(heroId)};
    for (size_t i = 0; i < skills.size(); ++i) {
        self->skillLines[i]->SetActive(skills[i].Exists());
        self->skillIcons[i]->sprite = skills[i].Icon();
    }
}

} // namespace kv

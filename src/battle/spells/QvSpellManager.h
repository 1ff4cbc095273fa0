#pragma once

#include "battle/spells/QvSpell.h"

namespace kv {

// Casts the spells that are on its node. A cast announces itself at once; its show starts on "EVENT_SPELL_EFFECT", and
// "EVENT_SPELL_END" closes it.
class QvSpellManager : public Component {
    DECLARE_COMPONENT(QvSpellManager, Component);

public:
    void Spell_Thunder() { CastWithCutIn(QvSpellType::METHO); }
    void Spell_SpearTrap() { CastWithCutIn(QvSpellType::SPEAR_TRAP); }
    void Spell_Heal();
    void Spell_Fireball(int32_t startTileX);

    bool CanSpell(QvSpellType type) const;
    bool OnSpell() const { return onSpell; }

    void EVENT_SPELL_EFFECT(QvSpellType type);
    void EVENT_SPELL_END(QvSpellType /*type*/) { onSpell = false; }

private:
    void OnCreate() override;
    void CastWithCutIn(QvSpellType type);
    Ref<QvSpell> Find(QvSpellType type) const;

    bool onSpell = false;
    std::map<QvSpellType, Ref<QvSpell>> dicSpell;
};

} // namespace kv

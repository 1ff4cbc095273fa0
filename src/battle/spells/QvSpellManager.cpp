/*
 * Looks up the node's spells by type and tracks whether a cast is open in onSpell. The cast
 * methods do not check CanSpell themselves, so callers have to ask it first. The fireball stands
 * apart: it starts its show directly, with no events, and leaves onSpell alone.
 */
#include "battle/spells/QvSpellManager.h"

#include "battle/spells/PrincessSpells.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT(QvSpellManager, METHOD(EVENT_SPELL_EFFECT), METHOD(EVENT_SPELL_END), PROBE(onSpell, self.onSpell))

void QvSpellManager::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_SPELL_EFFECT", "EVENT_SPELL_END"});
    for (const Ref<QvSpell>& spell : node->GetAll<QvSpell>()) {
        // The first spell of a type is kept; a second one is logged and can never be cast from
        // here.
        if (!dicSpell.try_emplace(spell->typeSpell, spell).second)
            Log::Error("{} has two spells of the type {}", node->Path(), EnumName(spell->typeSpell));
    }
}

Ref<QvSpell> QvSpellManager::Find(QvSpellType type) const {
    const auto found = dicSpell.find(type);
    return found != dicSpell.end() ? found->second : nullptr;
}

// A show may outlast its cast.
bool QvSpellManager::CanSpell(QvSpellType type) const {
    const Ref<QvSpell> spell = Find(type);
    // onSpell covers the cast and onActive the show, and both must be over.
    return !onSpell && spell && !spell->onActive;
}

void QvSpellManager::CastWithCutIn(QvSpellType type) {
    JxEventListener::Broadcast("EVENT_SPELL_START", type);
    JxEventListener::Broadcast("EVENT_UI_PRINCESS_SPELL", type);
    onSpell = true;
}

void QvSpellManager::Spell_Heal() {
    // A heal sends no "EVENT_UI_PRINCESS_SPELL", so it asks for its own effect at once.
    JxEventListener::Broadcast("EVENT_SPELL_EFFECT", QvSpellType::HEAL);
    JxEventListener::Broadcast("EVENT_SPELL_START", QvSpellType::HEAL);
    onSpell = true;
}

void QvSpellManager::Spell_Fireball(int32_t startTileX) {
    if (const Ref<QvSpellFireball> fireball = Find(QvSpellType::FIREBALL).As<QvSpellFireball>())
        fireball->StartSpell(startTileX);
}

void QvSpellManager::EVENT_SPELL_EFFECT(QvSpellType type) {
    if (const Ref<QvSpell> spell = Find(type))
        spell->StartSpell();
}

} // namespace kv

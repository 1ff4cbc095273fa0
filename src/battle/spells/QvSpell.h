#pragma once

#include "framework/JxState.h"

namespace kv {

enum class QvSpellType { METHO, SPEAR_TRAP, HEAL, FIREBALL, END };
enum class QvSpellState { READY, ACTIVE, END, DEACTIVE };

// One of the princess's spells, on the enemy grid's node. Each kind supplies its show as ACTIVE_STATE.
class QvSpell : public JxState<QvSpellState> {
    DECLARE_COMPONENT(QvSpell, JxState<QvSpellState>);

public:
    using Type = QvSpellType;
    using State = QvSpellState;

    // Ignored while the show is running.
    void StartSpell();
    void Cancel() { SetNextState(State::DEACTIVE); }

    Type typeSpell = Type::METHO;
    bool onActive = false;

protected:
    // Lets the show's effects stay for `duration`, then requests END.
    Routine Linger();

    float duration = 2;

private:
    Routine READY_STATE();
    Routine END_STATE();
    Routine DEACTIVE_STATE();
};

} // namespace kv

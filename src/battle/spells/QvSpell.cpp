/*
 * Takes a spell through READY, ACTIVE, END and DEACTIVE, where onActive is cleared so that
 * StartSpell accepts the next cast.
 */
#include "battle/spells/QvSpell.h"

namespace kv {

COMPONENT(QvSpell, FIELD(typeSpell), FIELD(duration), ROUTINE(READY_STATE), ROUTINE(END_STATE), ROUTINE(DEACTIVE_STATE),
          PROBE(onActive, self.onActive))

void QvSpell::StartSpell() {
    if (onActive)
        return;
    StopAllRoutines();
    Goto(State::READY);
}

Routine QvSpell::READY_STATE() {
    Goto(State::ACTIVE);
    co_return;
}

Routine QvSpell::Linger() {
    // Cancel changes m_State and so ends the wait early; the caller must follow with NextState.
    for (float elapsed = 0; m_State == State::ACTIVE; elapsed += Time::Delta()) {
        if (elapsed > duration)
            SetNextState(State::END);
        else
            co_await NextFrame();
    }
}

Routine QvSpell::END_STATE() {
    Goto(State::DEACTIVE);
    co_return;
}

Routine QvSpell::DEACTIVE_STATE() {
    onActive = false;
    co_return;
}

} // namespace kv

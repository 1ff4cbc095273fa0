#pragma once

#include "engine/Engine.h"

namespace kv {

// A state machine whose state X runs the routine "X_STATE" of the class table. A state routine waits while the state
// is its own, then calls NextState; everybody else only requests a change, with SetNextState. A hard switch from
// outside stops the component's routines and calls Goto.
template <class StateEnum>
class JxState : public Component {
public:
    static const ClassInfo& StaticClass() {
        static const ClassInfo info = [] {
            using Self = JxState;
            ClassInfo table("JxState", &Component::StaticClass());
            PROBE(state, self.m_State);
            return table;
        }();
        return info;
    }

    StateEnum GetState() const { return m_State; }

    void SetNextState(StateEnum next) { m_PrevState = std::exchange(m_State, next); }

    // A state without a routine starts nothing.
    void NextState() { StartRoutineNamed(RoutineName()); }

    void Goto(StateEnum next) {
        SetNextState(next);
        NextState();
    }

    void InitState(StateEnum first) { Goto(first); }
    void StopState() { StopRoutineNamed(RoutineName()); }
    StateEnum& state() { return m_State; }
    StateEnum prevsate() const { return m_PrevState; }

protected:
    // The usual end of a state routine: waits while the state is `own`, then starts the next one.
    Routine HoldState(StateEnum own) {
        while (m_State == own)
            co_await NextFrame();
        NextState();
    }

    StateEnum m_State{};
    StateEnum m_PrevState{};

private:
    std::string RoutineName() const { return EnumName(m_State) + "_STATE"; }
};

} // namespace kv

#pragma once

#include "framework/JxState.h"

namespace kv {

class Animator;
class RigidBody;

// What every unit has, whatever its states are.
class UnitBody {
public:
    // Sets the health together with its full value.
    void InitHealth(int32_t value) { health = healthBackup = value; }
    int32_t GetHealth() const { return health; }

    // The unit's place on the screen, in design pixels. Setting it keeps the unit's world z.
    void SetPosition(Vec2 screenPoint);
    void SetPosition(float screenX, float screenY) { SetPosition({screenX, screenY}); }
    Vec2 GetPosition() const;
    float GetPositionX() const { return GetPosition().x; }
    float GetPositionY() const { return GetPosition().y; }

protected:
    void CacheParts(Ref<Node> own);

    int32_t health = 0;
    Ref<Node> transformCache;
    Ref<RigidBody> rigidBodyCache;
    Ref<Animator> animatorCache;
    int32_t healthBackup = 0;
};

// The base of everything that moves or fights on the field.
template <class StateEnum>
class QvUnit : public JxState<StateEnum>, public UnitBody {
public:
    static const ClassInfo& StaticClass() {
        static const ClassInfo info = [] {
            using Self = QvUnit;
            ClassInfo table("QvUnit", &JxState<StateEnum>::StaticClass());
            FIELD(health);
            return table;
        }();
        return info;
    }

    void OnCreate() override { CacheParts(this->node); }

    void OnEnable() override {
        this->StopAllRoutines();
        health = healthBackup;
    }

protected:
    // A hard switch: whatever the unit was doing ends here.
    void RestartIn(StateEnum first) {
        this->StopAllRoutines();
        this->Goto(first);
    }
};

} // namespace kv

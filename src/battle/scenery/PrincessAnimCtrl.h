#pragma once

#include "engine/Engine.h"

namespace kv {

class Animator;
class Light;

// Turns the princess to the player or to the field. A lamp shines on her while she faces the player.
// She flinches when she is hurt, and ducks behind her tower's battlements for the ending.
class PrincessAnimCtrl : public Component {
    DECLARE_COMPONENT(PrincessAnimCtrl, Component);

public:
    void EVENT_PRINCESS_ANIMATION(const std::string& strAnim);
    void EVENT_PRINCESS_DAMAGE();
    void EVENT_UI_PRINCESS_ENDING();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine FadeLight();

    Ref<Animator> animControl;
    Ref<Node> m_objLight;
    Ref<Light> m_light;
};

// Marks the rampart.
class QvRampartShake : public Component {
    DECLARE_COMPONENT(QvRampartShake, Component);
};

} // namespace kv

#pragma once

#include "engine/Engine.h"

namespace kv {

class Animator;

// The HUD's knight, who runs while a volley is out.
class QvUIAnimationKnight : public Component {
    DECLARE_COMPONENT(QvUIAnimationKnight, Component);

public:
    void EVENT_UI_KNIGHT_ANIMATION(const std::string& trigger);

private:
    void OnCreate() override;

    Ref<Animator> animControl;
};

} // namespace kv

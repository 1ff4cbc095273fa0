#pragma once

#include "engine/Engine.h"

namespace kv {

// Receives the events of a block's clips. On "attack" it throws the block's shot at the launcher.
class QvAnimationEvent : public Component {
    DECLARE_COMPONENT(QvAnimationEvent, Component);

public:
    void AnimationEvent(const std::string& evname);
    void ThrowAttackPlayer();
};

} // namespace kv

#pragma once

#include "engine/Engine.h"

namespace kv {

// Orbits its node around a target as a finger drags on the right half of the screen. No battle uses it.
class TouchOrbit : public Component {
    DECLARE_COMPONENT(TouchOrbit, Component);

    void OnStart() override;
    void OnLateFrame() override;

    Ref<Node> target;
    float distance = 8;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float turn = 0;
    float elevation = 0;
};

} // namespace kv

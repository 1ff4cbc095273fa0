#pragma once

#include "engine/Engine.h"

namespace kv {

class Camera;

// Keeps its node turned the same way as the main camera.
class Billboard : public Component {
    DECLARE_COMPONENT(Billboard, Component);

    void OnFrame() override;

    Ref<Camera> m_Camera;
};

// Keeps its node looking at a target.
class LookAtCamera : public Component {
    DECLARE_COMPONENT(LookAtCamera, Component);

    void OnFrame() override;

    Ref<Node> target;
    Vec3 offset = kUp;
};

} // namespace kv

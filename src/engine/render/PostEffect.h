#pragma once

#include "engine/render/DrawSource.h"
#include "engine/scene/Component.h"

namespace kv {

// While it is enabled, the picture of the camera on its node darkens towards the corners.
class PostEffect : public Component, DrawSource {
    DECLARE_COMPONENT(PostEffect, Component);

public:
    Color shade{0.1f, 0.05f, 0.2f, 0.35f};

private:
    void Submit(DrawQueue& queue) override;

    DrawList list;
};

} // namespace kv

#pragma once

#include "engine/render/DrawSource.h"
#include "engine/scene/Component.h"

namespace kv {

// A ribbon through points of its node's space, turned to the main camera. Drawn while it is enabled.
class Line : public Component, DrawSource {
    DECLARE_COMPONENT(Line, Component);

public:
    std::vector<Vec3> points;
    float width = 0.2f;
    Color color;

private:
    void Submit(DrawQueue& queue) override;

    DrawList list;
};

} // namespace kv

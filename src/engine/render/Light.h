#pragma once

#include "engine/scene/Component.h"

namespace kv {

struct View;

// Without a range it is the sun, which colours everything and casts the shadows. With one it is a lamp that brightens
// the models near its node. A scene without a sun has a white one.
class Light : public Component {
    DECLARE_COMPONENT(Light, Component);

public:
    Light();

    void ShineOn(View& view) const;

    Color color;
    float intensity = 1;
    float range = 0;
    Vec3 direction; // in which the shadows fall
    bool shadows = true;
};

} // namespace kv

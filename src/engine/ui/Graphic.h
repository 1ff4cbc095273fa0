#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace kv {

class Painter;

// Whatever draws into its node's rectangle. Disabling the component hides it.
class Graphic : public Component {
    DECLARE_COMPONENT(Graphic, Component);

public:
    virtual void Paint(Painter& painter, const Area& area) = 0;
    void OnDisable() override;

    Color color;
    bool blocks = false; // swallows the presses that land on it, however faint it is
};

} // namespace kv

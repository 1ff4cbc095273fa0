#pragma once

#include "engine/Engine.h"

namespace kv {

// Keeps its node's picture out of sight while any of the others is shown, where the two would speak over the same
// place. Its node stays shown, so whatever shows and hides it goes on as before, and it comes back when they go.
// The node needs a CanvasGroup.
class GivesWay : public Component {
    DECLARE_COMPONENT(GivesWay, Component);

    void OnEnable() override { Look(); }
    void OnFrame() override { Look(); }

    std::vector<Ref<Node>> to;

private:
    void Look();
};

} // namespace kv

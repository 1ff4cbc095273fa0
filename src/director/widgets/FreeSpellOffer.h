#pragma once

#include "engine/Engine.h"

namespace kv {

// Shows the button that trades an ad for a meteor, while the zombies are at the wall and both are to be had.
class FreeSpellOffer : public Component {
    DECLARE_COMPONENT(FreeSpellOffer, Component);

    void OnFrame() override;

    Ref<Node> offer;
};

} // namespace kv

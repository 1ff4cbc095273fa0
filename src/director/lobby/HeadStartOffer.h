#pragma once

#include "engine/Engine.h"

namespace kv {

// Whenever the lobby is shown, shows its head-start button to a player who has waves to skip. For anyone else the
// play dialog would begin at the first wave without asking, and so take the saved wave back there.
class HeadStartOffer : public Component {
    DECLARE_COMPONENT(HeadStartOffer, Component);

    void OnEnable() override;

    Ref<Node> headStartButton;
};

} // namespace kv

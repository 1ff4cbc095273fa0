#pragma once

#include "engine/Engine.h"

namespace kv {

// Whenever the lobby is shown, shows its challenge button to a princess of a high enough level.
class ChallengeBtnCtrl : public Component {
    DECLARE_COMPONENT(ChallengeBtnCtrl, Component);

    void OnEnable() override;

    Ref<Node> m_btnChallenge;
};

} // namespace kv

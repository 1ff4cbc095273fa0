#pragma once

#include "engine/Engine.h"

namespace kv {

// Raises the level of a cannon.
class Popup_CannonUpgrade : public Component {
    DECLARE_COMPONENT(Popup_CannonUpgrade, Component);

public:
    void RefreshUI(bool upgraded);
};

} // namespace kv

#pragma once

#include "engine/Engine.h"

namespace kv {

// The screen on which the player chooses between the cloud's progress and the device's.
class Popup_SelectData : public Component {
    DECLARE_COMPONENT(Popup_SelectData, Component);
};

} // namespace kv

#pragma once

#include "engine/Engine.h"

namespace kv {

// Gives its node back to the pool a fixed time after it appears.
class QvDelayedReturn : public Component {
    DECLARE_COMPONENT(QvDelayedReturn, Component);

private:
    void OnEnable() override;
    Routine ReturnLater();

    float delay = 1.5f;
};

} // namespace kv

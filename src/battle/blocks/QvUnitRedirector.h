#pragma once

#include "battle/blocks/QvUnitBlock.h"

namespace kv {

// A block that sends every knight that enters it the way it faces. It cannot die, and falls away at the rampart.
class QvUnitRedirector : public QvUnitBlock {
    DECLARE_COMPONENT(QvUnitRedirector, QvUnitBlock);

    static constexpr float constCollideSkipTime = 0.1f;

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerBegin(const Contact& contact) override;
    Routine CRASH_WALL_STATE();

    Quat localRotation = kNoRotation;
};

// Turns its node by an eighth at a fixed interval, always the same way.
class QvRedirectControl : public Component {
    DECLARE_COMPONENT(QvRedirectControl, Component);

    void OnEnable() override;
    Routine CoroutineRotate();

    float rotateDelay = 2.5f;
};

} // namespace kv

#pragma once

#include "engine/Engine.h"

namespace kv {

// A side wall. It nudges a knight that bounces almost straight across the field, so that it drifts along it.
class QvCollideWall : public Component {
    DECLARE_COMPONENT(QvCollideWall, Component);

public:
    void EVENT_UNIT_SPEEDUP(bool enable) { speedup = enable; }

private:
    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;

    bool speedup = false;
    float checkValue = 3.25f; // a knight slower than this along the field is nudged
    float checkValueSpeedup = 0;
};

// Marks the wall at the launcher's end.
class QvCollideWallNear : public Component {
    DECLARE_COMPONENT(QvCollideWallNear, Component);
};

} // namespace kv

#pragma once

#include "engine/ui/Toggle.h"

namespace kv {

// Shows a setting on its two toggles. They share a group, which turns the other one off.
inline void ShowSwitch(Ref<Toggle> on, Ref<Toggle> off, bool value) {
    (value ? on : off)->SetOn(true);
}

} // namespace kv

#pragma once

#include "engine/core/Data.h"

namespace kv {

// Resolves the shorthands of a scene or template file (styles, includes, parameters, repeats, conditions and patches;
// see docs/scenes.md) into one plain tree of nodes.
Data ExpandSceneFile(const std::string& path);

// Whether the `when` and `unless` of a node or component let it exist.
bool ConditionsHold(const Data& map);

} // namespace kv

#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace kv {

// Calls the METHOD of that name on each of the node's components that lists it, behind a catch boundary.
// False when none took the call.
bool CallMethod(Node& node, std::string_view name, const Arguments& arguments);

} // namespace kv

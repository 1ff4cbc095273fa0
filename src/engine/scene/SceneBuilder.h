#pragma once

#include "engine/scene/Node.h"

namespace kv {

// Builds the tree of a scene or template file below an inactive parent. Throws a DataError for whatever is unknown.
Ref<Node> BuildFromFile(const std::string& path, Node& parent);

} // namespace kv

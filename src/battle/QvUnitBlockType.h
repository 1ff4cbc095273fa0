#pragma once

#include <cstdint>

namespace kv {

// The kind of a block, which decides what its kill pays.
enum class QvUnitBlockType : int32_t { NORMAL, LEADER, BOSS, JAIL, REDIRECTOR, GOLD, BOMB, END };

} // namespace kv

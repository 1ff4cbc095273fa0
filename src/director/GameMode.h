#pragma once

namespace kv {

enum class GameMode { NORMAL, CHALLENGE, END };

} // namespace kv

#pragma once

#include <string>

namespace kv {

// A version 4 UUID as 36 lower-case characters. It comes from the system's randomness and never from the run's seed,
// so it can serve as a secret.
std::string NewUuid();

} // namespace kv

#pragma once

namespace kv {

// Holds nothing: the game keeps no secret in a device's key chain.
class KeyChain {};

} // namespace kv

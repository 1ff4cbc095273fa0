#pragma once

#include <cstdint>
#include <vector>

namespace kv::Physics {

// What a ball carries from step to step: the ids of the obstacles that it is in touch with.
struct Memory {
    std::vector<uint64_t> touching;
    std::vector<uint64_t> inside;
};

} // namespace kv::Physics

#pragma once

#include "engine/physics/RigidBody.h"

#include <utility>
#include <vector>

namespace kv::Physics {

// For as long as it lives, moving bodies stand where they were at this frame's point between their last two steps.
// The renderer holds one while it draws, so game code only ever sees the poses of whole steps.
class Interpolation {
public:
    Interpolation();
    ~Interpolation();
    Interpolation(const Interpolation&) = delete;
    Interpolation& operator=(const Interpolation&) = delete;

private:
    std::vector<std::pair<Node*, RigidBody::Pose>> truePoses;
};

} // namespace kv::Physics

#pragma once

#include "engine/core/Math.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kv {

// Matches a vector within a hundredth of a unit.
MATCHER_P(IsNear, expected, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) < 0.01f;
}

} // namespace kv

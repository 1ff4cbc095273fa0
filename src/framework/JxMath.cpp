/*
 * Small stateless helpers for random draws, comparisons within a tolerance and vectors flattened
 * to a plane.
 */
#include "framework/JxMath.h"

#include "engine/time/Random.h"

namespace kv::JxMath {
namespace {

int32_t Draw() {
    return Random::Range(0, std::numeric_limits<int32_t>::max());
}

} // namespace

// The span is worked out in 64 bits, as it can exceed int32_t. For 5 and 2, low is 2 and the span
// 4; a draw of 7 gives 2 + 3 = 5.
int32_t Random_RANGE(int32_t a, int32_t b) {
    const int64_t low = std::min(a, b);
    return int32_t(low + Draw() % (std::max(a, b) - low + 1));
}

bool Random_BOOL() {
    return Draw() % 2 == 0;
}

// Strict, so a tolerance of 0 matches nothing, not even equal values.
bool IsEqual(float a, float b, float tolerance) {
    return std::abs(a - b) < tolerance;
}

float DistanceSqrt_XY(const Vec3& v) {
    return SqrLength({v.x, v.y, 0});
}

float DistanceSqrt_XZ(const Vec3& v) {
    return SqrLength({v.x, 0, v.z});
}

bool IsEqualXY(const Vec3& a, const Vec3& b, float tolerance) {
    return DistanceSqrt_XY(a - b) < tolerance;
}

bool IsEqualXZ(const Vec3& a, const Vec3& b, float tolerance) {
    return DistanceSqrt_XZ(a - b) < tolerance;
}

Vec3 RemoveFactorY(const Vec3& v) {
    return {v.x, 0, 0};
}

Quat QuaternionFromLootAt(const Vec3& direction) {
    return LookRotation(direction);
}

} // namespace kv::JxMath

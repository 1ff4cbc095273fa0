#pragma once

#include "engine/core/Math.h"

namespace kv::JxMath {

int32_t Random_RANGE(int32_t a, int32_t b); // both ends included, in either order
bool Random_BOOL();

bool IsEqual(float a, float b, float tolerance);

// Squared lengths in a plane; the tolerances are compared with squared distances too.
float DistanceSqrt_XY(const Vec3& v);
float DistanceSqrt_XZ(const Vec3& v);
bool IsEqualXY(const Vec3& a, const Vec3& b, float tolerance);
bool IsEqualXZ(const Vec3& a, const Vec3& b, float tolerance);

Vec3 RemoveFactorY(const Vec3& v); // keeps x alone
Quat QuaternionFromLootAt(const Vec3& direction);

} // namespace kv::JxMath

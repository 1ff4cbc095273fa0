/*
 * Checks the edge cases of the engine's rounding, turning and Euler angle functions.
 */
#include "support/EngineTest.h"

namespace kv {
namespace {

TEST(Math, RoundingSendsHalvesToEvenAndSaturates) {
    const std::pair<double, int32_t> cases[] = {{2.5, 2},          {3.5, 4},           {-2.5, -2},
                                                {1e20, INT32_MAX}, {-1e20, INT32_MIN}, {std::nan(""), 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

// Forty steps of 0.1 rad make 4 rad, more than the half turn to the opposite direction, where no
// turning axis stands out.
TEST(Math, TurningTowardsATargetAlwaysLandsOnIt) {
    for (const Vec3 target : {kRight, -kForward, Normalized({1, 2, 3})}) {
        Vec3 direction = kForward;
        for (int step = 0; step < 40; ++step)
            direction = RotateTowards(direction, target, 0.1f);
        EXPECT_LT(Distance(direction, target), 1e-5f);
        EXPECT_LT(Distance(LookRotation(target) * kForward, target), 1e-5f);
    }
    EXPECT_EQ(Normalized(kZero), kZero);
}

// At a pitch of 90 degrees yaw and roll turn about the same axis, so the whole turn must come back
// as yaw.
TEST(Math, EulerAnglesRoundTrip) {
    for (const Vec3 angles : {Vec3(80, 0, 0), Vec3(10, 200, 30), Vec3(350, 45, 270), Vec3(90, 30, 0)})
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f);
}

} // namespace
} // namespace kv

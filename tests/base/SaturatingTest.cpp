/*
 * Pins down integer sums and conversions at the edges of their types: a result that fits is exact,
 * and one that does not stops at the nearer bound.
 */
#include "base/Saturating.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

constexpr int64_t kTop = INT64_MAX;
constexpr int64_t kBottom = INT64_MIN;

TEST(Saturating, ASumStopsAtTheBoundsOfTheCountsTypeWhateverTheWidthOfTheChange) {
    EXPECT_EQ(SaturatedSum(kTop - 20, 100), kTop);
    EXPECT_EQ(SaturatedSum(kTop - 20, 20), kTop);
    EXPECT_EQ(SaturatedSum(kTop, kBottom), -1);
    EXPECT_EQ(SaturatedSum(kBottom + 5, -6), kBottom);
    EXPECT_EQ(SaturatedSum(int32_t{5}, kTop), INT32_MAX);
    EXPECT_EQ(SaturatedSum(int32_t{5}, kBottom), INT32_MIN);
    // The change is one below what 32 bits hold. Clamping it before adding would give -1 instead
    // of the exact -2.
    EXPECT_EQ(SaturatedSum(INT32_MAX, int64_t{INT32_MIN} - 1), -2);
    EXPECT_EQ(SaturatedSum(int16_t{-3}, 70000), INT16_MAX);
    static_assert(SaturatedSum(int32_t{-7}, 9) == 2);
}

TEST(Saturating, AValueOfAnyTypeIsClampedToTheBoundsOfTheCount) {
    EXPECT_EQ(Clamped<int64_t>(uint64_t{UINT64_MAX}), kTop);
    // This is 2^63, which a plain cast would turn into the lowest int64_t.
    EXPECT_EQ(Clamped<int64_t>(uint64_t(kTop) + 1), kTop);
    EXPECT_EQ(Clamped<int32_t>(uint64_t{INT32_MAX}), INT32_MAX);
    EXPECT_EQ(Clamped<int32_t>(kBottom), INT32_MIN);
    EXPECT_EQ(Clamped<int32_t>(int64_t{INT32_MAX} + 1), INT32_MAX);
    EXPECT_EQ(Clamped<int32_t>(-12), -12);
}

} // namespace
} // namespace kv

/*
 * Checks that a record can be filled from pairs of field name and text, and that a name the record
 * lacks is refused.
 */
#include "server/protocol/Conversions.h"

#include <gtest/gtest.h>

namespace kv {

struct Sample {
    bool on = false;
    int32_t small = 0;
    uint32_t count = 0;
    std::string name;
};
JSON_RECORD(Sample, on, small, count, name)

namespace {

using QwSocket::ObjectExtensions;

TEST(Records, CanBeFilledFromTexts) {
    // 5000000000 is beyond uint32_t and is held at its maximum, 4294967295; a capitalised True is
    // accepted, and the field left out keeps its default.
    const auto sample = ObjectExtensions::ToObject<Sample>({{"on", "True"}, {"small", "-7"}, {"count", "5000000000"}});
    EXPECT_EQ(ToJson(sample), R"({"on":true,"small":-7,"count":4294967295,"name":""})");
    EXPECT_THROW(ObjectExtensions::ToObject<Sample>({{"size", "1"}}), std::invalid_argument);
}

} // namespace
} // namespace kv

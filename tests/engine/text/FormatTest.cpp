/*
 * Formats values through numbered placeholders and parses numbers strictly. Malformed placeholders
 * stay in the text instead of failing, and unsuitable numbers give an empty result.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Format, FillsPlaceholdersInTheirStyles) {
    // Padding counts digits without the sign, so -5 in D2 gives -05. Halves round away from zero:
    // 1.25 becomes 1.3. The float 1.15 is stored slightly below that value yet gives 1.2, so
    // rounding must go by its short decimal form. A result of zero loses its minus. The smallest
    // 64-bit integer has no positive counterpart, so negating it would overflow.
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"{0}/{0}", -7, "-7/-7"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 3.0f, "3"},
        {"{0}", uint32_t(4'000'000'000), "4000000000"},
        {"{0:D2}", 5, "05"},
        {"{0:D2}", -5, "-05"},
        {"{0:D2}", 123, "123"},
        {"{0:00}", 7.5f, "08"},
        {"{0:F1}K", 1250 / 1000.0f, "1.3K"},
        {"{0:F1}", 1.15f, "1.2"},
        {"{0:F1}", 999.95, "1000.0"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:F2}", 3, "3.00"},
        {"{0:n0}", std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"{0:n0}", 999, "999"},
        {"{0:#}", 0, ""},
        {"{0:#}", 12.5f, "13"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:D2}", "text", "text"},
        {"{0:MM-dd HH:mm}", DateTime(2026, 3, 1, 9, 5), "03-01 09:05"},
        {"{{{0}}}", 1, "{1}"},
        {"{{0}}", 1, "{0}"},
    };
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(Format(pattern, value), expected) << pattern;
}

TEST(Format, LeavesBadPlaceholdersAsWritten) {
    for (const char* pattern : {"{1}", "{-1}", "{name}", "{}", "{0", "0}", "{0:Q}", "{0:D999999999}", "%s %n"})
        EXPECT_EQ(Format(pattern, 5), pattern);
    // Inserted text isn't scanned again, so the argument's own {0} remains.
    EXPECT_EQ(Format("{ {0} {1}", "{0}"), "{ {0} {1}");
}

TEST(Format, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +42\r"), 42);
    EXPECT_EQ(ParseInt64("-5000000000"), -5'000'000'000);
    EXPECT_EQ(ParseFloat("1.5e1"), 15.0f);
    // The last number is one above the largest 32-bit int.
    for (const char* text : {"", " ", "1x", "1.0", "1 2", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(ParseFloat(text)) << text;
}

} // namespace
} // namespace kv

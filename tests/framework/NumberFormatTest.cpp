#include "framework/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace fundara::framework {
namespace {

struct FormatRow {
    double value;
    int decimals;
    const char* expected;
};

class FormatFixedTest : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatFixedTest, WithPointAndWithComma) {
    const FormatRow& row = GetParam();
    EXPECT_EQ(FormatFixed(row.value, row.decimals, "."), row.expected);
    std::string withComma = row.expected;
    for (char& ch : withComma)
        if (ch == '.')
            ch = ',';
    EXPECT_EQ(FormatFixed(row.value, row.decimals, ","), withComma);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FormatFixedTest,
    ::testing::Values(
        FormatRow{585.6, 0, "586"}, FormatRow{1.90702, 2, "1.91"}, FormatRow{0.0, 0, "0"},
        FormatRow{0.0, 2, "0.00"}, FormatRow{-0.0, 2, "0.00"},
        // Exactly halfway goes away from zero.
        FormatRow{2.5, 0, "3"}, FormatRow{-2.5, 0, "-3"}, FormatRow{0.125, 2, "0.13"},
        FormatRow{-0.125, 2, "-0.13"}, FormatRow{0.5, 0, "1"}, FormatRow{1.5, 0, "2"},
        // Judged on the exact double: 1.005 is stored a hair below, 2.675 too.
        FormatRow{1.005, 2, "1.00"}, FormatRow{2.675, 2, "2.67"}, FormatRow{0.285, 2, "0.28"},
        FormatRow{9.995, 2, "9.99"}, FormatRow{9.9951, 2, "10.00"}, FormatRow{999.5, 0, "1000"},
        // A figure that rounds to zero shows no sign.
        FormatRow{-0.001, 2, "0.00"}, FormatRow{-0.4, 0, "0"}, FormatRow{-0.005, 2, "-0.01"},
        FormatRow{1233.40180098, 0, "1233"}, FormatRow{0.4577, 2, "0.46"}, FormatRow{1e-300, 2, "0.00"},
        // Ten significant digits at most; places beyond them show as zeros.
        FormatRow{1234567890.0, 0, "1234567890"}, FormatRow{123456789.126, 2, "123456789.10"},
        FormatRow{12345678.125, 2, "12345678.13"}, FormatRow{0.123456789012, 12, "0.123456789000"},
        FormatRow{9999999999.4, 0, "9999999999"},
        // More than ten integer digits: scientific notation.
        FormatRow{12345678901.0, 0, "1.23456789E+10"}, FormatRow{-12345678901.0, 2, "-1.23456789E+10"},
        FormatRow{9999999999.6, 0, "1E+10"}, FormatRow{99999999999.0, 2, "1E+11"},
        FormatRow{1e200, 0, "1E+200"}, FormatRow{123456789012345.0, 0, "1.23456789E+14"},
        FormatRow{std::numeric_limits<double>::max(), 0, "1.797693135E+308"}));

TEST(FormatFixed, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), "INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-INF");
    EXPECT_EQ(FormatFixed(std::nan(""), 2), "NAN");
}

TEST(FormatFixed, MultiCharacterSeparator) {
    EXPECT_EQ(FormatFixed(1.5, 1, "\u066B"), "1\u066B5");
}

} // namespace
} // namespace fundara::framework

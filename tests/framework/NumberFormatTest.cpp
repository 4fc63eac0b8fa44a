/*
 * Checks the number-to-text and text-to-number helpers against tables of expected text.
 * FormatFixed rows run twice, once with a point and once with a comma as separator; further tests
 * cover non-finite values, a separator of several chars, FormatDecimal's grouping and
 * eighteen-digit limit, FormatGeneral's shortest fifteen-digit text, FormatHex, and
 * TryTextToFloat's strict reading.
 */
#include "framework/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace fundara::framework {
namespace {

struct FormatRow {
    double value;
    int decimals;
    const char* expected;
};

class FormatFixedTest : public ::testing::TestWithParam<FormatRow> {};

// The comma expectation is derived by swapping every '.' in the expected text, so scientific rows
// such as "1.23456789E+10" also expect "1,23456789E+10".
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
    // The two-argument calls use the default separator; no decimals are added to the names.
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), "INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-INF");
    EXPECT_EQ(FormatFixed(std::nan(""), 2), "NAN");
}

TEST(FormatFixed, MultiCharacterSeparator) {
    // The separator here is a string of more than one char, and it must be inserted whole.
    EXPECT_EQ(FormatFixed(1.5, 1, "\u066B"), "1\u066B5");
}

} // namespace
} // namespace fundara::framework

namespace fundara::framework {
namespace {

// The fields in each format are decimals, the digit limit, the decimal separator and the thousands
// separator, as the first two rows show; "" means no grouping.
TEST(FormatDecimal, GroupsThousandsAndKeepsEighteenDigits) {
    struct Row {
        double value;
        DecimalFormat format;
        const char* expected;
    } rows[] = {
        {1234567.891, {2, 18, ".", ","}, "1,234,567.89"},
        {1234567.891, {2, 18, ",", "."}, "1.234.567,89"},
        {-999.5, {0, 18, ".", ","}, "-1,000"},
        {123.0, {0, 18, ".", ","}, "123"},
        {0.01, {2, 18, ".", ""}, "0.01"},
        {2.675, {2, 18, ".", ""}, "2.67"}, // judged on the exact double, a hair below 2.675
        {1e20, {2, 18, ".", ","}, "1E+20"},
        {12345678901.5, {1, 18, ".", ""}, "12345678901.5"},
    };
    // With eighteen digits 12345678901.5 shows in full, unlike FormatFixed's ten, while 1e20's
    // twenty-one integer digits switch to scientific notation.
    for (const Row& row : rows)
        EXPECT_EQ(FormatDecimal(row.value, row.format), row.expected) << row.value;
}

// Fifteen significant digits at most, trailing zeros dropped and no '+' in the exponent:
// 1234567890123456 has sixteen digits and becomes 1.23456789012346E15, and 0.1 + 0.2 rounds to
// 0.3.
TEST(FormatGeneral, ShortestTextOfFifteenDigits) {
    struct Row {
        double value;
        const char* expected;
    } rows[] = {
        {0.0, "0"},
        {0.01, "0.01"},
        {2.5, "2.5"},
        {-3.0, "-3"},
        {1.0 / 3, "0.333333333333333"},
        {1e20, "1E20"},
        {1.5e-7, "1.5E-7"},
        {0.00001, "0.00001"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {0.1 + 0.2, "0.3"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FormatGeneral(row.value), row.expected) << row.value;
    EXPECT_EQ(FormatGeneral(2.5, ","), "2,5");
}

TEST(FormatHex, UpperCaseDigitsOfThePattern) {
    EXPECT_EQ(FormatHex(255), "FF");
    EXPECT_EQ(FormatHex(0), "0");
    // A negative value shows its 64-bit two's complement, sixteen F digits for -1.
    EXPECT_EQ(FormatHex(-1), "FFFFFFFFFFFFFFFF");
}

// Only the given separator is read; surrounding spaces, one sign, an exponent and a missing side
// of the separator are accepted, while grouping, a lone sign or separator, hex, inf, nan and
// out-of-range values give no result.
TEST(TryTextToFloat, ReadsWithTheLocaleSeparatorOnly) {
    struct Row {
        const char* text;
        const char* separator;
        std::optional<double> expected;
    } rows[] = {
        {"2.5", ".", 2.5},
        {" 2.5 ", ".", 2.5},
        {"-2.5", ".", -2.5},
        {"+2.5", ".", 2.5},
        {"1e3", ".", 1000.0},
        {"1.5E-2", ".", 0.015},
        {"5.", ".", 5.0},
        {".5", ".", 0.5},
        {"2,5", ",", 2.5},
        {"2.5", ",", std::nullopt},
        {"2,5", ".", std::nullopt},
        {"1,234.5", ".", std::nullopt},
        {"", ".", std::nullopt},
        {"-", ".", std::nullopt},
        {".", ".", std::nullopt},
        {",", ",", std::nullopt},
        {"abc", ".", std::nullopt},
        {"+-1", ".", std::nullopt},
        {"1e999", ".", std::nullopt},
        {"inf", ".", std::nullopt},
        {"nan", ".", std::nullopt},
        {"1 2", ".", std::nullopt},
        {"0x10", ".", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TryTextToFloat(row.text, row.separator), row.expected)
            << row.text << " with " << row.separator;
}

} // namespace
} // namespace fundara::framework

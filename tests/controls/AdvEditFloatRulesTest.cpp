/*
 * Tests three rules of the float edit. DecimalsFull says whether the caret stands where the
 * precision's decimals are already all present, and SeparatorMisplaced whether a group separator
 * breaks the three-digit grouping at the caret. IntegerPartEnd finds where the integer part of a
 * value ends. Rows are written with "." and "," and a "|" caret, and each runs under both
 * separator pairs. caretCase localises the row, takes the caret out as SelStart and turns the text
 * into the value passed to the rule.
 */
#include "controls/AdvEditFloatRules.h"

#include "AdvEditTestSupport.h"
#include "controls/AdvEditText.h"
#include "controls/CodePoints.h"

namespace fundara::controls::testing {
namespace {

using testing::PrintTo; // rows print as their names

struct CaretRuleRow {
    const char* name;
    FieldSetup field;
    const char* content; // window text with the caret
    bool expected;
};

// Each parameter is one row combined with one of the two separator pairs.
class DecimalsFullTest : public ::testing::TestWithParam<std::tuple<CaretRuleRow, SeparatorPair>> {};
class SeparatorMisplacedTest : public ::testing::TestWithParam<std::tuple<CaretRuleRow, SeparatorPair>> {};

struct CaretCase {
    TAdvEditSettings settings;
    std::string value;
    int selStart;
};

CaretCase caretCase(const std::tuple<CaretRuleRow, SeparatorPair>& param) {
    const CaretRuleRow& row = std::get<0>(param);
    const TAdvEditSettings settings = Settings(row.field, std::get<1>(param).separators);
    // Localised puts in the pair's separators, and Marked removes "|" and keeps its place: for
    // example, "12.3|4" gives the text "12.34" with SelStart 4.
    const TEditContent content = Marked(Localised(row.content, settings.Separators));
    return {settings, ValueText(settings, content.Text), content.SelStart};
}

TEST_P(DecimalsFullTest, AtTheCaret) {
    const CaretCase at = caretCase(GetParam());
    EXPECT_EQ(DecimalsFull(at.settings, at.value, at.selStart), std::get<0>(GetParam()).expected);
}

TEST_P(SeparatorMisplacedTest, AtTheCaret) {
    const CaretCase at = caretCase(GetParam());
    EXPECT_EQ(SeparatorMisplaced(at.settings, at.value, at.selStart), std::get<0>(GetParam()).expected);
}

// A float field with two decimals, the setup most rows use.
constexpr FieldSetup kFloat2{.type = etFloat, .precision = 2};

INSTANTIATE_TEST_SUITE_P(
    Carets, DecimalsFullTest,
    RowsWithBothPairs(std::vector<CaretRuleRow>{
        {"AtTheEndOfFullDecimals", kFloat2, "12.34|", true},
        {"JustBehindTheSeparator", kFloat2, "12.|34", true},
        {"BetweenTheDecimals", kFloat2, "12.3|4", true},
        {"JustBeforeTheSeparator", kFloat2, "12|.34", false},
        {"OneDecimalOnly", kFloat2, "12.3|", false},
        {"NoSeparator", kFloat2, "1234|", false},
        {"MoreDecimalsThanWanted", kFloat2, "1.234|", true},
        {"NoPrecision", {.type = etFloat}, "12.34|", false},
        {"GeneralFormat", {.type = etFloat, .precision = -1}, "12.34|", false},
        {"OneDecimalWanted", {.type = etFloat, .precision = 1}, "0.5|", true},
        {"BehindAPrefix", {.type = etFloat, .precision = 2, .prefix = "$"}, "$12.3|4", true},
        {"BeforeTheSeparatorBehindAPrefix",
         {.type = etFloat, .precision = 2, .prefix = "$"},
         "$12|.34",
         false},
    }),
    RowAndPairName<CaretRuleRow>);

INSTANTIATE_TEST_SUITE_P(Carets, SeparatorMisplacedTest,
                         RowsWithBothPairs(std::vector<CaretRuleRow>{
                             {"NoGrouping", kFloat2, "1234|", false},
                             {"ThreeBehindTheGroup", kFloat2, "1,234|", false},
                             {"TwoBehindTheGroup", kFloat2, "1,23|4", true},
                             {"FourBehindTheGroup", kFloat2, "1,2345|", true},
                             {"BeforeTheGroup", kFloat2, "|1,234", true},
                             {"ThreeBehindTheLastOfTwoGroups", kFloat2, "1,234,567|", false},
                             {"InsideTheLastGroup", kFloat2, "1,234,56|7", true},
                             {"BehindAPrefix", {.type = etFloat, .prefix = "$"}, "$1,234|", false},
                             {"InsideAGroupBehindAPrefix", {.type = etFloat, .prefix = "$"}, "$1,2|34", true},
                         }),
                         RowAndPairName<CaretRuleRow>);

struct IntegerPartRow {
    const char* name;
    const char* value;
    int expected;
};

class IntegerPartEndTest : public ::testing::TestWithParam<std::tuple<IntegerPartRow, SeparatorPair>> {};

// Grouping separators are skipped, and the result is one past the integer digits: "123" gives 4,
// "12.5" gives 3 and "1,234.5" gives 5. Both "" and ".5" give 1.
TEST_P(IntegerPartEndTest, CountsWithoutGrouping) {
    const IntegerPartRow& row = std::get<0>(GetParam());
    const TSeparators& separators = std::get<1>(GetParam()).separators;
    EXPECT_EQ(IntegerPartEnd(ToCodePoints(Localised(row.value, separators)), separators), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, IntegerPartEndTest,
                         RowsWithBothPairs(std::vector<IntegerPartRow>{
                             {"Empty", "", 1},
                             {"Digits", "123", 4},
                             {"Decimals", "12.5", 3},
                             {"GroupingLeftOut", "1,234.5", 5},
                             {"LeadingSeparator", ".5", 1},
                         }),
                         RowAndPairName<IntegerPartRow>);

} // namespace
} // namespace fundara::controls::testing

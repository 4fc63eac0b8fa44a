/*
 * Checks the functions that write into the window: writing a text, writing a float or an integer
 * value, regrouping money while typing, settling a field on leaving it, and reformatting after a
 * precision or edit-type change. Each table runs under both separator pairs. Inputs and expected
 * texts are written for "." / ",", and Localised rewrites both into the pair under test, so a
 * row's expectation holds in either locale.
 */
#include "controls/AdvEditWrites.h"

#include "AdvEditTestSupport.h"

namespace fundara::controls::testing {
namespace {

using testing::PrintTo; // rows print as their names

// The second element of each parameter tuple is the separator pair the case runs with.
template <typename Row> const TSeparators& PairOf(const std::tuple<Row, SeparatorPair>& param) {
    return std::get<1>(param).separators;
}

// field holds the row's settings; value is written for the "." / "," locale before localising.
struct TextWriteRow {
    const char* name;
    FieldSetup field;
    const char* value;
    const char* expected; // window text
};

class TextWriteTest : public ::testing::TestWithParam<std::tuple<TextWriteRow, SeparatorPair>> {};

// TextWrite leaves the caret at the start with no selection, hence the "|" in front of the
// expected text.
TEST_P(TextWriteTest, WritesTheWindowText) {
    const TextWriteRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, PairOf(GetParam()));
    const TEditContent written = TextWrite(settings, Localised(row.value, settings.Separators));
    EXPECT_EQ(Marks(written), "|" + Localised(row.expected, settings.Separators));
}

INSTANTIATE_TEST_SUITE_P(
    Types, TextWriteTest,
    RowsWithBothPairs(std::vector<TextWriteRow>{
        {"EmptyNumericShowsZero", {.type = etNumeric}, "", "0"},
        {"EmptyHexShowsZero", {.type = etHex}, "", "0"},
        {"EmptyFloatShowsZeroDecimals", {.type = etFloat, .precision = 2}, "", "0.00"},
        {"EmptyMoneyShowsZeroDecimals", {.type = etMoney, .precision = 2}, "", "0.00"},
        {"EmptyStringStaysEmpty", {.type = etString, .precision = 2}, "", ""},
        {"FloatFormatted", {.type = etFloat, .precision = 2}, "3", "3.00"},
        {"FloatGroupingDropped", {.type = etFloat, .precision = 2}, "1,5", "15.00"},
        {"FloatRounded", {.type = etFloat, .precision = 1}, "2.25", "2.3"},
        {"FloatNotNumberIsZero", {.type = etFloat, .precision = 2}, "abc", "0.00"},
        {"FloatWithoutPrecisionAsTyped", {.type = etFloat}, "3.5", "3.5"},
        {"MoneyGrouped", {.type = etMoney, .precision = 2}, "1234567.5", "1,234,567.50"},
        {"StringNotFormatted", {.type = etString, .precision = 2}, "3", "3"},
        {"NumericNotFormatted", {.type = etNumeric, .precision = 2}, "3", "3"},
        {"HexUpperCased", {.type = etHex}, "ff", "FF"},
        {"AffixesAround", {.type = etFloat, .precision = 2, .prefix = "$", .suffix = " m"}, "2", "$2.00 m"},
    }),
    RowAndPairName<TextWriteRow>);

struct FloatWriteRow {
    const char* name;
    FieldSetup field;
    double value;
    const char* expected; // window text; the caret is at the start after a plain text write
};

class ValueAsFloatWriteTest : public ::testing::TestWithParam<std::tuple<FloatWriteRow, SeparatorPair>> {};

// The field starts as "old" with one character selected; only the written text is checked.
TEST_P(ValueAsFloatWriteTest, WritesByType) {
    const FloatWriteRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, PairOf(GetParam()));
    const TEditContent written = ValueAsFloatWrite(settings, {"old", 1, 1}, row.value);
    EXPECT_EQ(written.Text, Localised(row.expected, settings.Separators));
}

INSTANTIATE_TEST_SUITE_P(Types, ValueAsFloatWriteTest,
                         RowsWithBothPairs(std::vector<FloatWriteRow>{
                             {"FloatHundredth", {.type = etFloat, .precision = 2}, 0.01, "0.01"},
                             {"FloatZero", {.type = etFloat, .precision = 2}, 0, "0.00"},
                             {"FloatRoundsHalfAway", {.type = etFloat, .precision = 2}, 0.125, "0.13"},
                             {"FloatNoGrouping", {.type = etFloat, .precision = 2}, 1234.5, "1234.50"},
                             {"FloatGeneralFormat", {.type = etFloat, .precision = -1}, 0.5, "0.5"},
                             {"FloatNoDecimals", {.type = etFloat}, 2.5, "3"},
                             {"StringFixed", {.type = etString, .precision = 3}, 1.5, "1.500"},
                             {"NumericGrouped", {.type = etNumeric}, 1234567, "1,234,567"},
                             {"NumericGeneral", {.type = etNumeric, .precision = -1}, 1234.5, "1234.5"},
                             {"MoneyRegrouped", {.type = etMoney, .precision = 2}, 1234.5, "1,234.50"},
                             {"MoneyNegative", {.type = etMoney, .precision = 2}, -1234567, "-1,234,567.00"},
                             {"MoneyWithoutGrouping",
                              {.type = etMoney, .precision = 2, .autoThousandSeparator = false},
                              1234.5,
                              "1234.50"},
                             {"HexTruncated", {.type = etHex}, 255.9, "FF"},
                             {"HexNegativeIs64Bits", {.type = etHex}, -1, "FFFFFFFFFFFFFFFF"},
                             {"HexBeyond64BitsSaturates", {.type = etHex}, 1e30, "7FFFFFFFFFFFFFFF"},
                             {"UppercaseKeepsText", {.type = etUppercase}, 5, "old"},
                             {"RangeKeepsText", {.type = etRange}, 5, "old"},
                         }),
                         RowAndPairName<FloatWriteRow>);

struct IntegerWriteRow {
    const char* name;
    FieldSetup field;
    int32_t value;
    const char* expected;
};

class ValueAsIntegerWriteTest : public ::testing::TestWithParam<std::tuple<IntegerWriteRow, SeparatorPair>> {
};

// The field starts as "old"; only the written text is checked.
TEST_P(ValueAsIntegerWriteTest, WritesByType) {
    const IntegerWriteRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, PairOf(GetParam()));
    EXPECT_EQ(ValueAsIntegerWrite(settings, {"old"}, row.value).Text,
              Localised(row.expected, settings.Separators));
}

// An integer written to a numeric field is not grouped, whereas money regroups it. Hex writes
// negatives in 32 bits, so -1 is "FFFFFFFF", and a string field keeps its text.
INSTANTIATE_TEST_SUITE_P(Types, ValueAsIntegerWriteTest,
                         RowsWithBothPairs(std::vector<IntegerWriteRow>{
                             {"NumericDigits", {.type = etNumeric}, 1234, "1234"},
                             {"NumericNegative", {.type = etNumeric}, -42, "-42"},
                             {"FloatFormatted", {.type = etFloat, .precision = 2}, 7, "7.00"},
                             {"MoneyRegrouped", {.type = etMoney}, 1234567, "1,234,567"},
                             {"HexDigits", {.type = etHex}, 255, "FF"},
                             {"HexNegativeIs32Bits", {.type = etHex}, -1, "FFFFFFFF"},
                             {"StringKeepsText", {.type = etString}, 5, "old"},
                         }),
                         RowAndPairName<IntegerWriteRow>);

// before and after are marked texts; changed is what the result reports.
struct RegroupRow {
    const char* name;
    FieldSetup field;
    const char* before;
    const char* after;
    bool changed;
};

class RegroupMoneyTextTest : public ::testing::TestWithParam<std::tuple<RegroupRow, SeparatorPair>> {};

// Both the text and its caret or selection are checked, through Marked on the way in and Marks on
// the way out.
TEST_P(RegroupMoneyTextTest, RegroupsAndKeepsTheCaretInPlace) {
    const RegroupRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, PairOf(GetParam()));
    const TRegroupResult result =
        RegroupMoneyText(settings, Marked(Localised(row.before, settings.Separators)));
    EXPECT_EQ(Marks(result.Content), Localised(row.after, settings.Separators));
    EXPECT_EQ(result.Changed, row.changed);
}

// The caret keeps its distance from the end of the text, taken from the selection start, and any
// selection is emptied. So "[1234]" starts 4 from the end and ends at 1 in "1,234", and "12|345"
// ends after the new separator. Turning automatic grouping off removes existing separators.
INSTANTIATE_TEST_SUITE_P(
    Texts, RegroupMoneyTextTest,
    RowsWithBothPairs(std::vector<RegroupRow>{
        {"Groups", {.type = etMoney}, "1234|", "1,234|", true},
        {"AlreadyGrouped", {.type = etMoney}, "1,23|4", "1,23|4", false},
        {"DigitAddedToGroup", {.type = etMoney}, "1,2345|", "12,345|", true},
        {"DigitRemovedFromGroup", {.type = etMoney}, "1,23|", "123|", true},
        {"CaretMovesWithNewSeparator", {.type = etMoney}, "12|345", "12,|345", true},
        {"SignAndDecimalsKept", {.type = etMoney}, "-1234567.5|", "-1,234,567.5|", true},
        {"TrailingSeparatorKept", {.type = etMoney}, "1234.|", "1,234.|", true},
        {"SelectionEmptied", {.type = etMoney}, "[1234]", "1|,234", true},
        {"WithoutAutoGrouping",
         {.type = etMoney, .autoThousandSeparator = false},
         "1,234.5|",
         "1234.5|",
         true},
        {"PrefixAndSuffixKept",
         {.type = etMoney, .prefix = "$", .suffix = " net"},
         "$1234| net",
         "$1,234| net",
         true},
        // Beyond eighteen digits the figure has no fixed notation: the typed text is kept.
        {"TooLongKeepsText", {.type = etMoney}, "1234567890123456789012|", "1234567890123456789012|", false},
    }),
    RowAndPairName<RegroupRow>);

// The flags are the modified state before and after leaving.
struct LeavingRow {
    const char* name;
    FieldSetup field;
    const char* before;
    bool modifiedBefore;
    const char* after;
    bool modifiedAfter;
};

class LeavingFieldTest : public ::testing::TestWithParam<std::tuple<LeavingRow, SeparatorPair>> {};

// The caret starts at position 1; only the settled text and the modified flag are checked.
TEST_P(LeavingFieldTest, SettlesTheValue) {
    const LeavingRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, PairOf(GetParam()));
    const TEditContent before{Localised(row.before, settings.Separators), 1};
    const TFieldChange change = LeavingField(settings, before, row.modifiedBefore);
    EXPECT_EQ(change.Content.Text, Localised(row.after, settings.Separators));
    EXPECT_EQ(change.Modified, row.modifiedAfter);
}

// These setups are shared by rows that need two decimals.
constexpr FieldSetup kFloat2{.type = etFloat, .precision = 2};
constexpr FieldSetup kMoney2{.type = etMoney, .precision = 2};

// Leaving pads decimals to the precision and groups money. An empty float or money field becomes
// zero and is marked modified, while a lone separator becomes "0.00" without that. A modified flag
// already set stays set. A float without precision and a string field keep their text.
INSTANTIATE_TEST_SUITE_P(Fields, LeavingFieldTest,
                         RowsWithBothPairs(std::vector<LeavingRow>{
                             {"IntegerGetsDecimals", kFloat2, "3", false, "3.00", false},
                             {"OneDecimalGetsTwo", kFloat2, "2.5", false, "2.50", false},
                             {"ModifiedStaysModified", kFloat2, "2.5", true, "2.50", true},
                             {"EmptyBecomesZero", kFloat2, "", false, "0.00", true},
                             {"LoneSeparatorBecomesZero", kFloat2, ".", false, "0.00", false},
                             {"GroupingIsDropped", kFloat2, "1,5", false, "15.00", false},
                             {"MoneyGrouped", kMoney2, "1234.5", false, "1,234.50", false},
                             {"EmptyMoneyBecomesZero", kMoney2, "", false, "0.00", true},
                             {"FloatWithoutPrecisionKept", {.type = etFloat}, "2.5", false, "2.5", false},
                             {"EmptyFloatWithoutPrecision", {.type = etFloat}, "", false, "0", true},
                             {"EmptyNumericShowsZero", {.type = etNumeric}, "", true, "0", false},
                             {"NumericKept", {.type = etNumeric}, "12", true, "12", true},
                             {"StringKept", {.type = etString, .precision = 2}, "", false, "", false},
                         }),
                         RowAndPairName<LeavingRow>);

// A change applies to float, money and string fields only, and only when the new precision differs
// from the current one: money starts at 0, so 2 applies, and 2 after 2 does not.
TEST(PrecisionWrite, AppliesToFormattedTypesAndNewValuesOnly) {
    EXPECT_TRUE(PrecisionWriteApplies(Settings({.type = etFloat, .precision = 2}, {}), 3));
    EXPECT_TRUE(PrecisionWriteApplies(Settings({.type = etMoney}, {}), 2));
    EXPECT_TRUE(PrecisionWriteApplies(Settings({.type = etString}, {}), -1));
    EXPECT_FALSE(PrecisionWriteApplies(Settings({.type = etFloat, .precision = 2}, {}), 2));
    EXPECT_FALSE(PrecisionWriteApplies(Settings({.type = etNumeric}, {}), 2));
    EXPECT_FALSE(PrecisionWriteApplies(Settings({.type = etHex}, {}), 2));
}

struct ReformatRow {
    const char* name;
    FieldSetup field;
    const char* before;
    const char* after;
};

class ReformatTest : public ::testing::TestWithParam<std::tuple<ReformatRow, SeparatorPair>> {};

// Rows named "Precision…" go to ReformatForPrecision and all others to ContentForNewEditType, so
// renaming a row changes which function it tests.
TEST_P(ReformatTest, ForPrecisionAndForNewEditType) {
    const ReformatRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, PairOf(GetParam()));
    const TEditContent before{Localised(row.before, settings.Separators)};
    const bool precisionRow = std::string_view(row.name).starts_with("Precision");
    const TEditContent after =
        precisionRow ? ReformatForPrecision(settings, before) : ContentForNewEditType(settings, before);
    EXPECT_EQ(after.Text, Localised(row.after, settings.Separators));
}

// A precision change rereads the text as a float, so "1F" and "abc" become zero. A new edit type
// keeps text that fits it and otherwise shows zero: a decimal under numeric becomes "0" and hex
// under money becomes "0". A float keeps "1.5" unpadded, and a string keeps anything.
INSTANTIATE_TEST_SUITE_P(Writes, ReformatTest,
                         RowsWithBothPairs(std::vector<ReformatRow>{
                             {"PrecisionMoreDecimals", {.type = etFloat, .precision = 3}, "2.50", "2.500"},
                             {"PrecisionFewerDecimals", {.type = etFloat, .precision = 1}, "2.56", "2.6"},
                             {"PrecisionGeneral", {.type = etFloat, .precision = -1}, "2.50", "2.5"},
                             {"PrecisionNotNumberIsZero", {.type = etFloat, .precision = 2}, "abc", "0.00"},
                             {"PrecisionHexIsZero", {.type = etFloat, .precision = 2}, "1F", "0.00"},
                             {"PrecisionMoney", {.type = etMoney, .precision = 2}, "1234", "1,234.00"},
                             {"TypeNumericKeepsInteger", {.type = etNumeric}, "12", "12"},
                             {"TypeNumericClearsDecimal", {.type = etNumeric}, "1.5", "0"},
                             {"TypeFloatKeepsNumber", {.type = etFloat, .precision = 2}, "1.5", "1.5"},
                             {"TypeFloatClearsText", {.type = etFloat, .precision = 2}, "abc", "0.00"},
                             {"TypeMoneyClearsHex", {.type = etMoney}, "ff", "0"},
                             {"TypeHexKeepsHex", {.type = etHex}, "1F", "1F"},
                             {"TypeHexClearsText", {.type = etHex}, "xyz", "0"},
                             {"TypeStringKeepsAnything", {.type = etString}, "xyz", "xyz"},
                         }),
                         RowAndPairName<ReformatRow>);

} // namespace
} // namespace fundara::controls::testing

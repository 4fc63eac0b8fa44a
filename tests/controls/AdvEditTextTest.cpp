/*
 * Checks how the edit reads its window text: stripping prefix and suffix, reading floats and hex,
 * classifying a text and reading a value by edit type. It also checks the version number and the
 * separators taken from regional settings. Rows that involve separators are written for the "." /
 * "," locale, and RowsWithBothPairs runs each of them with both pairs. Localised rewrites the row
 * text into the pair under test before the call, so one expectation holds in either locale.
 */
#include "controls/AdvEditText.h"

#include "AdvEditTestSupport.h"

#include <cstdint>

namespace fundara::controls::testing {
namespace {

using testing::PrintTo; // rows print as their names

// Rows are written for the "." / "," locale and run in both.
class LocalisedRows {
protected:
    // The second element of each parameter tuple is the separator pair the case runs with.
    template <typename Row> static const TSeparators& Pair(const std::tuple<Row, SeparatorPair>& param) {
        return std::get<1>(param).separators;
    }
};

struct ValueTextRow {
    const char* name;
    const char* prefix;
    const char* suffix;
    const char* windowText;
    const char* expected;
};

// Affix stripping does not depend on separators, so these rows run once, with default separators.
class ValueTextTest : public ::testing::TestWithParam<ValueTextRow> {};

TEST_P(ValueTextTest, StripsTheAffixes) {
    const ValueTextRow& row = GetParam();
    const TAdvEditSettings settings = Settings({.prefix = row.prefix, .suffix = row.suffix}, {});
    EXPECT_EQ(ValueText(settings, row.windowText), row.expected);
}

// Affixes are removed by their length in code points, not bytes. The suffix "kg" cuts two
// characters from "1.5xx" even though they differ, and a text shorter than its suffix gives "".
// "€3°C" loses one character in front and two behind. A prefix that is not at the start is left in
// place.
INSTANTIATE_TEST_SUITE_P(Affixes, ValueTextTest,
                         ::testing::Values(ValueTextRow{"NoAffixes", "", "", "12.5", "12.5"},
                                           ValueTextRow{"Prefix", "$", "", "$12.5", "12.5"},
                                           ValueTextRow{"Suffix", "", " m", "12.5 m", "12.5"},
                                           ValueTextRow{"Both", "EUR ", " net", "EUR 7 net", "7"},
                                           ValueTextRow{"PrefixAbsentIsKept", "$", "", "12", "12"},
                                           ValueTextRow{"SuffixLengthCutWhateverItHolds", "", "kg", "1.5xx",
                                                        "1.5"},
                                           ValueTextRow{"TextShorterThanSuffix", "", " m", "a", ""},
                                           ValueTextRow{"MultiByteAffixesCountCharacters", "\u20AC",
                                                        "\u00B0C", "\u20AC3\u00B0C", "3"}),
                         RowName<ValueTextRow>);

struct TextToFloatRow {
    const char* name;
    const char* text;
    double expected;
};

class TextToFloatTest : public ::testing::TestWithParam<std::tuple<TextToFloatRow, SeparatorPair>>,
                        protected LocalisedRows {};

// The pair's separators go both into the text and into the call, so "1,234.5" is read as "1.234,5"
// under the comma-and-point pair.
TEST_P(TextToFloatTest, ReadsWithTheLocaleSeparators) {
    const TextToFloatRow& row = std::get<0>(GetParam());
    const TSeparators& separators = Pair(GetParam());
    EXPECT_DOUBLE_EQ(TextToFloat(Localised(row.text, separators), separators), row.expected);
}

// Thousand separators are ignored wherever they stand, so "1,2,3" reads as 123, and surrounding
// blanks and an exponent are accepted. A text that does not parse as a whole, such as two decimal
// separators or a lone minus, reads as 0.
INSTANTIATE_TEST_SUITE_P(Texts, TextToFloatTest,
                         RowsWithBothPairs(std::vector<TextToFloatRow>{
                             {"Plain", "12.5", 12.5},
                             {"Grouped", "1,234.5", 1234.5},
                             {"GroupingAnywhere", "1,2,3", 123},
                             {"Negative", "-3.25", -3.25},
                             {"Blanks", " 7 ", 7},
                             {"Exponent", "1.5e3", 1500},
                             {"Empty", "", 0},
                             {"LoneSeparator", ".", 0},
                             {"Letters", "abc", 0},
                             {"TwoSeparators", "1.2.3", 0},
                             {"LoneMinus", "-", 0},
                         }),
                         RowAndPairName<TextToFloatRow>);

// expected is the signed 32-bit result.
struct HexRow {
    const char* name;
    const char* text;
    int32_t expected;
};

class HexTextToIntegerTest : public ::testing::TestWithParam<HexRow> {};

TEST_P(HexTextToIntegerTest, AddsDigitsFromTheRight) {
    EXPECT_EQ(HexTextToInteger(GetParam().text), GetParam().expected);
}

// Characters that are not hex digits count as zero, so "1G" is 0x10, 16, and "-1" is 0x01, 1.
// "FFFFFFFF" fills all 32 bits and reads as -1, while "100000001" keeps only its low 32 bits, 1.
// "é" takes one digit place though it is two bytes, so "1é2" is 0x102.
INSTANTIATE_TEST_SUITE_P(Digits, HexTextToIntegerTest,
                         ::testing::Values(HexRow{"UpperCase", "FF", 255}, HexRow{"LowerCase", "ff", 255},
                                           HexRow{"Mixed", "1aB", 0x1AB}, HexRow{"Empty", "", 0},
                                           HexRow{"Largest", "7FFFFFFF", 2147483647},
                                           HexRow{"AllBitsIsMinusOne", "FFFFFFFF", -1},
                                           HexRow{"WrapsBeyond32Bits", "100000001", 1},
                                           HexRow{"MinusCountsZero", "-1", 1},
                                           HexRow{"OtherCharacterCountsZero", "1G", 16},
                                           HexRow{"MultiByteCountsOneDigit", "1\u00E92", 0x102}),
                         RowName<HexRow>);

struct ClassifyRow {
    const char* name;
    const char* text;
    TTextClass expected;
};

class ClassifyTextTest : public ::testing::TestWithParam<std::tuple<ClassifyRow, SeparatorPair>>,
                         protected LocalisedRows {};

TEST_P(ClassifyTextTest, Classifies) {
    const ClassifyRow& row = std::get<0>(GetParam());
    const TSeparators& separators = Pair(GetParam());
    EXPECT_EQ(ClassifyText(Localised(row.text, separators), separators), row.expected);
}

// A minus anywhere keeps a text integer, but two minuses do not. A group separator may not lead,
// and it must be more than one digit from the previous one: ",5", "1,2,3" and "1,,2" are
// OtherText, while "1,2" and "1,23,4" are FloatText. A hex letter turns digits into HexText but
// not beside a decimal separator, and a blank makes the text OtherText.
INSTANTIATE_TEST_SUITE_P(Texts, ClassifyTextTest,
                         RowsWithBothPairs(std::vector<ClassifyRow>{
                             {"Empty", "", OtherText},
                             {"Digits", "123", IntegerText},
                             {"Negative", "-12", IntegerText},
                             {"MinusInside", "1-2", IntegerText},
                             {"Decimal", "1.5", FloatText},
                             {"Grouped", "1,234.5", FloatText},
                             {"GroupAfterOneDigit", "1,2", FloatText},
                             {"GroupsThreeApart", "1,23,4", FloatText},
                             {"LeadingGroup", ",5", OtherText},
                             {"GroupsTooClose", "1,2,3", OtherText},
                             {"DoubleGroup", "1,,2", OtherText},
                             {"HexLetters", "12aF", HexText},
                             {"HexWithMinus", "-AB", HexText},
                             {"FloatWithLetter", "1.5a", OtherText},
                             {"TwoMinuses", "--1", OtherText},
                             {"TwoDecimalSeparators", "1.2.3", OtherText},
                             {"Blank", "12 ", OtherText},
                             {"Letters", "xyz", OtherText},
                         }),
                         RowAndPairName<ClassifyRow>);

// The float test names "," and "." themselves; a locale with other separators shows it.
TEST(ClassifyText, FloatCharactersAreTheLiteralMarks) {
    const TSeparators spaced{',', U'\u202F'};
    // U+202F is this pair's thousand separator, yet grouping with it does not make a float.
    EXPECT_EQ(ClassifyText("1\u202F234,5", spaced), OtherText);
    EXPECT_EQ(ClassifyText("1.5", spaced), FloatText);
    EXPECT_EQ(ClassifyText("1,5", spaced), FloatText);
}

// expected is the number read for the given edit type.
struct ValueAsFloatRow {
    const char* name;
    TAdvEditType type;
    const char* text;
    double expected;
};

class ValueAsFloatTest : public ::testing::TestWithParam<std::tuple<ValueAsFloatRow, SeparatorPair>>,
                         protected LocalisedRows {};

// The edit type chooses how the text is read, and the text is localised to the pair stored in the
// settings.
TEST_P(ValueAsFloatTest, ReadsByType) {
    const ValueAsFloatRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings({.type = row.type}, Pair(GetParam()));
    EXPECT_DOUBLE_EQ(ValueAsFloat(settings, Localised(row.text, settings.Separators)), row.expected);
}

// Float, numeric and money texts read as 0 when they hold only a sign, a separator or nothing.
// Money also accepts a trailing decimal separator, so "1,234." gives 1234. Hex texts read through
// 32 bits, so "FFFFFFFF" is -1. Uppercase and range fields give 0 whatever their text.
INSTANTIATE_TEST_SUITE_P(Types, ValueAsFloatTest,
                         RowsWithBothPairs(std::vector<ValueAsFloatRow>{
                             {"FloatEmpty", etFloat, "", 0},
                             {"FloatMinus", etFloat, "-", 0},
                             {"FloatLoneSeparator", etFloat, ".", 0},
                             {"FloatLetters", etFloat, "abc", 0},
                             {"FloatGrouped", etFloat, "1,234.5", 1234.5},
                             {"FloatNegative", etFloat, "-2.5", -2.5},
                             {"NumericDigits", etNumeric, "12", 12},
                             {"NumericGrouped", etNumeric, "1,234", 1234},
                             {"NumericMinus", etNumeric, "-", 0},
                             {"MoneyGrouped", etMoney, "1,234.56", 1234.56},
                             {"MoneyTrailingSeparator", etMoney, "1,234.", 1234},
                             {"MoneyMinus", etMoney, "-", 0},
                             {"MoneyMinusAndSeparator", etMoney, "-.", 0},
                             {"MoneyEmpty", etMoney, "", 0},
                             {"HexDigits", etHex, "FF", 255},
                             {"HexEmpty", etHex, "", 0},
                             {"HexAllBits", etHex, "FFFFFFFF", -1},
                             {"UppercaseHoldsNoNumber", etUppercase, "12", 0},
                             {"RangeHoldsNoNumber", etRange, "1-3", 0},
                         }),
                         RowAndPairName<ValueAsFloatRow>);

// A free-text field reads a plain number the same in every locale.
TEST(ValueAsFloat, StringReadsPlainNumbersWhateverTheLocale) {
    // A string field ignores the pair: '.' is the decimal mark in both locales. "1,5" and "12abc"
    // read as 0, because the whole text must be a number.
    for (const SeparatorPair& pair : BothSeparatorPairs()) {
        const TAdvEditSettings settings = Settings({.type = etString}, pair.separators);
        EXPECT_DOUBLE_EQ(ValueAsFloat(settings, "1.5"), 1.5) << pair.name;
        EXPECT_DOUBLE_EQ(ValueAsFloat(settings, "-2e3"), -2000) << pair.name;
        EXPECT_DOUBLE_EQ(ValueAsFloat(settings, "1,5"), 0) << pair.name;
        EXPECT_DOUBLE_EQ(ValueAsFloat(settings, "12abc"), 0) << pair.name;
        EXPECT_DOUBLE_EQ(ValueAsFloat(settings, ""), 0) << pair.name;
    }
}

// Each dotted part of the version takes one byte of the number, with the first part in the highest
// byte.
TEST(AdvEditVersion, PartsOnePerByte) {
    EXPECT_EQ(AdvEditVersion, "2.7.0.2");
    EXPECT_EQ(AdvEditVersionNumber(), 0x02070002u);
}

// Each separator is one code point decoded from its UTF-8 string, so characters outside ASCII
// survive. Empty strings give '.' and ','.
TEST(TSeparators, FromRegionalSettingsTakesOneCharacterEach) {
    const TSeparators separators = TSeparators::From({"\u066B", "\u202F"});
    EXPECT_EQ(separators.Decimal, U'\u066B');
    EXPECT_EQ(separators.Thousand, U'\u202F');
    const TSeparators fallback = TSeparators::From({"", ""});
    EXPECT_EQ(fallback.Decimal, U'.');
    EXPECT_EQ(fallback.Thousand, U',');
}

} // namespace
} // namespace fundara::controls::testing

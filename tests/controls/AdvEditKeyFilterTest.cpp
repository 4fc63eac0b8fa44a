/*
 * Tests FilterKey, the per-character stage of the advanced edit. From a typed character, its key
 * data, Ctrl and the marked field text, it returns a verdict: refused, passed on (perhaps as
 * another character) or handled by the filter. The verdict comes with an optional new content, an
 * optional modified flag, whether the after-steps run and what to do after passing. KeyFilterTest
 * runs tables grouped by field type against each separator pair. KeyFilterPairTest covers Enter
 * and the keypad decimal key, and TypingTest feeds whole key sequences through a TypingField so
 * the rules combine as in typing. The AfterKey tests check the step that regroups money after a
 * passed key.
 */
#include "AdvEditTestSupport.h"
#include "controls/CodePoints.h"

#include <algorithm>

namespace fundara::controls::testing {
namespace {

using testing::PrintTo; // rows print as their names

constexpr TKeyVerdict kRefused = TKeyVerdict::Refused;
constexpr TKeyVerdict kPassed = TKeyVerdict::Passed;
constexpr TKeyVerdict kHandled = TKeyVerdict::Handled;
// Stands for a decision without a Modified value, as opposed to 0 or 1 for one set to false or
// true.
constexpr int kUntouched = -1;
// Backspace reaches this stage as character code 8.
constexpr char32_t kBackspace = 8;

struct KeyRow {
    const char* name;
    FieldSetup field;
    const char* before; // window text with its selection
    char32_t typed;
    // Ctrl changes the outcome for Enter, line feed and letters in numeric fields.
    bool ctrl;
    TKeyVerdict verdict;
    const char* content; // the content the decision carries, nullptr for none
    int modified;        // kUntouched, 0 or 1
    // Expected RunAfterSteps. Refusals that end the key, such as a misplaced separator, expect
    // false, while characters dropped by a type filter still expect true.
    bool afterSteps;
    char32_t passed = 0; // the character passed on, when it is not the typed one
    // What the field does once the passed character is in: regroup money or recase mixed case.
    TAfterPass afterPass = TAfterPass::Nothing;
    bool literalMarks = false; // "," and "." mean themselves, not the locale's separators
};

class KeyFilterTest : public ::testing::TestWithParam<std::tuple<KeyRow, SeparatorPair>> {};

TEST_P(KeyFilterTest, Decides) {
    const KeyRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, std::get<1>(GetParam()).separators);
    // Texts are localised per pair unless the row keeps literal marks, as the range rows do.
    const auto local = [&](const char* text) {
        return row.literalMarks ? std::string(text) : Localised(text, settings.Separators);
    };
    // The typed character is localised the same way, so a row's '.' types the pair's decimal
    // separator.
    const char32_t typed = row.literalMarks ? row.typed : Localised(row.typed, settings.Separators);
    // Brace order: marked text, character, key data (zero here) and Ctrl.
    const TKeyDecision decision = FilterKey(settings, {Marked(local(row.before)), typed, 0, row.ctrl});

    EXPECT_EQ(decision.Verdict, row.verdict);
    EXPECT_EQ(decision.Content ? Marks(*decision.Content) : "none",
              row.content ? local(row.content) : "none");
    // An unset Modified reads as kUntouched, so rows tell "not touched" apart from "set to false".
    EXPECT_EQ(decision.Modified ? int(*decision.Modified) : kUntouched, row.modified);
    EXPECT_EQ(decision.RunAfterSteps, row.afterSteps);
    EXPECT_EQ(decision.AfterPass, row.afterPass);
    // Only Enter without Ctrl asks for KeyPress, which KeyFilterPairTest checks; no table row
    // does.
    EXPECT_FALSE(decision.CallKeyPress);
    // The passed character is checked only for Passed rows; it is the typed one unless the filter
    // converts it, as the case types do.
    if (row.verdict == kPassed)
        EXPECT_EQ(decision.Character, row.passed ? row.passed : typed);
}

constexpr FieldSetup kFloat2{.type = etFloat, .precision = 2};
constexpr FieldSetup kSignedFloat2{.type = etFloat, .precision = 2, .isSigned = true};
constexpr FieldSetup kMoney2{.type = etMoney, .precision = 2};
// Integer part limited to three digits; decimals do not count against it.
constexpr FieldSetup kLimited3{.type = etFloat, .precision = 2, .lengthLimit = 3};
constexpr FieldSetup kSignedNumeric{.type = etNumeric, .isSigned = true};
constexpr TAfterPass kRegroup = TAfterPass::RegroupMoney;

// Rows that hold across types. Ctrl+Enter (13) and Ctrl+line feed (10) are refused. Escape (27)
// passes alone when undo is off; otherwise numeric types drop it and string passes it, both with
// after-steps. Ctrl+C, V and X (3, 22, 24) pass without after-steps. Backspace is refused with the
// caret right behind or inside the prefix, where it would delete a prefix character, but passes
// over a selection that covers part of it.
const std::vector<KeyRow> kCommonRows = {
    {"CtrlEnterRefused", {}, "ab|", 13, true, kRefused, nullptr, kUntouched, false},
    {"EscapeWithoutUndoPassesAlone",
     {.type = etFloat, .canUndo = false},
     "1|",
     27,
     false,
     kPassed,
     nullptr,
     kUntouched,
     false},
    {"EscapeDroppedByFloat", kFloat2, "1|", 27, false, kRefused, nullptr, kUntouched, true},
    {"EscapeDroppedByNumeric", {.type = etNumeric}, "1|", 27, false, kRefused, nullptr, kUntouched, true},
    {"EscapePassedByString", {}, "1|", 27, false, kPassed, nullptr, kUntouched, true},
    {"CtrlCPassesAlone", kFloat2, "1|", 3, true, kPassed, nullptr, kUntouched, false},
    {"CtrlVPassesAlone", {.type = etNumeric}, "1|", 22, true, kPassed, nullptr, kUntouched, false},
    {"CtrlXPassesAlone", {.type = etHex}, "1|", 24, true, kPassed, nullptr, kUntouched, false},
    {"BackspaceIntoPrefixRefused",
     {.prefix = "$"},
     "$|12",
     kBackspace,
     false,
     kRefused,
     nullptr,
     kUntouched,
     false},
    {"BackspaceInsidePrefixRefused",
     {.prefix = "EUR"},
     "E|UR12",
     kBackspace,
     false,
     kRefused,
     nullptr,
     kUntouched,
     false},
    {"BackspaceBehindPrefixPasses",
     {.prefix = "$"},
     "$1|2",
     kBackspace,
     false,
     kPassed,
     nullptr,
     kUntouched,
     true},
    {"BackspaceOverSelectedPrefixPasses",
     {.prefix = "$"},
     "[$1]2",
     kBackspace,
     false,
     kPassed,
     nullptr,
     kUntouched,
     true},
    {"CtrlLineFeedRefused", {}, "a|", 10, true, kRefused, nullptr, kUntouched, false},
    {"MinusRefusedUnsignedNumeric",
     {.type = etNumeric},
     "12|",
     '-',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false},
    {"MinusRefusedUnsignedFloat", kFloat2, "12|", '-', false, kRefused, nullptr, kUntouched, false},
    {"MinusRefusedUnsignedMoney", kMoney2, "12|", '-', false, kRefused, nullptr, kUntouched, false},
    {"MinusPassedByString", {}, "12|", '-', false, kPassed, nullptr, kUntouched, true},
};

// With "123" the integer part is full. A digit is refused anywhere in it, while the separator,
// decimals, Backspace and a digit replacing a selection pass. Group marks do not count: "1,234"
// has four digits and refuses a fifth under a limit of 4. Backspace that removes the separator of
// "123.45" is refused, as "12345" would have five integer digits.
const std::vector<KeyRow> kLengthLimitRows = {
    {"FullIntegerPartRefusesDigit", kLimited3, "123|", '4', false, kRefused, nullptr, kUntouched, false},
    {"FullIntegerPartRefusesDigitInFront", kLimited3, "|123", '4', false, kRefused, nullptr, kUntouched,
     false},
    {"FullIntegerPartAcceptsSeparator", kLimited3, "123|", '.', false, kPassed, nullptr, kUntouched, true},
    {"FullIntegerPartAcceptsDecimal", kLimited3, "123.|4", '5', false, kPassed, nullptr, kUntouched, true},
    {"FullIntegerPartRefusesBeforeSeparator", kLimited3, "12|3.4", '5', false, kRefused, nullptr, kUntouched,
     false},
    {"FullIntegerPartAcceptsOverSelection", kLimited3, "1[2]3", '4', false, kPassed, nullptr, kUntouched,
     true},
    {"FullIntegerPartAcceptsBackspace", kLimited3, "123|", kBackspace, false, kPassed, nullptr, kUntouched,
     true},
    {"FullIntegerPartCountsWithoutGrouping",
     {.type = etFloat, .lengthLimit = 4},
     "1,234|",
     '5',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false},
    {"IntegerPartNotFullYet", kLimited3, "12|", '3', false, kPassed, nullptr, kUntouched, true},
    {"BackspaceJoiningTooLongRefused", kLimited3, "123.|45", kBackspace, false, kRefused, nullptr, kUntouched,
     false},
    {"BackspaceOverSelectedSeparatorRefused", kLimited3, "123[.]45", kBackspace, false, kRefused, nullptr,
     kUntouched, false},
    {"BackspaceWithinLimitPasses", kLimited3, "123.45|", kBackspace, false, kPassed, nullptr, kUntouched,
     true},
    {"BackspaceAtStartPasses", kLimited3, "|12", kBackspace, false, kPassed, nullptr, kUntouched, true},
};

// Numeric passes digits and control characters such as Tab (9), and drops letters and separators
// unless Ctrl is held. With isSigned it handles '-' itself, toggling the sign wherever the caret
// is. The sign goes in front of the value and inside the affixes, and the caret stays after the
// same digit. Adding the sign sets Modified to 1; removing it leaves Modified untouched.
const std::vector<KeyRow> kNumericRows = {
    {"NumericDigitPasses", {.type = etNumeric}, "1|", '5', false, kPassed, nullptr, kUntouched, true},
    {"NumericTabPasses", {.type = etNumeric}, "1|", 9, false, kPassed, nullptr, kUntouched, true},
    {"NumericLetterDropped", {.type = etNumeric}, "1|", 'a', false, kRefused, nullptr, kUntouched, true},
    {"NumericLetterWithCtrlPasses", {.type = etNumeric}, "1|", 'a', true, kPassed, nullptr, kUntouched, true},
    {"NumericSeparatorDropped", {.type = etNumeric}, "1|", '.', false, kRefused, nullptr, kUntouched, true},
    {"NumericSignAdded", kSignedNumeric, "12|", '-', false, kHandled, "-12|", 1, true},
    {"NumericSignRemoved", kSignedNumeric, "-12|", '-', false, kHandled, "12|", kUntouched, true},
    {"NumericSignRemovedFromInside", kSignedNumeric, "1-2|", '-', false, kHandled, "12|", kUntouched, true},
    {"NumericSignKeepsPrefix",
     {.type = etNumeric, .isSigned = true, .prefix = "$", .suffix = "!"},
     "$1|2!",
     '-',
     false,
     kHandled,
     "$-1|2!",
     1,
     true},
    {"NumericSignRemovedCaretStaysBehindPrefix",
     {.type = etNumeric, .isSigned = true, .prefix = "$"},
     "$|-12",
     '-',
     false,
     kHandled,
     "$|12",
     kUntouched,
     true},
};

// Float with precision 2. At the decimal end a third decimal is refused. Inside the decimals a
// digit passes with the next decimal selected in Content, so it overwrites: "12.|34" plus '5'
// selects the 3. A separator into an empty value is handled as "0." with affixes kept. A second
// separator is refused but moves the caret just behind the first. Without precision the separator
// is refused, and with precision -1 only one is allowed.
const std::vector<KeyRow> kFloatRows = {
    {"FloatDigitPasses", kFloat2, "12|", '3', false, kPassed, nullptr, kUntouched, true},
    {"FloatBackspacePasses", kFloat2, "12.3|4", kBackspace, false, kPassed, nullptr, kUntouched, true},
    {"FloatDecimalsFullAtEndRefused", kFloat2, "12.34|", '5', false, kRefused, nullptr, kUntouched, false},
    {"FloatDigitOverwritesBehindSeparator", kFloat2, "12.|34", '5', false, kPassed, "12.[3]4", kUntouched,
     true},
    {"FloatDigitOverwritesLastDecimal", kFloat2, "12.3|4", '9', false, kPassed, "12.3[4]", kUntouched, true},
    {"FloatDigitBeforeSeparatorPasses", kFloat2, "12|.34", '5', false, kPassed, nullptr, kUntouched, true},
    {"FloatSeparatorIntoEmptyGivesZero", kFloat2, "|", '.', false, kHandled, "0.|", 1, true},
    {"FloatSeparatorIntoEmptyKeepsAffixes",
     {.type = etFloat, .precision = 2, .prefix = "$", .suffix = " m"},
     "$| m",
     '.',
     false,
     kHandled,
     "$0.| m",
     1,
     true},
    {"FloatSeparatorRefusedWithoutPrecision",
     {.type = etFloat},
     "12|",
     '.',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false},
    {"FloatSeparatorRefusedWithoutPrecisionInEmpty",
     {.type = etFloat},
     "|",
     '.',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false},
    {"FloatSecondSeparatorMovesCaret", kFloat2, "2|.00", '.', false, kRefused, "2.|00", kUntouched, false},
    {"FloatSecondSeparatorFromTheEnd", kFloat2, "2.00|", '.', false, kRefused, "2.|00", kUntouched, false},
    {"FloatSeparatorOverSelectedSeparatorPasses", kFloat2, "1[.]5", '.', false, kPassed, nullptr, kUntouched,
     true},
    {"FloatGeneralFormatFirstSeparatorPasses",
     {.type = etFloat, .precision = -1},
     "25|",
     '.',
     false,
     kPassed,
     nullptr,
     kUntouched,
     true},
    {"FloatGeneralFormatSecondSeparatorRefused",
     {.type = etFloat, .precision = -1},
     "2|.5",
     '.',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false},
    {"FloatSeparatorThreeFromGroupPasses", kFloat2, "1,234|", '.', false, kPassed, nullptr, kUntouched, true},
    {"FloatSeparatorMisplacedRefused", kFloat2, "1,23|4", '.', false, kRefused, nullptr, kUntouched, false},
    {"FloatGroupSeparatorPasses", kFloat2, "12|", ',', false, kPassed, nullptr, kUntouched, true},
    {"FloatGroupSeparatorMisplacedRefused", kFloat2, "1,23|4", ',', false, kRefused, nullptr, kUntouched,
     false},
    {"FloatLetterDropped", kFloat2, "12|", 'a', false, kRefused, nullptr, kUntouched, true},
    {"FloatSignAdded", kSignedFloat2, "12|", '-', false, kHandled, "-12|", 1, true},
    {"FloatSignRemovedIsModified", kSignedFloat2, "-12|", '-', false, kHandled, "12|", 1, true},
    {"FloatMinusOverSelectionPasses", kSignedFloat2, "[12]", '-', false, kPassed, nullptr, kUntouched, true},
};

// Money passes digits, Backspace and the decimal separator with RegroupMoney, so group marks are
// rebuilt after the edit inserts the character. Typing the group separator is dropped. A separator
// over the whole selected value restarts at "0.|00" with Modified set to 0. Overwriting decimals
// and the second-separator caret move work as for floats.
const std::vector<KeyRow> kMoneyRows = {
    {"MoneyDigitRegroups", kMoney2, "1,234|", '5', false, kPassed, nullptr, kUntouched, true, 0, kRegroup},
    {"MoneyBackspaceRegroups", kMoney2, "1,234|", kBackspace, false, kPassed, nullptr, kUntouched, true, 0,
     kRegroup},
    {"MoneySecondSeparatorMovesCaret", kMoney2, "1,234.50|", '.', false, kRefused, "1,234.|50", kUntouched,
     false},
    {"MoneySeparatorOverWholeValueStartsAtZero", kMoney2, "[1,234.50]", '.', false, kRefused, "0.|00", 0,
     false},
    {"MoneySeparatorWithoutPrecisionRefused",
     {.type = etMoney},
     "12|",
     '.',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false},
    {"MoneyGroupSeparatorDropped", kMoney2, "12|", ',', false, kRefused, nullptr, kUntouched, true},
    {"MoneySeparatorIntoEmptyGivesZero", kMoney2, "|", '.', false, kHandled, "0.|", 1, true},
    {"MoneySeparatorPasses", kMoney2, "1,234|", '.', false, kPassed, nullptr, kUntouched, true, 0, kRegroup},
    {"MoneySeparatorMisplacedRefused", kMoney2, "1,23|4", '.', false, kRefused, nullptr, kUntouched, false},
    {"MoneyDecimalsFullRefused", kMoney2, "1.50|", '5', false, kRefused, nullptr, kUntouched, false},
    {"MoneyDigitOverwritesDecimal", kMoney2, "1.|50", '7', false, kPassed, "1.[5]0", kUntouched, true, 0,
     kRegroup},
    {"MoneyLetterDropped", kMoney2, "1|", 'x', false, kRefused, nullptr, kUntouched, true},
    {"MoneySignAdded",
     {.type = etMoney, .precision = 2, .isSigned = true},
     "1,234|",
     '-',
     false,
     kHandled,
     "-1,234|",
     1,
     true},
};

// Upper and lower case convert the character before passing it, accented letters included; mixed
// case passes it unchanged and asks for RecaseMixed afterwards. Hex passes a to f and '-'.
// Alpha-numeric drops punctuation and accented letters. Valid chars compares whole code points, so
// a listed multi-byte character passes and Backspace always passes.
const std::vector<KeyRow> kTextTypeRows = {
    {"UppercaseConverts", {.type = etUppercase}, "|", 'a', false, kPassed, nullptr, kUntouched, true, 'A'},
    {"UppercaseConvertsAccent",
     {.type = etUppercase},
     "|",
     U'\u00E9',
     false,
     kPassed,
     nullptr,
     kUntouched,
     true,
     U'\u00C9'},
    {"LowercaseConverts", {.type = etLowerCase}, "|", 'Q', false, kPassed, nullptr, kUntouched, true, 'q'},
    {"MixedCasePassesThenRecases",
     {.type = etMixedCase},
     "|",
     'a',
     false,
     kPassed,
     nullptr,
     kUntouched,
     true,
     0,
     TAfterPass::RecaseMixed},
    {"PasswordPasses", {.type = etPassword}, "|", 'x', false, kPassed, nullptr, kUntouched, true},
    {"HexLetterPasses", {.type = etHex}, "|", 'f', false, kPassed, nullptr, kUntouched, true},
    {"HexMinusPasses", {.type = etHex}, "|", '-', false, kPassed, nullptr, kUntouched, true},
    {"HexOtherLetterDropped", {.type = etHex}, "|", 'g', false, kRefused, nullptr, kUntouched, true},
    {"AlphaNumericLetterPasses",
     {.type = etAlphaNumeric},
     "|",
     'Z',
     false,
     kPassed,
     nullptr,
     kUntouched,
     true},
    {"AlphaNumericPunctuationDropped",
     {.type = etAlphaNumeric},
     "|",
     '_',
     false,
     kRefused,
     nullptr,
     kUntouched,
     true},
    {"AlphaNumericAccentDropped",
     {.type = etAlphaNumeric},
     "|",
     U'\u00E9',
     false,
     kRefused,
     nullptr,
     kUntouched,
     true},
    {"ValidCharListed",
     {.type = etValidChars, .validChars = "ab\u20AC"},
     "|",
     U'\u20AC',
     false,
     kPassed,
     nullptr,
     kUntouched,
     true},
    {"ValidCharNotListed",
     {.type = etValidChars, .validChars = "ab"},
     "|",
     'c',
     false,
     kRefused,
     nullptr,
     kUntouched,
     true},
    {"ValidCharsBackspace",
     {.type = etValidChars, .validChars = "ab"},
     "a|",
     kBackspace,
     false,
     kPassed,
     nullptr,
     kUntouched,
     true},
};

// The range marks are the literal characters in every locale.
const std::vector<KeyRow> kRangeRows = {
    {"RangeMarkFirstRefused",
     {.type = etRange},
     "|",
     ',',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false,
     0,
     TAfterPass::Nothing,
     true},
    {"RangeCommaAfterDigitPasses",
     {.type = etRange},
     "1|",
     ',',
     false,
     kPassed,
     nullptr,
     kUntouched,
     true,
     0,
     TAfterPass::Nothing,
     true},
    {"RangeDashAfterCommaRefused",
     {.type = etRange},
     "1,|",
     '-',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false,
     0,
     TAfterPass::Nothing,
     true},
    {"RangeMarkBeforeMarkRefused",
     {.type = etRange},
     "1|;2",
     ',',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false,
     0,
     TAfterPass::Nothing,
     true},
    {"RangeSemicolonPasses",
     {.type = etRange},
     "1-2|",
     ';',
     false,
     kPassed,
     nullptr,
     kUntouched,
     true,
     0,
     TAfterPass::Nothing,
     true},
    {"RangeDigitPasses",
     {.type = etRange},
     "1,|",
     '2',
     false,
     kPassed,
     nullptr,
     kUntouched,
     true,
     0,
     TAfterPass::Nothing,
     true},
    {"RangePointDropped",
     {.type = etRange},
     "1|",
     '.',
     false,
     kRefused,
     nullptr,
     kUntouched,
     true,
     0,
     TAfterPass::Nothing,
     true},
    {"RangeMarkRightBehindPrefixRefused",
     {.type = etRange, .prefix = "#"},
     "#|",
     '-',
     false,
     kRefused,
     nullptr,
     kUntouched,
     false,
     0,
     TAfterPass::Nothing,
     true},
    {"RangeMarkWithCaretInSuffix",
     {.type = etRange, .suffix = " pp"},
     "1 p|p",
     '-',
     false,
     kPassed,
     nullptr,
     kUntouched,
     true,
     0,
     TAfterPass::Nothing,
     true},
};

// Each table runs once per separator pair, named from the row and the pair.
INSTANTIATE_TEST_SUITE_P(Common, KeyFilterTest, RowsWithBothPairs(kCommonRows), RowAndPairName<KeyRow>);
INSTANTIATE_TEST_SUITE_P(LengthLimit, KeyFilterTest, RowsWithBothPairs(kLengthLimitRows),
                         RowAndPairName<KeyRow>);
INSTANTIATE_TEST_SUITE_P(Numeric, KeyFilterTest, RowsWithBothPairs(kNumericRows), RowAndPairName<KeyRow>);
INSTANTIATE_TEST_SUITE_P(Float, KeyFilterTest, RowsWithBothPairs(kFloatRows), RowAndPairName<KeyRow>);
INSTANTIATE_TEST_SUITE_P(Money, KeyFilterTest, RowsWithBothPairs(kMoneyRows), RowAndPairName<KeyRow>);
INSTANTIATE_TEST_SUITE_P(TextTypes, KeyFilterTest, RowsWithBothPairs(kTextTypeRows), RowAndPairName<KeyRow>);
// Range marks ',', '-' and ';' pass only right after a digit. A mark first in the value, after
// another mark, right before a mark or right behind a prefix is refused, while a caret inside the
// suffix after a digit still takes one. '.' is dropped with after-steps.
INSTANTIATE_TEST_SUITE_P(Range, KeyFilterTest, RowsWithBothPairs(kRangeRows), RowAndPairName<KeyRow>);

class KeyFilterPairTest : public ::testing::TestWithParam<SeparatorPair> {};

// Enter without Ctrl is handled by the filter and goes only to KeyPress, with no after-steps and
// no new content.
TEST_P(KeyFilterPairTest, EnterGoesToKeyPressAndNoFurther) {
    const TAdvEditSettings settings = Settings(kFloat2, GetParam().separators);
    const TKeyDecision decision = FilterKey(settings, {Marked("1|"), 13});
    EXPECT_EQ(decision.Verdict, kHandled);
    EXPECT_TRUE(decision.CallKeyPress);
    EXPECT_FALSE(decision.RunAfterSteps);
    EXPECT_FALSE(decision.Content);
}

// With ExcelStyleDecimalSeparator set, '.' with the keypad scan code becomes the locale's decimal
// separator while '.' from the main keyboard stays '.'. With the setting off, the keypad '.' stays
// '.' too. The scan code sits from bit 16 of the key data.
TEST_P(KeyFilterPairTest, KeypadDecimalKeyTypesTheLocaleSeparator) {
    const TSeparators& separators = GetParam().separators;
    const platform::LPARAM keypad = platform::LPARAM(0x53) << 16; // the keypad's scan code
    const platform::LPARAM mainKeyboard = platform::LPARAM(0x34) << 16;
    TAdvEditSettings settings = Settings({.type = etString}, separators);
    settings.ExcelStyleDecimalSeparator = true;
    EXPECT_EQ(FilterKey(settings, {Marked("1|"), '.', keypad}).Character, separators.Decimal);
    EXPECT_EQ(FilterKey(settings, {Marked("1|"), '.', mainKeyboard}).Character, U'.');
    settings.ExcelStyleDecimalSeparator = false;
    EXPECT_EQ(FilterKey(settings, {Marked("1|"), '.', keypad}).Character, U'.');
}

// Once turned into the locale's separator, the keypad '.' follows the float rules: into an empty
// value it gives "0" plus the separator, and a second separator is refused.
TEST_P(KeyFilterPairTest, KeypadSeparatorFollowsTheFloatRules) {
    TAdvEditSettings settings = Settings(kFloat2, GetParam().separators);
    settings.ExcelStyleDecimalSeparator = true;
    const platform::LPARAM keypad = platform::LPARAM(1) << 22;
    const TKeyDecision intoEmpty = FilterKey(settings, {Marked("|"), '.', keypad});
    ASSERT_TRUE(intoEmpty.Content);
    EXPECT_EQ(Marks(*intoEmpty.Content), Localised("0.|", settings.Separators));
    const TKeyDecision second =
        FilterKey(settings, {Marked(Localised("2|.00", settings.Separators)), '.', keypad});
    EXPECT_EQ(second.Verdict, kRefused);
}

// Names each instance after its separator pair.
INSTANTIATE_TEST_SUITE_P(Pairs, KeyFilterPairTest, ::testing::ValuesIn(BothSeparatorPairs()),
                         [](const ::testing::TestParamInfo<SeparatorPair>& info) { return info.param.name; });

// A locale whose separators are not both of "," and ".": the literal marks keep their own rules
// and the locale's characters, a multi-byte one too, are typed like separators.
TEST(KeyFilterOtherLocale, LiteralAndLocaleSeparators) {
    // The decimal separator is ',' and the group separator a multi-byte character, so '.' is no
    // separator at all.
    const TAdvEditSettings settings = Settings(kFloat2, {',', U'\u202F'});
    // A float field refuses a '.' that is no separator.
    EXPECT_EQ(FilterKey(settings, {Marked("12|"), '.'}).Verdict, kRefused);
    EXPECT_EQ(FilterKey(settings, {Marked("12|"), ','}).Verdict, kPassed);
    EXPECT_EQ(FilterKey(settings, {Marked("1|"), U'\u202F'}).Verdict, kPassed);
    // The decimal mark is placed against the group mark as in the ',' and '.' rows: two digits
    // after it is refused, three pass.
    EXPECT_EQ(FilterKey(settings, {Marked("1\u202F23|4"), ','}).Verdict, kRefused);
    EXPECT_EQ(FilterKey(settings, {Marked("1\u202F234|"), ','}).Verdict, kPassed);
    const TAdvEditSettings arabic = Settings(kFloat2, {U'\u066B', U'\u066C'});
    // A multi-byte decimal separator into an empty value is handled like a one-byte one, giving
    // "0" plus the separator.
    const TKeyDecision intoEmpty = FilterKey(arabic, {Marked("|"), U'\u066B'});
    ASSERT_TRUE(intoEmpty.Content);
    EXPECT_EQ(Marks(*intoEmpty.Content), "0\u066B|");
    EXPECT_EQ(FilterKey(arabic, {Marked("12|"), U'\u066B'}).Verdict, kPassed);
}

struct TypingRow {
    const char* name;
    FieldSetup field;
    const char* before;
    const char* keys; // UTF-8; "\b" is Backspace, "\r" Enter
    const char* after;
    // Expected modified flag after the whole sequence; a caret move alone leaves it false.
    bool modified;
    // Count of Tabs the field posts, which TabOnFullLength causes when the limit is reached.
    int tabsPosted = 0;
};

class TypingTest : public ::testing::TestWithParam<std::tuple<TypingRow, SeparatorPair>> {};

TEST_P(TypingTest, TypesThroughTheRules) {
    const TypingRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, std::get<1>(GetParam()).separators);
    TypingField field(settings, Localised(row.before, settings.Separators));
    // Split into code points so a multi-byte character arrives as one key.
    const std::u32string keys = ToCodePoints(Localised(row.keys, settings.Separators));
    field.Type(keys);
    EXPECT_EQ(Marks(field.content), Localised(row.after, settings.Separators));
    EXPECT_EQ(field.isModified, row.modified);
    EXPECT_EQ(field.tabsPosted, row.tabsPosted);
    // Each '\r' in the keys must reach KeyPress exactly once.
    EXPECT_EQ(field.keyPresses, std::ranges::count(keys, U'\r'));
}

// A numeric field of three characters that posts a Tab once it is full.
constexpr FieldSetup kTabbing{.type = etNumeric, .lengthLimit = 3, .tabOnFullLength = true};

// "2|.00" plus '.' moves the caret to "2.|00" without modifying, and a following '5' overwrites
// the first decimal, giving "2.5|0". Without precision "1.5" types "15" because the separator is
// refused. With the limit, "1234.56" types "123.56". Mixed case turns "john mcdonald" into "John
// McDonald" and "henry iii" into "Henry III".
INSTANTIATE_TEST_SUITE_P(
    Sequences, TypingTest,
    RowsWithBothPairs(std::vector<TypingRow>{
        {"TypesAFullNumber", kFloat2, "|", "12.34", "12.34|", true},
        {"RefusesADigitBeyondPrecision", kFloat2, "|", "12.345", "12.34|", true},
        {"DigitBehindSeparatorOverwrites", kFloat2, "12.|34", "5", "12.5|4", true},
        {"SeparatorIntoEmptyGivesZero", kFloat2, "|", ".", "0.|", true},
        {"SeparatorIntoEmptyThenDigit", kFloat2, "|", ".5", "0.5|", true},
        {"SeparatorInto200MovesCaret", kFloat2, "2|.00", ".", "2.|00", false},
        {"SeparatorInto200ThenDigit", kFloat2, "2|.00", ".5", "2.5|0", true},
        {"WithoutPrecisionNoSeparator", {.type = etFloat}, "|", "1.5", "15|", true},
        {"UnsignedIgnoresMinus", kFloat2, "|", "-12", "12|", true},
        {"SignedMinusToggles", kSignedFloat2, "|", "12-", "-12|", true},
        {"SignedMinusTogglesBack", kSignedFloat2, "|", "12--", "12|", true},
        {"NumericRefusesLetters", {.type = etNumeric}, "|", "1a2", "12|", true},
        {"EnterIsConsumed", kFloat2, "1|", "\r", "1|", false},
        {"MoneyGroupsAsTyped", kMoney2, "|", "1234567", "1,234,567|", true},
        {"MoneyKeepsDecimals", kMoney2, "|", "1234.5", "1,234.5|", true},
        {"MoneyBackspaceRegroups", kMoney2, "1,234|", "\b", "123|", true},
        {"MoneyDecimalsFull", kMoney2, "|", "1.234", "1.23|", true},
        {"LengthLimitStopsIntegerPart", kLimited3, "|", "12345", "123|", true},
        {"LengthLimitAllowsDecimals", kLimited3, "|", "1234.56", "123.56|", true},
        {"TabOnFullLength", kTabbing, "|", "123", "123|", true, 1},
        {"TabOnFullLengthBehindPrefix",
         {.type = etNumeric, .prefix = "#", .lengthLimit = 3, .tabOnFullLength = true},
         "#|",
         "123",
         "#123|",
         true,
         1},
        {"NoTabBeforeFull", kTabbing, "|", "12", "12|", true, 0},
        {"UppercaseTyping", {.type = etUppercase}, "|", "ab1", "AB1|", true},
        {"MixedCaseTyping", {.type = etMixedCase}, "|", "john mcdonald", "John McDonald|", true},
        {"MixedCaseRoman", {.type = etMixedCase}, "|", "henry iii", "Henry III|", true},
        {"MixedCaseBackspaceKeepsCaret", {.type = etMixedCase}, "ab|c", "\b", "A|c", true},
        {"ValidCharsTyping", {.type = etValidChars, .validChars = "xy"}, "|", "xyz", "xy|", true},
    }),
    RowAndPairName<TypingRow>);

// AfterKey runs after the edit has taken a passed character. With the last argument true, "1234|"
// is regrouped to "1,234|" with SwallowNextChange and SetModified set. With it false and text
// "12|", neither flag is set.
TEST(AfterKey, RegroupingSwallowsItsOwnChangeNotification) {
    const TAdvEditSettings settings = Settings(kMoney2, {});
    const TKeyDecision decision = FilterKey(settings, {Marked("123|"), '4'});
    const TAfterKeyResult grouped = AfterKey(settings, decision, Marked("1234|"), true);
    ASSERT_TRUE(grouped.Content);
    EXPECT_EQ(Marks(*grouped.Content), "1,234|");
    EXPECT_TRUE(grouped.SwallowNextChange);
    EXPECT_TRUE(grouped.SetModified);
    const TAfterKeyResult unchanged = AfterKey(settings, decision, Marked("12|"), false);
    EXPECT_FALSE(unchanged.SwallowNextChange);
    EXPECT_FALSE(unchanged.SetModified);
}

// No content comes back after the decimal separator, after Backspace empties the value, or when
// the value is only '-'.
TEST(AfterKey, NoRegroupingForTheSeparatorOrAnEmptyValue) {
    const TAdvEditSettings settings = Settings(kMoney2, {});
    const TKeyDecision separator = FilterKey(settings, {Marked("1234|"), '.'});
    EXPECT_FALSE(AfterKey(settings, separator, Marked("1234.|"), true).Content);
    const TKeyDecision backspace = FilterKey(settings, {Marked("1|"), kBackspace});
    EXPECT_FALSE(AfterKey(settings, backspace, Marked("|"), true).Content);
    const TKeyDecision digit = FilterKey(settings, {Marked("|"), '5'});
    EXPECT_FALSE(AfterKey(settings, digit, Marked("-|"), true).Content);
}

} // namespace
} // namespace fundara::controls::testing

/*
 * Tests Paste and SelectedValueText. Paste takes a request of marked field text, optional
 * clipboard text, a read-only flag and a maximum length, plus an optional approval callback. It
 * returns an optional new content and an UpdateLookup flag. SelectedValueText returns the selected
 * part of the value without prefix and suffix. Table rows run per separator pair, and clipboard
 * text is localised like the field text.
 */
#include "controls/AdvEditPaste.h"

#include "AdvEditTestSupport.h"

namespace fundara::controls::testing {
namespace {

using testing::PrintTo; // rows print as their names

struct PasteRow {
    const char* name;
    FieldSetup field;
    const char* before;
    const char* clipboard; // nullptr: the clipboard holds no text
    const char* after;     // nullptr: the field keeps its content
    // Expected UpdateLookup: false for read-only, beyond the maximum length or a refused approval.
    // A paste refused by type still expects true.
    bool updateLookup;
    // Passed as the request's maximum length; rows with 0 paste without a length stop.
    int maxLength = 0;
    bool readOnly = false;
};

class PasteTest : public ::testing::TestWithParam<std::tuple<PasteRow, SeparatorPair>> {};

TEST_P(PasteTest, PastesByType) {
    const PasteRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, std::get<1>(GetParam()).separators);
    TPasteRequest request{Marked(Localised(row.before, settings.Separators)), std::nullopt, row.readOnly,
                          row.maxLength};
    // The clipboard stays std::nullopt unless the row has text, which stands for a clipboard
    // without text.
    if (row.clipboard)
        request.ClipboardText = Localised(row.clipboard, settings.Separators);
    // No approval callback, so only the type rules and the length decide.
    const TPasteResult result = Paste(settings, request, nullptr);
    EXPECT_EQ(result.Content ? Marks(*result.Content) : "none",
              row.after ? Localised(row.after, settings.Separators) : "none");
    EXPECT_EQ(result.UpdateLookup, row.updateLookup);
}

constexpr FieldSetup kFloat2{.type = etFloat, .precision = 2};
constexpr FieldSetup kMoney2{.type = etMoney, .precision = 2};

// Float and money are reformatted to the precision: "12" into empty gives "12|.00" with the caret
// after the pasted digits. Floats drop group marks ("1,234.5" to "1234.50") and money adds them.
// The maximum length counts the text after the selection is replaced: "1[23]" plus "456" is 4
// characters and passes, while "12|" plus "345" is 5 and stops.
INSTANTIATE_TEST_SUITE_P(
    Types, PasteTest,
    RowsWithBothPairs(std::vector<PasteRow>{
        {"StringInserted", {}, "ab|", "cd", "abcd|", true},
        {"StringReplacesSelectionAndSelectsIt", {}, "a[bc]d", "xyz", "a[xyz]d", true},
        {"PasswordInserted", {.type = etPassword}, "|", "s3cret", "s3cret|", true},
        {"NumericDigits", {.type = etNumeric}, "1|", "23", "123|", true},
        {"NumericLettersRefused", {.type = etNumeric}, "|", "12a", nullptr, true},
        {"NumericDecimalRefused", {.type = etNumeric}, "|", "1.5", nullptr, true},
        {"NumericMinusRefusedUnsigned", {.type = etNumeric}, "|", "-5", nullptr, true},
        {"NumericMinusSigned", {.type = etNumeric, .isSigned = true}, "|", "-5", "-5|", true},
        {"FloatOverWholeTextFormatted", kFloat2, "[2.00]", "1.5", "[1.5]0", true},
        {"FloatIntoEmptyFormatted", kFloat2, "|", "12", "12|.00", true},
        {"FloatGroupedNumber", kFloat2, "|", "1,234.5", "1234.50|", true},
        {"FloatLettersRefused", kFloat2, "|", "abc", nullptr, true},
        {"FloatDecimalRefusedWithoutPrecision", {.type = etFloat}, "|", "1.5", nullptr, true},
        {"FloatIntegerWithoutPrecision", {.type = etFloat}, "|", "15", "15|", true},
        {"FloatMinusRefusedUnsigned", kFloat2, "|", "-1", nullptr, true},
        {"FloatSecondSeparatorRefused", kFloat2, "1.5|", "2.5", nullptr, true},
        {"FloatBehindPrefix", {.type = etFloat, .precision = 2, .prefix = "$"}, "$1|", "2", "$12|.00", true},
        {"MoneyLongValueSelectedWhole", kMoney2, "|", "1234.5", "[1,234.50]", true},
        {"MoneyShortValueKeepsCaret", {.type = etMoney}, "|", "5", "5|", true},
        {"UppercaseConverted", {.type = etUppercase}, "a|", "bc", "ABC|", true},
        {"LowercaseConverted", {.type = etLowerCase}, "A|", "BC", "abc|", true},
        {"MixedCaseConverted", {.type = etMixedCase}, "john|", " SMITH", "John Smith|", true},
        {"AlphaNumericAccepted", {.type = etAlphaNumeric}, "|", "a1B2", "a1B2|", true},
        {"AlphaNumericPunctuationRefused", {.type = etAlphaNumeric}, "|", "a-1", nullptr, true},
        {"ValidCharsAccepted", {.type = etValidChars, .validChars = "abc"}, "|", "cab", "cab|", true},
        {"ValidCharsOtherRefused", {.type = etValidChars, .validChars = "abc"}, "|", "cad", nullptr, true},
        {"RangeNeverPasted", {.type = etRange}, "|", "1", nullptr, true},
        {"HexNeverPasted", {.type = etHex}, "|", "F", nullptr, true},
        {"NoTextOnClipboard", {}, "ab|", nullptr, nullptr, true},
        {"ReadOnlyDoesNothing", {}, "ab|", "cd", nullptr, false, 0, true},
        {"BeyondMaxLengthStops", {.type = etNumeric}, "12|", "345", nullptr, false, 4},
        {"WithinMaxLength", {.type = etNumeric}, "12|", "34", "1234|", true, 4},
        {"SelectionCountsAgainstMaxLength", {.type = etNumeric}, "1[23]", "456", "1[456]", true, 4},
    }),
    RowAndPairName<PasteRow>);

// The approval callback sees the value without prefix after the paste: "$1|2" plus "5" gives
// "152". Returning false drops both the content and UpdateLookup.
TEST(Paste, ApprovalSeesTheNewValueAndMayStopIt) {
    const TAdvEditSettings settings = Settings({.prefix = "$"}, {});
    std::string seen;
    const TPasteResult allowed = Paste(settings, {Marked("$1|2"), "5"}, [&seen](const std::string& text) {
        seen = text;
        return true;
    });
    EXPECT_EQ(seen, "152");
    ASSERT_TRUE(allowed.Content);
    EXPECT_EQ(Marks(*allowed.Content), "$15|2");
    const TPasteResult stopped =
        Paste(settings, {Marked("$1|2"), "5"}, [](const std::string&) { return false; });
    EXPECT_FALSE(stopped.Content);
    EXPECT_FALSE(stopped.UpdateLookup);
}

// A selection reaching into the prefix or suffix is clipped to the value, and a bare caret gives
// an empty string.
TEST(SelectedValueText, TheSelectionWithinTheValue) {
    const TAdvEditSettings settings = Settings({.prefix = "$", .suffix = " m"}, {});
    EXPECT_EQ(SelectedValueText(settings, Marked("$1[2.3]4 m")), "2.3");
    EXPECT_EQ(SelectedValueText(settings, Marked("[$12 m]")), "12");
    EXPECT_EQ(SelectedValueText(settings, Marked("$12| m")), "");
}

} // namespace
} // namespace fundara::controls::testing

/*
 * Tests for the key-down stage of the advanced edit field. KeyDownRule takes the settings, a
 * virtual key with the marked field text and a visibility flag. It decides whether the edit gets
 * the key (possibly as another key), whether the field moves the caret itself, whether the value
 * counts as modified and whether a Tab is posted. AfterKeyDown then settles the content once the
 * edit has handled the key, for example regrouping money. Rows write texts with ',' and '.' plus
 * caret and selection marks, and are paired with separator pairs by RowsWithBothPairs. Those texts
 * are localised to the pair before the call and again before comparing.
 */
#include "controls/AdvEditKeyDown.h"

#include "AdvEditTestSupport.h"
#include "platform/input/VirtualKeys.h"

namespace fundara::controls::testing {
namespace {

using namespace platform;
using testing::PrintTo; // rows print as their names

// Becomes the shift flag of TKeyDown. WithShift turns Home and End into selecting moves, as in
// ShiftEndSelectsToSuffix.
enum Shift { NoShift, WithShift };

struct KeyDownRow {
    const char* name;
    // Type, precision, affixes and length limit, turned into settings by Settings together with
    // the row's separator pair.
    FieldSetup field;
    // Text with caret or selection before the key, written with ',' and '.' and localised per
    // pair.
    const char* before;
    UINT key;
    const char* passedAs; // nullptr: swallowed; otherwise the key the edit gets
    const char* after;    // the field's own move of the caret, nullptr: none
    // Expected SetModified: rows that pass Delete or Backspace expect true when the key will
    // change the value itself, as in DeleteModifies.
    bool setModified = false;
    Shift shift = NoShift;
};

// Maps the virtual keys the rows use to names so expectations compare strings. Any other key gives
// "other", so an unexpected passed key fails with that word.
const char* KeyName(UINT key) {
    switch (key) {
    case VK_TAB:
        return "Tab";
    case VK_RETURN:
        return "Enter";
    case VK_BACK:
        return "Backspace";
    case VK_DELETE:
        return "Delete";
    case VK_LEFT:
        return "Left";
    case VK_RIGHT:
        return "Right";
    case VK_HOME:
        return "Home";
    case VK_END:
        return "End";
    default:
        return "other";
    }
}

class KeyDownTest : public ::testing::TestWithParam<std::tuple<KeyDownRow, SeparatorPair>> {};

TEST_P(KeyDownTest, DecidesEachKey) {
    const KeyDownRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, std::get<1>(GetParam()).separators);
    // The third field is the shift state; Ctrl stays at its default.
    const TKeyDown key{Marked(Localised(row.before, settings.Separators)), row.key, row.shift == WithShift};
    // The last argument is the visibility flag that EnterTest varies; here it stays true.
    const TKeyDownDecision decision = KeyDownRule(settings, key, true);
    const bool passed = decision.Verdict == TKeyDownVerdict::Passed;
    // A passed decision prints as its key's name, so a row can expect a key other than the one
    // pressed.
    EXPECT_EQ(passed ? KeyName(decision.Key) : "swallowed", row.passedAs ? row.passedAs : "swallowed");
    // Content is set only when the field moves the caret itself; its marked form is compared with
    // the localised after text.
    EXPECT_EQ(decision.Content ? Marks(*decision.Content) : "none",
              row.after ? Localised(row.after, settings.Separators) : "none");
    EXPECT_EQ(decision.SetModified, row.setModified);
    // PostTab is only varied in EnterTest; with these settings even the Enter row posts nothing.
    EXPECT_FALSE(decision.PostTab);
}

// A two-character suffix: Right, Delete and End must not run past the value into it.
constexpr FieldSetup kSuffix{.type = etFloat, .precision = 2, .suffix = " m"};
constexpr FieldSetup kPrefix{.type = etFloat, .precision = 2, .prefix = "$"};
// Integer part limited to three digits. Deleting the separator of "123.45" would give 12345 with
// five integer digits, so it is swallowed; "1.45" gives 145 and passes.
constexpr FieldSetup kLimit3{.type = etFloat, .precision = 2, .lengthLimit = 3};

// Backspace behind the prefix is swallowed right behind it and one character in ("$2|.00"), and
// passed only from two characters in. Shift+Home over "$2.[0]0" keeps the selection's far end and
// extends it to the value start, giving "$[2.0]0".
INSTANTIATE_TEST_SUITE_P(
    Rules, KeyDownTest,
    RowsWithBothPairs(std::vector<KeyDownRow>{
        {"RightAtValueEndBeforeSuffix", kSuffix, "2.00| m", VK_RIGHT, nullptr, nullptr},
        {"RightInsideValue", kSuffix, "2.0|0 m", VK_RIGHT, "Right", nullptr},
        {"RightWithoutSuffix", {.type = etFloat, .precision = 2}, "2.00|", VK_RIGHT, "Right", nullptr},
        {"DeleteAtValueEndBeforeSuffix", kSuffix, "2.00| m", VK_DELETE, nullptr, nullptr},
        {"DeleteSelectionEndingAtSuffix", kSuffix, "2.[00] m", VK_DELETE, "Delete", nullptr, true},
        {"LeftAtValueStartBehindPrefix", kPrefix, "$|2.00", VK_LEFT, nullptr, nullptr},
        {"LeftInsideValue", kPrefix, "$2|.00", VK_LEFT, "Left", nullptr},
        {"LeftWithoutPrefix", {.type = etFloat}, "|2", VK_LEFT, "Left", nullptr},
        {"EndStopsBeforeSuffix", kSuffix, "2|.00 m", VK_END, nullptr, "2.00| m"},
        {"ShiftEndSelectsToSuffix", kSuffix, "2|.00 m", VK_END, nullptr, "2[.00] m", false, WithShift},
        {"EndWithoutSuffix", kPrefix, "$2|.00", VK_END, "End", nullptr},
        {"HomeStopsBehindPrefix", kPrefix, "$2.0|0", VK_HOME, nullptr, "$|2.00"},
        {"ShiftHomeSelectsFromPrefix", kPrefix, "$2.[0]0", VK_HOME, nullptr, "$[2.0]0", false, WithShift},
        {"HomeWithoutPrefix", kSuffix, "2.0|0 m", VK_HOME, "Home", nullptr},
        {"BackspaceRightBehindPrefix", kPrefix, "$|2.00", VK_BACK, nullptr, nullptr},
        {"BackspaceOneIntoValue", kPrefix, "$2|.00", VK_BACK, nullptr, nullptr},
        {"BackspaceFurtherInModifies", kPrefix, "$2.|00", VK_BACK, "Backspace", nullptr, true},
        {"BackspaceWithoutPrefixLeftToTheFilter", {.type = etFloat}, "2|", VK_BACK, "Backspace", nullptr},
        {"DeleteModifies", {.type = etFloat}, "|2", VK_DELETE, "Delete", nullptr, true},
        {"DeleteInsidePrefixLeftToTheEdit", kPrefix, "|$2.00", VK_DELETE, "Delete", nullptr},
        {"DeleteJoiningBeyondLimit", kLimit3, "123|.45", VK_DELETE, nullptr, nullptr},
        {"DeleteJoiningWithinLimit", kLimit3, "1|.45", VK_DELETE, "Delete", nullptr, true},
        {"DeleteSelectionJoiningBeyondLimit", kLimit3, "12[3.]45", VK_DELETE, nullptr, nullptr},
        {"DeleteDigitWithinLimit", kLimit3, "1|23.45", VK_DELETE, "Delete", nullptr, true},
        {"EnterWithoutReturnIsTab", {.type = etFloat}, "2|", VK_RETURN, "Enter", nullptr},
    }),
    RowAndPairName<KeyDownRow>);

// One Enter press: the ReturnIsTab setting, Ctrl held, field visibility, the key the edit should
// get and whether a Tab is posted.
struct EnterRow {
    const char* name;
    bool returnIsTab;
    bool ctrl;
    bool visible;
    const char* passedAs;
    bool postTab;
};

class EnterTest : public ::testing::TestWithParam<EnterRow> {};

TEST_P(EnterTest, MovesOnWithReturnIsTab) {
    const EnterRow& row = GetParam();
    TAdvEditSettings settings;
    settings.ReturnIsTab = row.returnIsTab;
    // The fourth field of TKeyDown is Ctrl.
    const TKeyDown key{Marked("12|"), VK_RETURN, false, row.ctrl};
    const TKeyDownDecision decision = KeyDownRule(settings, key, row.visible);
    // Enter is passed in every row here; only the key it becomes and PostTab vary.
    EXPECT_EQ(decision.Verdict, TKeyDownVerdict::Passed);
    EXPECT_STREQ(KeyName(decision.Key), row.passedAs);
    EXPECT_EQ(decision.PostTab, row.postTab);
}

// A Tab is posted only with ReturnIsTab on, the field visible and no Ctrl. A hidden field still
// gets Tab but posts nothing, and Ctrl+Enter stays Enter.
INSTANTIATE_TEST_SUITE_P(Enter, EnterTest,
                         ::testing::Values(EnterRow{"Plain", false, false, true, "Enter", false},
                                           EnterRow{"ReturnIsTab", true, false, true, "Tab", true},
                                           EnterRow{"ReturnIsTabHidden", true, false, false, "Tab", false},
                                           EnterRow{"CtrlEnterUnchanged", true, true, true, "Enter", false}),
                         RowName<EnterRow>);

struct AfterRow {
    const char* name;
    FieldSetup field;
    UINT key;
    const char* now;
    const char* after; // nullptr: the content stays
    // Expected SwallowNextChange, true in the rows where money is regrouped after Delete.
    bool swallowed = false;
};

class AfterKeyDownTest : public ::testing::TestWithParam<std::tuple<AfterRow, SeparatorPair>> {};

TEST_P(AfterKeyDownTest, SettlesTheContent) {
    const AfterRow& row = std::get<0>(GetParam());
    const TAdvEditSettings settings = Settings(row.field, std::get<1>(GetParam()).separators);
    const TAfterKeyDown after =
        AfterKeyDown(settings, row.key, Marked(Localised(row.now, settings.Separators)));
    EXPECT_EQ(after.SwallowNextChange, row.swallowed);
    EXPECT_EQ(after.Content ? Marks(*after.Content) : "none",
              row.after ? Localised(row.after, settings.Separators) : "none");
}

// Money regroups only after Delete. "1,|34.50" loses its misplaced group mark and becomes
// "1|34.50"; "1|2345.00" becomes "12|,345.00" with the caret kept after the same digit. A caret or
// selection start inside a prefix moves to the prefix end.
INSTANTIATE_TEST_SUITE_P(
    Rules, AfterKeyDownTest,
    RowsWithBothPairs(std::vector<AfterRow>{
        {"MoneyRegroupedAfterDelete",
         {.type = etMoney, .precision = 2},
         VK_DELETE,
         "1,|34.50",
         "1|34.50",
         true},
        {"MoneyGroupedAfterDelete",
         {.type = etMoney, .precision = 2},
         VK_DELETE,
         "1|2345.00",
         "12|,345.00",
         true},
        {"FloatNotRegrouped", {.type = etFloat, .precision = 2}, VK_DELETE, "1|2345.00", nullptr},
        {"MoneyOnlyAfterDelete", {.type = etMoney, .precision = 2}, VK_RIGHT, "1|2345.00", nullptr},
        {"CaretInPrefixToItsEnd", {.type = etString, .prefix = "ab"}, VK_LEFT, "a|bc", "ab|c"},
        {"CaretAtPrefixEndStays", {.type = etString, .prefix = "ab"}, VK_LEFT, "ab|c", nullptr},
        {"SelectionFromPrefixClipped", {.type = etString, .prefix = "ab"}, VK_LEFT, "a[bc]", "ab[c]"},
    }),
    RowAndPairName<AfterRow>);

} // namespace
} // namespace fundara::controls::testing

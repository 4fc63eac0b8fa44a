/*
 * Presses key sequences in TAdvEdit fields that carry a prefix and suffix, a length limit, or
 * money grouping, then compares the whole window text with its selection marked. Each row opens
 * the form under one regional setting and focuses the named field so its value starts selected. It
 * then presses the keys one at a time with a pump after each and checks the marked text and
 * IsModified. Two further tests check that Enter moves focus only when ReturnIsTab is set.
 */
#include "AdvEditFormFixture.h"
#include "AdvEditTestSupport.h"

#include <vector>

namespace fundara::controls::testing {
namespace {

using namespace platform;

// priced shows "$12.50 m" in its window, limited has LengthLimit 1 and ReturnIsTab, and money
// groups its value.
const char* layout = R"(object Keys: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 120
  object priced: TAdvEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    EditType = etFloat
    Precision = 2
    Prefix = '$'
    Suffix = ' m'
    Text = '12.50'
    TabOrder = 0
  end
  object limited: TAdvEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 21
    EditType = etFloat
    Precision = 2
    LengthLimit = 1
    ReturnIsTab = True
    Text = '1.50'
    TabOrder = 1
  end
  object money: TAdvEdit
    Left = 8
    Top = 72
    Width = 120
    Height = 21
    EditType = etMoney
    Precision = 2
    Text = '12345.00'
    TabOrder = 2
  end
end
)";

// A virtual key, optionally pressed with Shift held down.
struct Key {
    UINT key;
    bool shift = false;
};

struct KeysRow {
    const char* name;
    const char* field;
    std::vector<Key> keys;
    const char* after; // the window text with its selection, written for the "." / "," locale
    bool modified = false;
};

class TAdvEditKeys : public AdvEditForm {
protected:
    void Press(const Key& key) {
        if (key.shift)
            host.PressKey(VK_SHIFT);
        host.TypeKey(key.key);
        if (key.shift)
            host.ReleaseKey(VK_SHIFT);
        Pump();
    }
    // The window text with its selection marked.
    std::string Window(TAdvEdit& field) {
        // Text() holds the value alone, so the prefix and suffix are added around it to rebuild
        // what the window shows.
        return Marks({field.Prefix() + field.Text() + field.Suffix(), field.SelStart(), field.SelLength()});
    }
};

class KeyDownThroughTheField : public TAdvEditKeys,
                               public ::testing::WithParamInterface<std::tuple<KeysRow, RegionalSettings>> {};

// The field is entered with its value selected, then the keys are pressed.
TEST_P(KeyDownThroughTheField, MovesAndEditsAsTheRulesSay) {
    const KeysRow& row = std::get<0>(GetParam());
    Open(layout, std::get<1>(GetParam()));
    TAdvEdit& field = *Field(row.field);
    // Focus is set directly, not by Tab, so each row starts in its own field with the value
    // selected.
    field.SetFocus();
    Pump();
    for (const Key& key : row.keys)
        Press(key);
    EXPECT_EQ(Window(field), Local(row.after));
    EXPECT_EQ(field.IsModified(), row.modified);
}

// In the expected strings a bar marks the caret and brackets mark a selection. For example, money
// shows "12,345.00". Home and three Rights put the caret after "12,", and Delete removes the "3",
// leaving "1245.00", which is regrouped to "1,245.00" with the caret after "1,2". In limited,
// deleting the "." after "1" would join the digits into "150", beyond LengthLimit 1, so the key is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownThroughTheField,
    ::testing::Combine(
        ::testing::ValuesIn(std::vector<KeysRow>{
            {"HomeStopsBehindPrefix", "priced", {{VK_END}, {VK_HOME}}, "$|12.50 m"},
            {"EndStopsBeforeSuffix", "priced", {{VK_HOME}, {VK_END}}, "$12.50| m"},
            {"RightStopsAtSuffix", "priced", {{VK_END}, {VK_RIGHT}, {VK_RIGHT}}, "$12.50| m"},
            {"LeftStopsAtPrefix", "priced", {{VK_HOME}, {VK_LEFT}}, "$|12.50 m"},
            {"ShiftEndSelectsTheValue", "priced", {{VK_HOME}, {VK_END, true}}, "$[12.50] m"},
            {"ShiftHomeSelectsTheValue", "priced", {{VK_END}, {VK_HOME, true}}, "$[12.50] m"},
            {"DeleteAtSuffixKeepsIt", "priced", {{VK_END}, {VK_DELETE}}, "$12.50| m"},
            {"DeleteInsideValue", "priced", {{VK_HOME}, {VK_DELETE}}, "$|2.50 m", true},
            {"DeleteJoiningBeyondLimitRefused", "limited", {{VK_HOME}, {VK_RIGHT}, {VK_DELETE}}, "1|.50"},
            {"DeleteWithinLimit", "limited", {{VK_HOME}, {VK_DELETE}}, "|.50", true},
            {"MoneyRegroupedAfterDelete",
             "money",
             {{VK_HOME}, {VK_RIGHT}, {VK_RIGHT}, {VK_RIGHT}, {VK_DELETE}},
             "1,2|45.00",
             true},
        }),
        BothRegionalSeparators()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + SeparatorsName(std::get<1>(info.param));
    });

class EnterThroughTheField : public TAdvEditKeys, public ::testing::WithParamInterface<RegionalSettings> {};

// One Tab, not two: the key that became Tab moves nowhere by itself.
TEST_P(EnterThroughTheField, EnterWithReturnIsTabMovesToTheNextField) {
    Open(layout, GetParam());
    Field("limited")->SetFocus();
    Pump();
    // The converted key gives exactly one Tab, from limited to money, and types nothing.
    Press({VK_RETURN});
    EXPECT_EQ(GetFocus(), Field("money")->Handle());
    EXPECT_EQ(Field("limited")->Text(), Local("1.50")) << "Enter types nothing";
}

TEST_P(EnterThroughTheField, EnterWithoutReturnIsTabStays) {
    Open(layout, GetParam());
    Field("priced")->SetFocus();
    Pump();
    // priced has no ReturnIsTab, so focus stays and the text is unchanged.
    Press({VK_RETURN});
    EXPECT_EQ(GetFocus(), Field("priced")->Handle());
    EXPECT_EQ(Field("priced")->Text(), Local("12.50"));
}

INSTANTIATE_TEST_SUITE_P(Separators, EnterThroughTheField, BothRegionalSeparators(), SeparatorPairName);

} // namespace
} // namespace fundara::controls::testing

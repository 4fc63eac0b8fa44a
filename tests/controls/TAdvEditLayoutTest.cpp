/*
 * Checks that settings read from a stored layout take effect, and that a stored layout can name
 * form methods as a field's event handlers. StoredSettings types characters into one field per row
 * and checks the field's text and where focus ends. GroupingWrite switches thousand grouping on
 * and off over a value already written. StoredHandlers registers a form class whose methods the
 * layout names, then types and pastes into its numeric field. Each suite runs under every setting
 * BothRegionalSeparators yields.
 */
#include "AdvEditFormFixture.h"
#include "framework/classes/TClassBuilder.h"

#include <vector>

namespace fundara::controls::testing {
namespace {

using namespace platform;

// Settings a stored layout gives, each shown at work by typing into its field.
const char* layout = R"(object Stored: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 160
  object keypad: TAdvEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    EditType = etFloat
    Precision = 2
    ExcelStyleDecimalSeparator = True
    TabOrder = 0
  end
  object ungrouped: TAdvEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 21
    EditType = etMoney
    AutoThousandSeparator = False
    TabOrder = 1
  end
  object twoDigits: TAdvEdit
    Left = 8
    Top = 72
    Width = 120
    Height = 21
    EditType = etNumeric
    LengthLimit = 2
    TabOnFullLength = True
    TabOrder = 2
  end
  object letters: TAdvEdit
    Left = 8
    Top = 104
    Width = 120
    Height = 21
    EditType = etValidChars
    ValidChars = 'abc'
    TabOrder = 3
  end
end
)";

// One typing case; focusedAfter names the field expected to hold focus once typing ends.
struct StoredRow {
    const char* name;
    const char* field;
    const char* typed; // "," stands for the keypad's decimal key
    const char* text;  // written for the "." / "," locale
    const char* focusedAfter;
};

class StoredSettings : public AdvEditForm,
                       public ::testing::WithParamInterface<std::tuple<StoredRow, RegionalSettings>> {};

TEST_P(StoredSettings, TakeEffect) {
    const StoredRow& row = std::get<0>(GetParam());
    Open(layout, std::get<1>(GetParam()));
    Field(row.field)->SetFocus();
    Pump();
    // A ',' in the row is sent as the keypad decimal key and every other character as typed text,
    // with a pump after each one.
    for (const char* at = row.typed; *at; ++at) {
        if (*at == ',')
            host.TypeKey(VK_DECIMAL);
        else
            host.TypeText(std::string(1, *at));
        Pump();
    }
    EXPECT_EQ(Field(row.field)->Text(), Local(row.text));
    EXPECT_EQ(GetFocus(), Field(row.focusedAfter)->Handle());
}

// In FullLengthMovesOn, two digits fill LengthLimit 2, and TabOnFullLength moves focus to letters,
// next in tab order. In OnlyTheValidCharacters the "x" is dropped because it is not in ValidChars.
INSTANTIATE_TEST_SUITE_P(
    Layout, StoredSettings,
    ::testing::Combine(::testing::ValuesIn(std::vector<StoredRow>{
                           {"KeypadDecimalTypesTheSeparator", "keypad", "1,5", "1.5", "keypad"},
                           {"MoneyWithoutGrouping", "ungrouped", "12345", "12345", "ungrouped"},
                           {"FullLengthMovesOn", "twoDigits", "12", "12", "letters"},
                           {"OnlyTheValidCharacters", "letters", "abxc", "abc", "letters"},
                       }),
                       BothRegionalSeparators()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + SeparatorsName(std::get<1>(info.param));
    });

class GroupingWrite : public AdvEditForm, public ::testing::WithParamInterface<RegionalSettings> {};

TEST_P(GroupingWrite, GroupsTheValueAtOnce) {
    Open(layout, GetParam());
    TAdvEdit& money = *Field("ungrouped");
    // The value is written while grouping is off; turning grouping on regroups the existing text
    // at once, and turning it off again removes the grouping.
    money.SetText("12345");
    money.SetAutoThousandSeparator(true);
    EXPECT_EQ(money.Text(), Local("12,345"));
    money.SetAutoThousandSeparator(false);
    EXPECT_EQ(money.Text(), "12345");
}

INSTANTIATE_TEST_SUITE_P(Separators, GroupingWrite, BothRegionalSeparators(), SeparatorPairName);

// A form whose handlers its layout names for the field's events with arguments.
class THandledForm : public framework::TForm {
    FUNDARA_CLASS()
public:
    using TForm::TForm;
    // Loads above 100 are refused.
    void LoadValidate(framework::TObject*, const std::string& Value, bool& Valid) {
        // The empty check comes first so that stod never sees an empty string. An empty value is
        // refused.
        Valid = !Value.empty() && std::stod(Value) <= 100;
    }
    // Only digits are pasted.
    void LoadPaste(framework::TObject*, const std::string& Text, bool& Allow) {
        // Only the characters 0 to 9 pass; "12a" is refused because of the 'a'.
        Allow = Text.find_first_not_of("0123456789") == std::string::npos;
    }
};

// The class name and method names are the ones the layout uses for the root object's type and for
// the two handler properties. Creatable lets the layout construct the form.
FUNDARA_DEFINE_CLASS(THandledForm, [] {
    return framework::TClassBuilder<THandledForm>("THandledForm", &framework::TForm::StaticClass())
        .Creatable()
        .Method("LoadValidate", &THandledForm::LoadValidate)
        .Method("LoadPaste", &THandledForm::LoadPaste)
        .Build();
})

const char* handledLayout = R"(object Handled: THandledForm
  ClientWidth = 200
  ClientHeight = 60
  object load: TAdvEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    EditType = etNumeric
    ShowError = True
    OnValueValidate = LoadValidate
    OnClipboardPaste = LoadPaste
  end
end
)";

class StoredHandlers : public AdvEditForm, public ::testing::WithParamInterface<RegionalSettings> {};

TEST_P(StoredHandlers, RunForTheEventsTheLayoutNamesThemFor) {
    // Registration comes before Open, which reads a layout whose root type is THandledForm.
    framework::TClassRegistry::Instance().Register(THandledForm::StaticClass());
    Open(handledLayout, GetParam());
    TAdvEdit& load = *Field("load");
    // 150 is above 100, so the stored validator refuses it, and ShowError makes the field report
    // the error.
    TypeNumber("150");
    EXPECT_TRUE(load.IsError()) << "refused by the stored validation handler";
    // Three Backspaces clear the three typed digits before the paste checks.
    for (int i = 0; i < 3; ++i)
        Type(VK_BACK);
    CurrentHost().SetClipboardText("12a");
    host.PressKey(VK_CONTROL);
    Type('V');
    host.ReleaseKey(VK_CONTROL);
    // LoadPaste refuses "12a", so the emptied field stays empty.
    EXPECT_EQ(load.Text(), "") << "refused by the stored paste handler";
    CurrentHost().SetClipboardText("42");
    host.PressKey(VK_CONTROL);
    Type('V');
    host.ReleaseKey(VK_CONTROL);
    // "42" passes the paste handler and, being no more than 100, the validator as well, so the
    // error is cleared.
    EXPECT_EQ(load.Text(), "42");
    EXPECT_FALSE(load.IsError());
}

INSTANTIATE_TEST_SUITE_P(Separators, StoredHandlers, BothRegionalSeparators(), SeparatorPairName);

} // namespace
} // namespace fundara::controls::testing

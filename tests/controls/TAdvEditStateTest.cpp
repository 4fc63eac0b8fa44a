/*
 * Checks how TAdvEdit shows its state: the modified colour, the error colours decided by
 * OnValueValidate, the guard that stops ValidateText from re-entering the hook, and how often
 * OnChange fires while money is regrouped. The tests expect load, first in tab order, to have
 * focus when the form opens, with its text selected so that typing replaces it; a Tab then moves
 * to money. SetUp opens the layout for each regional setting and installs a validator on load.
 * That validator is what turns values above 100 into errors.
 */
#include "AdvEditFormFixture.h"

#include <vector>

namespace fundara::controls::testing {
namespace {

using namespace platform;
using framework::TObject;

const char* layout = R"(object State: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 120
  object load: TAdvEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    EditType = etFloat
    Precision = 2
    FocusColor = clInfoBk
    EditAlign = eaRight
    FocusFontColor = clNavy
    ShowError = True
    Text = '2.00'
    TabOrder = 0
  end
  object money: TAdvEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 21
    EditType = etMoney
    ShowModified = True
    ModifiedColor = clGreen
    TabOrder = 1
  end
end
)";

class TAdvEditState : public AdvEditForm, public ::testing::WithParamInterface<RegionalSettings> {
protected:
    // The validator counts its calls. It judges the field's current ValueAsFloat rather than
    // parsing the string it is given, and it also refuses an empty string.
    void SetUp() override {
        Open(layout, GetParam());
        load = Field("load");
        money = Field("money");
        // Loads above 100 are refused.
        load->OnValueValidate = [this](TObject* sender, const std::string& value, bool& valid) {
            EXPECT_EQ(sender, load);
            ++validations;
            valid = load->ValueAsFloat() <= 100 && !value.empty();
        };
    }
    TAdvEdit* load = nullptr;
    TAdvEdit* money = nullptr;
    int validations = 0;
};

TEST_P(TAdvEditState, ModifiedValueShowsInTheModifiedColour) {
    // Tab moves into money; typing 5 marks it modified and turns its font green.
    Type(VK_TAB);
    TypeNumber("5");
    EXPECT_TRUE(money->IsModified());
    EXPECT_EQ(money->Font()->Color(), framework::clGreen);
    // Escape undoes the entry, which clears the modified flag and restores the font colour the
    // field had before it was entered.
    Type(VK_ESCAPE);
    EXPECT_FALSE(money->IsModified());
    EXPECT_EQ(money->Font()->Color(), framework::clWindowText) << "unmodified: the font colour before entry";
}

TEST_P(TAdvEditState, AnInvalidValueShowsInTheErrorColours) {
    // 150 fails the validator, so the field shows the error colours: a red background with white
    // text.
    TypeNumber("150");
    EXPECT_TRUE(load->IsError());
    EXPECT_EQ(Background(*load), RGB(255, 0, 0));
    EXPECT_EQ(load->Font()->Color(), framework::clWhite);
    // Backspace leaves 15, which passes, so the focus colours return: clInfoBk behind clNavy.
    Type(VK_BACK);
    EXPECT_FALSE(load->IsError()) << "15 is valid";
    EXPECT_EQ(Background(*load), GetSysColor(COLOR_INFOBK)) << "back to the focus colour";
    EXPECT_EQ(load->Font()->Color(), framework::clNavy);
    // Typing 0 makes 150 again; leaving formats it to Precision 2, giving 150.00, and the error
    // stays.
    TypeNumber("0");
    Type(VK_TAB);
    EXPECT_TRUE(load->IsError()) << Local("150.00 is still too much");
    EXPECT_EQ(Background(*load), RGB(255, 0, 0));
    // Setting a valid text from code clears the error, and an unfocused field takes the plain
    // window colour.
    load->SetText("7");
    EXPECT_FALSE(load->IsError());
    EXPECT_EQ(Background(*load), GetSysColor(COLOR_WINDOW)) << "without the focus: the normal colour";
}

TEST_P(TAdvEditState, ValidationInsideTheHookIsNotRepeated) {
    // A ValidateText call made from inside the hook returns true without calling the hook again,
    // so the count stays at 1, and the outer call returns the hook's false.
    load->OnValueValidate = [this](TObject*, const std::string& value, bool& valid) {
        ++validations;
        EXPECT_TRUE(load->ValidateText(value)) << "a nested call answers valid";
        valid = false;
    };
    EXPECT_FALSE(load->ValidateText("1"));
    EXPECT_EQ(validations, 1);
}

TEST_P(TAdvEditState, ChangesAreNotifiedOncePerTypedCharacter) {
    int changes = 0;
    money->OnChange = [&](TObject*) { ++changes; };
    Type(VK_TAB);
    // The count is reset after entering the field, so only the four typed keys are counted.
    changes = 0;
    TypeNumber("1234");
    // The fourth digit regroups the text to 1,234 using the local group separator, and that
    // rewrite adds no fifth change.
    EXPECT_EQ(money->Text(), Local("1,234"));
    EXPECT_EQ(changes, 4) << "the regrouping's own change is not notified";
}

INSTANTIATE_TEST_SUITE_P(Separators, TAdvEditState, BothRegionalSeparators(), SeparatorPairName);

} // namespace
} // namespace fundara::controls::testing

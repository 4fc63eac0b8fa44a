/*
 * Checks the everyday behaviour of two TAdvEdit fields, each with a label to its left: a float
 * field with precision 2 and a numeric field. The tests cover label placement, focus colour and
 * selection on entry, typing rules, formatting on leaving, Escape, value writes and enabling.
 * SetUp opens the layout under one regional setting and keeps pointers to both fields. The tests
 * expect width, which has TabOrder 0, to hold focus at the start. Expected texts that hold a
 * decimal separator go through Local; plain digits are compared as written.
 */
#include "AdvEditFormFixture.h"

namespace fundara::controls {
namespace {

using namespace framework;

const char* layout = R"(object Fields: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 100
  object width: TAdvEdit
    Left = 72
    Top = 24
    Width = 49
    Height = 21
    EditType = etFloat
    Precision = 2
    EditAlign = eaRight
    FocusBorder = True
    FocusColor = clInfoBk
    LabelCaption = 'Width (B)'
    LabelPosition = lpLeftCenter
    Text = '2.00'
    TabOrder = 0
  end
  object P: TAdvEdit
    Left = 200
    Top = 24
    Width = 49
    Height = 21
    EditType = etNumeric
    EditAlign = eaRight
    FocusColor = clInfoBk
    LabelCaption = 'Permanent (P)'
    LabelPosition = lpLeftCenter
    Text = '270'
    TabOrder = 1
  end
end
)";

class TAdvEditControl : public testing::AdvEditForm,
                        public ::testing::WithParamInterface<platform::RegionalSettings> {
protected:
    void SetUp() override {
        Open(layout, GetParam());
        width = Field("width");
        P = Field("P");
    }
    // Filled in by SetUp; null before it runs.
    TAdvEdit* width = nullptr;
    TAdvEdit* P = nullptr;
};

TEST_P(TAdvEditControl, TheLabelSitsLeftOfTheFieldCentredOnIt) {
    TLabel* label = width->AttachedLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(width->LabelCaption(), "Width (B)");
    // With lpLeftCenter the label's top is the field's top plus 4, 24 + 4 = 28, and its right edge
    // ends 4 pixels short of the field, at 72 − 4 = 68.
    EXPECT_EQ(label->Top(), 24 + 4);
    EXPECT_EQ(label->Left() + label->Width(), 72 - 4);
    // After moving the field to 80, the label's right edge is expected at 76 without any call on
    // the label.
    width->SetLeft(80);
    EXPECT_EQ(label->Left() + label->Width(), 80 - 4) << "the label follows the field";
    width->SetVisible(false);
    EXPECT_FALSE(label->Visible());
}

TEST_P(TAdvEditControl, AFocusedFieldIsHighlightedAndSelectsItsValue) {
    EXPECT_EQ(platform::GetFocus(), width->Handle());
    EXPECT_EQ(Background(*width), platform::GetSysColor(platform::COLOR_INFOBK));
    // Four is the length of "2.00", the whole starting value.
    EXPECT_EQ(width->SelLength(), 4) << "the whole value is selected on entry";
    Type(platform::VK_TAB);
    EXPECT_EQ(Background(*width), platform::GetSysColor(platform::COLOR_WINDOW));
    EXPECT_EQ(Background(*P), platform::GetSysColor(platform::COLOR_INFOBK));
}

TEST_P(TAdvEditControl, TypingADecimalNumberStopsAtItsPrecision) {
    // The third decimal is refused rather than rounded, so "12.345" stops at "12.34".
    TypeNumber("12.345");
    EXPECT_EQ(width->Text(), Local("12.34"));
    EXPECT_DOUBLE_EQ(width->ValueAsFloat(), 12.34);
    // The layout sets no Signed, so the minus key is refused.
    host.TypeText("-");
    Pump();
    EXPECT_EQ(width->Text(), Local("12.34")) << "no sign without Signed";
}

TEST_P(TAdvEditControl, TheSeparatorIntoAnEmptyFieldGivesZeroAndTheSeparator) {
    Type(platform::VK_DELETE); // the selected value goes
    EXPECT_EQ(width->Text(), "");
    // A separator typed into an empty field becomes "0" followed by the separator, with the caret
    // after both at position 2.
    TypeNumber(".");
    EXPECT_EQ(width->Text(), Local("0."));
    EXPECT_EQ(width->SelStart(), 2);
}

TEST_P(TAdvEditControl, LeavingTheFieldFormatsItsValue) {
    TypeNumber("3");
    Type(platform::VK_TAB);
    EXPECT_EQ(width->Text(), Local("3.00"));
    // Shift+Tab re-enters width with "3.00" selected; Backspace empties it, and leaving formats
    // the empty value as zero.
    host.PressKey(platform::VK_SHIFT);
    Type(platform::VK_TAB);
    host.ReleaseKey(platform::VK_SHIFT);
    Pump();
    host.TypeKey(platform::VK_BACK);
    Type(platform::VK_TAB);
    EXPECT_EQ(width->Text(), Local("0.00")) << "an emptied field reads 0";
    EXPECT_EQ(width->ValueAsFloat(), 0.0);
}

TEST_P(TAdvEditControl, WholeNumberFieldsTakeDigitsOnly) {
    Type(platform::VK_TAB);
    // On the numeric field the letter and the separator are dropped, leaving "125".
    host.TypeText("12a.5");
    Pump();
    EXPECT_EQ(P->Text(), "125");
    EXPECT_DOUBLE_EQ(P->ValueAsFloat(), 125.0);
}

TEST_P(TAdvEditControl, EscapeBringsBackTheTextOfEntry) {
    // The typed "7" replaces the selected "2.00". Escape restores the text of entry and clears the
    // modified flag.
    TypeNumber("7");
    EXPECT_EQ(width->Text(), "7");
    Type(platform::VK_ESCAPE);
    EXPECT_EQ(width->Text(), Local("2.00"));
    EXPECT_FALSE(width->IsModified());
}

TEST_P(TAdvEditControl, ValueWritesFormatToThePrecision) {
    width->SetValueAsFloat(0.01);
    EXPECT_EQ(width->Text(), Local("0.01"));
    width->SetValueAsFloat(0);
    EXPECT_EQ(width->Text(), Local("0.00"));
    // An empty text written to a numeric field reads back as "0".
    P->SetText("");
    EXPECT_EQ(P->Text(), "0");
}

TEST_P(TAdvEditControl, ADisabledFieldTakesItsLabelAlongUnlessTheLabelStaysEnabled) {
    P->SetEnabled(false);
    EXPECT_FALSE(P->AttachedLabel()->Enabled());
    EXPECT_EQ(Background(*P), platform::RGB(0xC0, 0xC0, 0xC0)) << "the disabled colour";
    // LabelAlwaysEnabled re-enables the label at once and keeps it enabled through a later
    // disable.
    P->SetLabelAlwaysEnabled(true);
    EXPECT_TRUE(P->AttachedLabel()->Enabled());
    P->SetEnabled(true);
    P->SetEnabled(false);
    EXPECT_TRUE(P->AttachedLabel()->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Separators, TAdvEditControl, testing::BothRegionalSeparators(),
                         testing::SeparatorPairName);

} // namespace
} // namespace fundara::controls

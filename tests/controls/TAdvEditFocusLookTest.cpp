/*
 * Checks how a TAdvEdit changes its look while it is focused and restores it afterwards. The tests
 * cover the focus alignment, the extra focus width with a bold label centred above, a colour
 * written while focused, focus taken by mouse hover under AutoFocus, and label clicks reported as
 * the field's. SetUp opens the layout under one regional setting; the tests expect amount,
 * TabOrder 0, to be focused at the start. The helpers read character positions from the edit
 * window with EM_POSFROMCHAR, so alignment is checked by where the text is placed rather than by
 * the property.
 */
#include "AdvEditFormFixture.h"
#include "platform/controls/ControlStyles.h"

#include <vector>

namespace fundara::controls::testing {
namespace {

using namespace platform;
using framework::TObject;

// amount widens by FocusWidthInc while focused and has its label above. other has no AutoFocus,
// and hover takes focus when the mouse enters it.
const char* layout = R"(object Look: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 400
  ClientHeight = 200
  object amount: TAdvEdit
    Left = 100
    Top = 40
    Width = 120
    Height = 21
    EditType = etFloat
    Precision = 2
    EditAlign = eaRight
    FocusAlign = eaCenter
    FocusColor = clInfoBk
    FocusFontColor = clNavy
    FocusWidthInc = 30
    FocusLabel = True
    LabelCaption = 'Amount'
    LabelPosition = lpTopCenter
    Text = '2.00'
    TabOrder = 0
  end
  object other: TAdvEdit
    Left = 100
    Top = 80
    Width = 120
    Height = 21
    FocusBorder = True
    TabOrder = 1
  end
  object hover: TAdvEdit
    Left = 100
    Top = 120
    Width = 120
    Height = 21
    AutoFocus = True
    TabOrder = 2
  end
end
)";

class FocusLook : public AdvEditForm, public ::testing::WithParamInterface<RegionalSettings> {
protected:
    void SetUp() override {
        Open(layout, GetParam());
        amount = Field("amount");
    }
    // Where the value's first character starts, in client pixels.
    int FirstCharacterX(TAdvEdit& field) {
        // EM_POSFROMCHAR packs the client coordinates into its result; GET_X_LPARAM takes the
        // signed x of character 0.
        return GET_X_LPARAM(LPARAM(SendMessage(field.Handle(), EM_POSFROMCHAR, 0, 0)));
    }
    int LastEdgeX(TAdvEdit& field) {
        // Asks for the position at index Text().size(), one past the last character; the tests
        // compare it with ClientWidth when the value is right-aligned.
        const WPARAM end = WPARAM(field.Text().size());
        return GET_X_LPARAM(LPARAM(SendMessage(field.Handle(), EM_POSFROMCHAR, end, 0)));
    }
    TAdvEdit* amount = nullptr;
};

TEST_P(FocusLook, TheFocusAlignmentCentresTheValueWhileFocusedOnly) {
    ASSERT_EQ(GetFocus(), amount->Handle());
    // While focused the window carries ES_CENTER, from FocusAlign, not ES_RIGHT from EditAlign.
    EXPECT_TRUE(GetWindowLong(amount->Handle(), GWL_STYLE) & ES_CENTER);
    const int client = amount->ClientWidth();
    const int left = FirstCharacterX(*amount), right = LastEdgeX(*amount);
    // The room left of the first character and right of the last must match within a pixel. For
    // example, with a client width of 146 and text from 53 to 93, both sides give 53.
    EXPECT_LE(std::abs((client - right) - left), 1) << "as much room on either side";
    EXPECT_EQ(amount->SelLength(), 4) << "the new window keeps the selected value";
    TypeNumber("7.5");
    EXPECT_EQ(amount->Text(), Local("7.5")) << "typing goes on in the field";
    // Leaving restores EditAlign, the ES_RIGHT style and the right-aligned text edge, and formats
    // "7.5" to two places.
    Type(VK_TAB);
    EXPECT_EQ(GetFocus(), Field("other")->Handle());
    EXPECT_EQ(amount->EditAlign(), eaRight);
    EXPECT_TRUE(GetWindowLong(amount->Handle(), GWL_STYLE) & ES_RIGHT);
    EXPECT_EQ(LastEdgeX(*amount), amount->ClientWidth()) << "right-aligned again";
    EXPECT_EQ(amount->Text(), Local("7.50"));
}

TEST_P(FocusLook, TheFieldWidensWhileFocusedAndItsLabelFollowsInBold) {
    framework::TLabel* label = amount->AttachedLabel();
    // While focused the width is 120 plus FocusWidthInc 30, that is 150.
    EXPECT_EQ(amount->Width(), 150);
    EXPECT_TRUE(label->Font()->Style().Contains(framework::fsBold));
    // With lpTopCenter the label is centred over the field, so a 40-pixel label sits at 100 + (150
    // − 40) / 2 = 155.
    EXPECT_EQ(label->Left(), 100 + (150 - label->Width()) / 2) << "centred over the wider field";
    Type(VK_TAB);
    EXPECT_EQ(amount->Width(), 120);
    EXPECT_FALSE(label->Font()->Style().Contains(framework::fsBold));
    EXPECT_EQ(label->Left(), 100 + (120 - label->Width()) / 2);
    // Shift+Tab re-enters the field; the width is again 150, not 180, because the increment is
    // added to the stored width only once.
    host.PressKey(VK_SHIFT);
    Type(VK_TAB);
    host.ReleaseKey(VK_SHIFT);
    Pump();
    EXPECT_EQ(amount->Width(), 150) << "once per entry, not more";
}

TEST_P(FocusLook, AColourWrittenWhileFocusedIsTheColourAfterLeaving) {
    EXPECT_EQ(Background(*amount), GetSysColor(COLOR_INFOBK));
    // The colour is written while the focus colour is showing; after leaving, lime is kept instead
    // of the colour held before entry.
    amount->SetColor(framework::clLime);
    Type(VK_TAB);
    EXPECT_EQ(Background(*amount), RGB(0, 255, 0));
    // Moving focus on to another field leaves amount's lime background as it is.
    Field("hover")->SetFocus();
    Pump();
    EXPECT_EQ(Background(*amount), RGB(0, 255, 0));
}

TEST_P(FocusLook, AutoFocusTakesTheFocusWhenTheMouseEnters) {
    TAdvEdit& other = *Field("other");
    TAdvEdit& hover = *Field("hover");
    int entered = 0, left = 0;
    hover.OnMouseEnter = [&](TObject* sender) {
        EXPECT_EQ(sender, &hover);
        ++entered;
    };
    hover.OnMouseLeave = [&](TObject*) { ++left; };
    // other has no AutoFocus, so hovering over it leaves focus on amount.
    host.MoveMouse(OnScreen(other, 10, 5));
    Pump();
    EXPECT_EQ(GetFocus(), amount->Handle()) << "without AutoFocus the mouse takes no focus";
    host.MoveMouse(OnScreen(hover, 10, 5));
    Pump();
    EXPECT_EQ(GetFocus(), hover.Handle());
    EXPECT_EQ(entered, 1);
    // A second move that stays inside hover must not count as a new entry.
    host.MoveMouse(OnScreen(hover, 30, 6));
    Pump();
    EXPECT_EQ(entered, 1) << "moving inside is no new entry";
    // y = 40 lies below hover's 21-pixel height, so the mouse has left.
    host.MoveMouse(OnScreen(hover, 10, 40));
    Pump();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(hover.MouseInControl());
}

TEST_P(FocusLook, ClicksOnTheLabelAreTheField) {
    std::vector<TObject*> clicks, doubleClicks;
    amount->OnLabelClick = [&](TObject* sender) { clicks.push_back(sender); };
    amount->OnLabelDblClick = [&](TObject* sender) { doubleClicks.push_back(sender); };
    // Tab moves focus away first, so the clicks land on the label of a field that is not focused.
    Type(VK_TAB);
    ClickAt(*amount->AttachedLabel(), 3, 3);
    EXPECT_EQ(clicks, std::vector<TObject*>{amount});
    // The second click comes at the same point with no clock advance in between, so it counts as a
    // double click.
    ClickAt(*amount->AttachedLabel(), 3, 3);
    EXPECT_EQ(doubleClicks, std::vector<TObject*>{amount}) << "a second click at once is a double click";
}

INSTANTIATE_TEST_SUITE_P(Separators, FocusLook, BothRegionalSeparators(), SeparatorPairName);

} // namespace
} // namespace fundara::controls::testing

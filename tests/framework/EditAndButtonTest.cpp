/*
 * Drives a form class whose handler methods and fields are registered under names, so the layout's
 * OnChange, OnKeyPress, OnClick and OnMouseDown entries and its child objects bind to them.
 * Typing, Tab, Enter and mouse input go through the headless host, and the tests check the
 * recorded events, focus, text and painted pixels. SetUp registers the glyph resource and the
 * classes before reading the layout, since the layout names both.
 */
#include "FormFixture.h"
#include "framework/Resources.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/StandardClasses.h"
#include "framework/controls/TButton.h"
#include "framework/controls/TCustomEdit.h"
#include "framework/layout/LayoutReader.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

using platform::COLORREF;
using platform::RECT;

std::vector<std::string> events;

class TInputForm : public TForm {
    FUNDARA_CLASS()
public:
    using TForm::TForm;
    void GoClick(TObject*) { events.push_back("go"); }
    // Reads the text after each change, so every entry shows the whole text typed so far.
    void FirstChange(TObject*) { events.push_back("change " + first->Text()); }
    // Turns 'a' into 'b' and refuses '#', through the key it is handed.
    void SecondKeyPress(TObject*, char32_t& Key) {
        // Setting Key to 0 drops the character, which is why typing "a#c" leaves "bc".
        if (Key == U'a')
            Key = U'b';
        else if (Key == U'#')
            Key = 0;
    }
    // The button is printed as its enum's integer value. X and Y are in the button's client
    // coordinates.
    void GoMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
        events.push_back("down " + std::to_string(int(Button)) + " at " + std::to_string(X) + "," +
                         std::to_string(Y));
    }
    // These pointers start null and are filled when the layout reads children named first, second
    // and go, through the Field registrations.
    TEdit* first = nullptr;
    TEdit* second = nullptr;
    TBitBtn* go = nullptr;
};

// The Method and Field names must match the names the layout uses exactly. SetUp registers this
// class before ReadLayout is called.
FUNDARA_DEFINE_CLASS(TInputForm, [] {
    return TClassBuilder<TInputForm>("TInputForm", &TForm::StaticClass())
        .Method("GoClick", &TInputForm::GoClick)
        .Method("FirstChange", &TInputForm::FirstChange)
        .Method("SecondKeyPress", &TInputForm::SecondKeyPress)
        .Method("GoMouseDown", &TInputForm::GoMouseDown)
        .Field("first", &TInputForm::first)
        .Field("second", &TInputForm::second)
        .Field("go", &TInputForm::go)
        .Build();
})

const char* layout = R"(object Input: TInputForm
  Left = 200
  Top = 150
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 120
  object first: TEdit
    Left = 10
    Top = 10
    Width = 60
    Height = 21
    TabOrder = 0
    OnChange = FirstChange
  end
  object second: TEdit
    Left = 10
    Top = 40
    Width = 60
    Height = 21
    Color = clInfoBk
    TabOrder = 1
    OnKeyPress = SecondKeyPress
  end
  object go: TBitBtn
    Left = 180
    Top = 80
    Width = 105
    Height = 26
    Caption = 'Calculate'
    Default = True
    Glyph.Resource = 'TESTGLYPH'
    Spacing = 8
    TabOrder = 2
    OnClick = GoClick
    OnMouseDown = GoMouseDown
  end
end
)";

class EditAndButtonTest : public testing::FormFixture {
protected:
    void SetUp() override {
        // A 4 x 4 glyph: green with a magenta corner, the background the button leaves out.
        static uint32_t glyph[16];
        // Every pixel starts green. Indices 12 and 13 are the first two pixels of the bottom row,
        // the corner the last test samples.
        std::fill(std::begin(glyph), std::end(glyph), 0xFF00FF00u);
        glyph[12] = glyph[13] = 0xFFFF00FFu;
        static const ResourcePicture picture{"TESTGLYPH", 4, 4, glyph};
        RegisterResources(std::span(&picture, 1));
        RegisterFrameworkClasses();
        TClassRegistry::Instance().Register(TInputForm::StaticClass());
        form = std::make_unique<TInputForm>(nullptr);
        ReadLayout(*form, layout);
        form->Show();
        Pump();
        // Cleared after the first pump, so nothing caused by showing the form counts toward any
        // test's expected events.
        events.clear();
    }
    std::string Focused() {
        // Maps the platform's focused handle back to its control, or "-" when no control of the
        // framework has focus.
        TWinControl* control = TWinControl::FindControl(platform::GetFocus());
        return control ? control->Name() : "-";
    }
    COLORREF At(TControl& control, int x, int y) { return PixelAt(*form, control, x, y); }
    std::unique_ptr<TInputForm> form;
};

TEST_F(EditAndButtonTest, TypingChangesTheTextAndRunsOnChange) {
    // "first" starts with focus because its TabOrder is 0.
    EXPECT_EQ(Focused(), "first");
    host.TypeText("2.5");
    Pump();
    EXPECT_EQ(form->first->Text(), "2.5");
    // OnChange runs once per typed character, not once per TypeText call.
    EXPECT_EQ(events, (std::vector<std::string>{"change 2", "change 2.", "change 2.5"}));
    EXPECT_TRUE(form->first->Modified());
    form->first->SetText("7");
    EXPECT_EQ(events.back(), "change 7") << "a change by the program counts too";
}

TEST_F(EditAndButtonTest, TabVisitsTheFieldsAndTheButtonAndEnterRunsTheDefaultButton) {
    std::vector<std::string> visited;
    for (int i = 0; i < 3; ++i) {
        Type(platform::VK_TAB);
        visited.push_back(Focused());
    }
    // From "first", Tab goes to "second" and then "go" by TabOrder, then wraps back to "first".
    EXPECT_EQ(visited, (std::vector<std::string>{"second", "go", "first"}));
    Type(platform::VK_RETURN);
    // Focus is back on "first" here. Enter runs the click of "go" because the layout sets Default
    // = True.
    EXPECT_EQ(events, std::vector<std::string>{"go"}) << "Enter in a field runs the default button";
    EXPECT_EQ(form->first->Text(), "") << "and types nothing";
}

TEST_F(EditAndButtonTest, AButtonClicksWhenReleasedOverIt) {
    // ClickAt presses and releases at (50, 13), which gives a mouse-down and then a click. The
    // second press starts on the button but is released over the form, so only its mouse-down is
    // recorded.
    ClickAt(*form->go, 50, 13);
    EXPECT_EQ(events, (std::vector<std::string>{"down 0 at 50,13", "go"}));
    host.MoveMouse(OnScreen(*form->go, 20, 7));
    host.PressButton();
    host.MoveMouse(OnScreen(*form, 5, 5));
    host.ReleaseButton();
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"down 0 at 50,13", "go", "down 0 at 20,7"}))
        << "released outside: no click";
}

TEST_F(EditAndButtonTest, AKeyPressHandlerFromTheLayoutChangesOrRefusesTypedCharacters) {
    // Moves focus from "first" to "second" so the typed characters reach SecondKeyPress.
    Type(platform::VK_TAB);
    host.TypeText("a#c");
    Pump();
    EXPECT_EQ(form->second->Text(), "bc");
}

TEST_F(EditAndButtonTest, AFieldPaintsInItsOwnColour) {
    platform::UpdateWindow(form->Handle());
    Pump();
    // The Color clInfoBk on "second" paints as the COLOR_INFOBK system colour. "first" sets no
    // Color and paints as COLOR_WINDOW. The point (30, 10) lies inside both 60 x 21 fields.
    EXPECT_EQ(At(*form->second, 30, 10), platform::GetSysColor(platform::COLOR_INFOBK));
    EXPECT_EQ(At(*form->first, 30, 10), platform::GetSysColor(platform::COLOR_WINDOW));
}

TEST_F(EditAndButtonTest, TheBitmapButtonCentresItsGlyphAndCaptionAndLeavesTheGlyphBackgroundOut) {
    RECT face{0, 0, 105, 26}, glyph, text;
    // CalcLayout splits the face into a glyph rectangle and a text rectangle. The glyph is 4 wide
    // like the resource, and the gap of 8 is the layout's Spacing. The left and right margins may
    // differ by 1 when the leftover width is odd.
    form->go->CalcLayout(face, glyph, text);
    EXPECT_EQ(glyph.Width(), 4);
    EXPECT_EQ(text.left - glyph.right, 8) << "the spacing between them";
    EXPECT_LE(std::abs((glyph.left - face.left) - (face.right - text.right)), 1) << "centred as one block";
    Pump();
    // Repeats the layout for the face inset by 3 on each side, 105 x 26 becoming {3, 3, 102, 23},
    // to find where the painted glyph sits.
    const RECT content{3, 3, 102, 23};
    RECT drawnGlyph, drawnText;
    form->go->CalcLayout(content, drawnGlyph, drawnText);
    EXPECT_EQ(At(*form->go, drawnGlyph.left, drawnGlyph.top), 0x00FF00u);
    // The bottom-left glyph pixel is magenta in the resource, so the painted pixel there must show
    // something else.
    EXPECT_NE(At(*form->go, drawnGlyph.left, drawnGlyph.bottom - 1), 0xFF00FFu) << "magenta is transparent";
}

} // namespace
} // namespace fundara::framework

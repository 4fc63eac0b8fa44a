/*
 * These tests drive a form read from a layout: focusable boxes nested in a group, a button box and
 * a red graphic mark. They check where things are placed, tab order, the order of focus events, a
 * chained WindowProc, mouse enter and leave, painting of graphic controls and how an exception in
 * a click is reported. The test classes log what happens into the shared `events` vector. SetUp
 * registers the classes before reading the layout, shows the form and clears the log, so each test
 * starts with the focus on "third" and an empty record.
 */
#include "FormFixture.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/TGraphicControl.h"
#include "framework/layout/LayoutReader.h"
#include "platform/controls/MessageBox.h"

#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

using platform::POINT;
using platform::RECT;
using testing::FormFixture;

// A shared log of enter, exit, click and mouse messages. It lives at file scope so the handlers
// inside the classes can append to it; SetUp clears it.
std::vector<std::string> events;

// A windowed control that takes the focus, like an edit field would.
class TBox : public TCustomControl {
    FUNDARA_CLASS()
public:
    explicit TBox(TComponent* owner) : TCustomControl(owner) {
        // TabStop makes Tab reach a box. The layout can turn it off, as it does for "group", so
        // Tab passes through to the group's children instead.
        SetTabStop(true);
        OnEnter = [this](TObject*) { events.push_back("enter " + Name()); };
        OnExit = [this](TObject*) { events.push_back("exit " + Name()); };
    }

protected:
    // Taking the focus before the base handler runs means a click logs its exit and enter events
    // before the click itself.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        SetFocus();
        TCustomControl::MouseDown(Button, Shift, X, Y);
    }
};

// Creatable lets the layout reader build "TBox" objects by class name.
FUNDARA_DEFINE_CLASS(TBox, [] {
    return TClassBuilder<TBox>("TBox", &TCustomControl::StaticClass()).Creatable().Build();
})

// A graphic control, like a label.
class TMark : public TGraphicControl {
    FUNDARA_CLASS()
public:
    using TGraphicControl::TGraphicControl;

protected:
    // Fills the whole client rectangle red, which the painting test then looks for on the form's
    // surface.
    void Paint() override {
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(ClientRect());
    }
};

FUNDARA_DEFINE_CLASS(TMark, [] {
    return TClassBuilder<TMark>("TMark", &TGraphicControl::StaticClass()).Creatable().Build();
})

class TTestForm : public TForm {
    FUNDARA_CLASS()
public:
    using TForm::TForm;
    // The layout binds this through OnClick = ButtonClick by its registered name. When failOnClick
    // is set, it throws after logging, so the application's error report can be checked.
    void ButtonClick(TObject* Sender) {
        events.push_back("click " + static_cast<TComponent*>(Sender)->Name());
        if (failOnClick)
            throw std::runtime_error("Floating point division by zero");
    }
    TBox* first = nullptr;
    TBox* button = nullptr;
    bool failOnClick = false;
};

// The method and field names let the layout bind OnClick and store the components named "first"
// and "button" into those pointers. SetUp makes the form itself with make_unique, and the layout
// only fills it in.
FUNDARA_DEFINE_CLASS(TTestForm, [] {
    return TClassBuilder<TTestForm>("TTestForm", &TForm::StaticClass())
        .Method("ButtonClick", &TTestForm::ButtonClick)
        .Field("first", &TTestForm::first)
        .Field("button", &TTestForm::button)
        .Build();
})

const char* layout = R"(object Main: TTestForm
  Left = 348
  Top = 138
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Caption = 'Fundara v.1.0'
  ClientWidth = 600
  ClientHeight = 577
  Color = clBtnFace
  object group: TBox
    Left = 232
    Top = 1
    Width = 361
    Height = 97
    TabOrder = 1
    TabStop = False
    object second: TBox
      Left = 10
      Top = 20
      Width = 49
      Height = 21
      TabOrder = 1
    end
    object first: TBox
      Left = 72
      Top = 24
      Width = 49
      Height = 21
      TabOrder = 0
    end
  end
  object button: TBox
    Left = 488
    Top = 544
    Width = 105
    Height = 26
    TabOrder = 2
    OnClick = ButtonClick
  end
  object third: TBox
    Left = 6
    Top = 6
    Width = 40
    Height = 21
    TabOrder = 0
  end
  object mark: TMark
    Left = 6
    Top = 300
    Width = 30
    Height = 20
  end
end
)";

class FormsTest : public FormFixture {
protected:
    void SetUp() override {
        // The layout reader finds classes by name, so all three must be registered before
        // ReadLayout.
        for (const TClass* type : {&TBox::StaticClass(), &TMark::StaticClass(), &TTestForm::StaticClass()})
            TClassRegistry::Instance().Register(*type);
        form = std::make_unique<TTestForm>(nullptr);
        ReadLayout(*form, layout);
        form->Show();
        Pump();
        // Showing the form focuses "third" and logs its enter event. Clearing the log leaves only
        // the events each test causes.
        events.clear();
    }
    std::string FocusedName() {
        // Maps the platform's focused window back to its control, or "-" when none is found.
        TWinControl* focused = TWinControl::FindControl(platform::GetFocus());
        return focused ? focused->Name() : "-";
    }
    std::unique_ptr<TTestForm> form;
};

TEST_F(FormsTest, TheWindowAndItsControlsStandWhereTheLayoutPutsThem) {
    RECT window;
    platform::GetWindowRect(form->Handle(), &window);
    EXPECT_EQ(window.left, 348);
    EXPECT_EQ(window.top, 138);
    EXPECT_EQ(form->ClientWidth(), 600);
    EXPECT_EQ(form->ClientHeight(), 577);
    char caption[64];
    platform::GetWindowText(form->Handle(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Fundara v.1.0");
    // bsSingle with biSystemMenu and biMinimize gives a minimise box, but no maximise box and no
    // sizing frame.
    const auto style = platform::DWORD(platform::GetWindowLong(form->Handle(), platform::GWL_STYLE));
    EXPECT_TRUE(style & platform::WS_MINIMIZEBOX);
    EXPECT_FALSE(style & platform::WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & platform::WS_THICKFRAME);

    auto* second = static_cast<TBox*>(form->FindComponent("second"));
    const POINT origin = second->ClientOrigin();
    // "second" sits at (10, 20) inside "group", which sits at (232, 1). Its client origin is
    // therefore the form's client point (242, 21) on screen.
    const POINT expected = form->ClientToScreen({232 + 10, 1 + 20});
    EXPECT_EQ(origin, expected);
    EXPECT_EQ(form->first->Parent()->Name(), "group");
}

TEST_F(FormsTest, TabWalksTheTabOrderThroughNestedControlsAndBack) {
    EXPECT_EQ(FocusedName(), "third") << "the first control in tab order has the focus when shown";
    std::vector<std::string> visited;
    // The tab order is "third" (0), then "group" (1, not a stop), whose children come in their own
    // order, "first" (0) then "second" (1), then "button" (2). Five presses therefore wrap round
    // to "first".
    for (int i = 0; i < 5; ++i) {
        Type(platform::VK_TAB);
        visited.push_back(FocusedName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"first", "second", "button", "third", "first"}));
    // Holding Shift across the Tab reverses the walk, from "first" back to "third". The Pump
    // handles the key release.
    host.PressKey(platform::VK_SHIFT);
    Type(platform::VK_TAB);
    host.ReleaseKey(platform::VK_SHIFT);
    Pump();
    EXPECT_EQ(FocusedName(), "third");
}

TEST_F(FormsTest, LeavingAControlComesBeforeEnteringTheNext) {
    Type(platform::VK_TAB); // third -> first, entering the group on the way
    // Exit events come before enter events. Entering goes from the outer group to the inner
    // control, and leaving goes from the inner control out to the group.
    EXPECT_EQ(events, (std::vector<std::string>{"exit third", "enter group", "enter first"}));
    events.clear();
    ClickAt(*form->button, 5, 5); // first -> button, leaving the group
    EXPECT_EQ(events, (std::vector<std::string>{"exit first", "exit group", "enter button", "click button"}));
}

TEST_F(FormsTest, AReplacedWindowProcSeesEveryMessageFirstAndCanBeRemoved) {
    std::vector<platform::UINT> seen;
    auto saved = form->button->WindowProc;
    // Every message reaches the replacement first. It records the message ID and then passes the
    // message on, so the button still behaves normally.
    form->button->WindowProc = [&](TMessage& message) {
        seen.push_back(message.Msg);
        saved(message);
    };
    ClickAt(*form->button, 5, 5);
    EXPECT_NE(std::find(seen.begin(), seen.end(), platform::WM_LBUTTONDOWN), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), platform::WM_LBUTTONUP), seen.end());
    // The focus was on "third", so the first click moves it to the button.
    EXPECT_EQ(events, (std::vector<std::string>{"exit third", "enter button", "click button"}))
        << "the chained control still takes the focus and clicks";

    form->button->WindowProc = saved;
    seen.clear();
    ClickAt(*form->button, 5, 5);
    // With the saved handler back in place, the recording lambda sees nothing.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(events.back(), "click button");
}

TEST_F(FormsTest, MouseEnterAndLeaveOnWindowedAndGraphicControls) {
    auto* mark = static_cast<TControl*>(form->FindComponent("mark"));
    // The same handlers go on a windowed control and on a graphic control, which has no window of
    // its own.
    for (TControl* control : std::initializer_list<TControl*>{form->button, mark}) {
        control->OnMouseEnter = [control](TObject*) { events.push_back("enter " + control->Name()); };
        control->OnMouseLeave = [control](TObject*) { events.push_back("leave " + control->Name()); };
    }
    host.MoveMouse(OnScreen(*form->button, 3, 3));
    Pump();
    // The point (300, 400) is bare form, so moving there is a leave. Each move is pumped, so its
    // events are logged before the next move.
    host.MoveMouse(OnScreen(*form, 300, 400));
    Pump();
    host.MoveMouse(OnScreen(*mark, 3, 3));
    Pump();
    host.MoveMouse(OnScreen(*form, 300, 400));
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"enter button", "leave button", "enter mark", "leave mark"}));
    EXPECT_FALSE(mark->MouseInControl());
}

TEST_F(FormsTest, GraphicControlsPaintOnTheirParent) {
    // UpdateWindow paints now. The mark is drawn onto the form's surface, since a graphic control
    // has no window of its own.
    platform::UpdateWindow(form->Handle());
    const auto* surface = host.SurfaceOf(form->Handle());
    ASSERT_TRUE(surface);
    // The mark covers x 6 to 35 and y 300 to 319, so (10, 305) is inside it and (40, 305) is just
    // past its right edge.
    const POINT inside = form->ClientToScreen({10, 305});
    const POINT outside = form->ClientToScreen({40, 305});
    const RECT bounds = surface->bounds;
    // Surface pixels are indexed from the surface's own corner, so each screen point is shifted by
    // the bounds.
    EXPECT_EQ(surface->pixels.ColorAt(inside.x - bounds.left, inside.y - bounds.top), 0x0000FFu);
    EXPECT_EQ(surface->pixels.ColorAt(outside.x - bounds.left, outside.y - bounds.top),
              platform::GetSysColor(platform::COLOR_BTNFACE));
}

TEST_F(FormsTest, AnExceptionInAClickShowsTheErrorReportAndTheFormGoesOn) {
    Application()->SetTitle("Fundara");
    form->failOnClick = true;
    ShownBox shown;
    // Records the next message box and answers it, so the click does not block.
    AnswerNextMessageBox(shown);
    ClickAt(*form->button, 5, 5);
    EXPECT_EQ(shown.caption, "Fundara");
    // The box uses the application title as its caption. Its text is the exception message with a
    // trailing period.
    EXPECT_EQ(shown.text, "Floating point division by zero.");
    EXPECT_TRUE(shown.icon) << "an error icon";
    form->failOnClick = false;
    ClickAt(*form->button, 5, 5);
    // The second click still reaches the handler. The log holds both clicks, and only the first
    // one moves the focus.
    EXPECT_EQ(events,
              (std::vector<std::string>{"exit third", "enter button", "click button", "click button"}));
}

TEST(TApplication, TitleIsTheProgramNameCapitalised) {
    // The title drops the directory and the extension, then capitalises the first letter and
    // lowercases the rest. Anything after a hyphen is kept.
    EXPECT_EQ(TApplication::TitleFromProgramPath("/usr/bin/fundara"), "Fundara");
    EXPECT_EQ(TApplication::TitleFromProgramPath("/opt/FUNDARA.EXE"), "Fundara");
    EXPECT_EQ(TApplication::TitleFromProgramPath("fundara-headless"), "Fundara-headless");
}

} // namespace
} // namespace fundara::framework

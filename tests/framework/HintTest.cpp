/*
 * These tests check the application's hint behaviour on a form read from a layout. Once the mouse
 * rests on a control for the hint pause, the hint window shows that control's short hint. The
 * tests check its place and look, the CM_HINTSHOW and OnShowHint hooks, when it hides, and how
 * ShowHint is inherited. Time runs on the host's fake clock: Wait advances it, and MoveTo and Wait
 * both pump, so timers and mouse messages are handled in step. SetUp gives the application the
 * same hint settings every time, and TearDown clears OnShowHint, whose handlers capture the test's
 * locals.
 */
#include "FormFixture.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/StandardClasses.h"
#include "framework/controls/TButton.h"
#include "framework/controls/TGroupBox.h"
#include "framework/controls/THintWindow.h"
#include "framework/controls/TLabel.h"
#include "framework/layout/LayoutReader.h"

#include <functional>
#include <memory>
#include <string>

namespace fundara::framework {
namespace {

using platform::POINT;

// A button that has its say about its hint before it is shown.
class THintedButton : public TButton {
    FUNDARA_CLASS()
public:
    using TButton::TButton;
    // When set, this takes over CM_HINTSHOW for the button.
    std::function<void(TMessage&, THintInfo&)> onHintShow;

protected:
    // LParam carries a pointer to the THintInfo, which the handler may edit. The handler may also
    // set Message.Result: a nonzero result cancels the hint. Returning true keeps TButton from
    // handling the message as well.
    bool HandleMessage(TMessage& Message) override {
        if (Message.Msg == CM_HINTSHOW && onHintShow) {
            onHintShow(Message, *reinterpret_cast<THintInfo*>(Message.LParam));
            return true;
        }
        return TButton::HandleMessage(Message);
    }
};

// Creatable lets the layout build "calculate" from its class name.
FUNDARA_DEFINE_CLASS(THintedButton, [] {
    return TClassBuilder<THintedButton>("THintedButton", &TButton::StaticClass()).Creatable().Build();
})

// The form shows hints; the panel does not, so its children follow it unless they say otherwise.
const char* layout = R"(object Hints: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 400
  ClientHeight = 200
  ShowHint = True
  object calculate: THintedButton
    Left = 10
    Top = 10
    Width = 100
    Height = 25
    Caption = 'Calculate'
    Hint = 'Runs the calculation|Runs the calculation for the four approaches'
  end
  object plain: TButton
    Left = 10
    Top = 50
    Width = 100
    Height = 25
    Caption = 'Plain'
  end
  object widthLabel: TLabel
    Left = 10
    Top = 100
    Width = 80
    Height = 13
    Caption = 'Width B'
    Hint = 'Footing width'
  end
  object panel: TPanel
    Left = 200
    Top = 10
    Width = 150
    Height = 150
    Hint = 'Panel'
    ShowHint = False
    object inner: TButton
      Left = 10
      Top = 10
      Width = 100
      Height = 25
      Hint = 'Inner'
    end
    object own: TButton
      Left = 10
      Top = 60
      Width = 100
      Height = 25
      Hint = 'Own'
      ShowHint = True
    end
    object notFollowing: TButton
      Left = 10
      Top = 110
      Width = 100
      Height = 25
      Hint = 'Not following'
      ParentShowHint = False
    end
  end
end
)";

class HintTest : public testing::FormFixture {
protected:
    void SetUp() override {
        RegisterFrameworkClasses();
        // The extra class must be registered before ReadLayout meets "THintedButton".
        TClassRegistry::Instance().Register(THintedButton::StaticClass());
        Application()->SetShowHint(true);
        // The Wait values used below are set against this 500 ms show pause and this 2500 ms hide
        // pause.
        Application()->SetHintPause(500);
        Application()->SetHintHidePause(2500);
        Application()->SetHintColor(clInfoBk);
        Application()->OnShowHint = nullptr;
        form = std::make_unique<TForm>(nullptr);
        ReadLayout(*form, layout);
        form->Show();
        Pump();
        // A typed pointer lets the tests set onHintShow.
        calculate = static_cast<THintedButton*>(form->FindComponent("calculate"));
    }
    void TearDown() override { Application()->OnShowHint = nullptr; }

    TControl& Control(const char* name) { return *static_cast<TControl*>(form->FindComponent(name)); }
    void MoveTo(TControl& control, int x, int y) {
        host.MoveMouse(OnScreen(control, x, y));
        Pump();
    }
    void Wait(uint64_t milliseconds) {
        host.AdvanceClock(milliseconds);
        Pump();
    }
    // The hint on the screen, or "" when none is.
    std::string ShownHint() {
        THintWindow* window = Application()->HintWindow();
        // The hint window may not exist yet, may lack a handle or may be hidden; each of these
        // counts as no hint.
        if (!window || !window->HandleAllocated() || !platform::IsWindowVisible(window->Handle()))
            return "";
        return window->Caption();
    }
    POINT HintTopLeft() {
        platform::RECT bounds;
        platform::GetWindowRect(Application()->HintWindow()->Handle(), &bounds);
        return {bounds.left, bounds.top};
    }
    // Rests the mouse on a control for the whole pause and answers the hint then shown.
    std::string HintAfterPause(TControl& control) {
        MoveTo(control, 5, 5);
        // Waits exactly the show pause.
        Wait(500);
        return ShownHint();
    }

    std::unique_ptr<TForm> form;
    THintedButton* calculate = nullptr;
};

TEST_F(HintTest, TheShortHintAppearsBelowTheCursorOnceThePauseIsOver) {
    MoveTo(*calculate, 20, 10);
    // After 499 ms nothing shows. One more millisecond makes 500, and the hint appears.
    Wait(499);
    EXPECT_EQ(ShownHint(), "") << "not before the pause is over";
    Wait(1);
    // Only the text before '|' in the Hint is shown.
    EXPECT_EQ(ShownHint(), "Runs the calculation");
    const POINT cursor = OnScreen(*calculate, 20, 10);
    const POINT topLeft = HintTopLeft();
    EXPECT_EQ(topLeft.x, cursor.x);
    // The hint's corner lies at the cursor's x and one cursor height below its y.
    EXPECT_EQ(topLeft.y, cursor.y + platform::GetSystemMetrics(platform::SM_CYCURSOR));
    EXPECT_EQ(platform::GetActiveWindow(), form->Handle()) << "the hint takes no activation";
}

TEST_F(HintTest, TheWindowIsBorderedTooltipColouredAndAsLargeAsItsText) {
    MoveTo(*calculate, 20, 10);
    Wait(500);
    THintWindow* window = Application()->HintWindow();
    ASSERT_NE(window, nullptr);
    platform::UpdateWindow(window->Handle());
    const auto* surface = host.SurfaceOf(window->Handle());
    ASSERT_NE(surface, nullptr);
    const int width = surface->pixels.Width(), height = surface->pixels.Height();
    const platform::COLORREF background = platform::GetSysColor(platform::COLOR_INFOBK);
    EXPECT_NE(surface->pixels.ColorAt(0, height / 2), background) << "a border";
    EXPECT_EQ(surface->pixels.ColorAt(1, 1), background);
    // Scanning inside the one-pixel border for non-background pixels gives the bounding box of the
    // text.
    int textLeft = width, textRight = -1, textTop = height, textBottom = -1;
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x)
            if (surface->pixels.ColorAt(x, y) != background) {
                textLeft = std::min(textLeft, x);
                textRight = std::max(textRight, x);
                textTop = std::min(textTop, y);
                textBottom = std::max(textBottom, y);
            }
    ASSERT_GE(textRight, 0) << "the text is drawn";
    EXPECT_LE(textLeft, 4) << "the text starts at the left margin";
    EXPECT_GE(textRight, width - 6) << "and the window ends just after it";
    EXPECT_LE(textBottom, height - 2);
    EXPECT_GE(textTop, 2);

    Application()->SetHintColor(clYellow);
    // A shown hint stays while the mouse is on its control. Moving to a control without a hint
    // hides it, so the next pause shows it again with the new colour.
    MoveTo(Control("plain"), 5, 5);
    ASSERT_EQ(HintAfterPause(*calculate), "Runs the calculation");
    platform::UpdateWindow(window->Handle());
    EXPECT_EQ(host.SurfaceOf(window->Handle())->pixels.ColorAt(1, 1), platform::COLORREF(clYellow))
        << "the application's hint colour";
}

TEST_F(HintTest, TheControlMayChangeTheTextAndThePlace) {
    calculate->onHintShow = [&](TMessage&, THintInfo& info) {
        EXPECT_EQ(info.HintControl, calculate);
        EXPECT_EQ(info.HintStr, "Runs the calculation");
        // CursorPos is given in the control's client coordinates, and CursorRect spans the
        // control's width.
        EXPECT_EQ(info.CursorPos.x, 20);
        EXPECT_EQ(info.CursorPos.y, 10);
        EXPECT_EQ(info.CursorRect.right, calculate->Width());
        EXPECT_EQ(info.HintColor, clInfoBk);
        // Changing HintStr and HintPos in the handler changes what is shown and where.
        info.HintStr = "1234567.89";
        info.HintPos = calculate->ClientToScreen({0, 0});
    };
    MoveTo(*calculate, 20, 10);
    Wait(500);
    EXPECT_EQ(ShownHint(), "1234567.89");
    const POINT corner = calculate->ClientToScreen({0, 0});
    EXPECT_EQ(HintTopLeft().x, corner.x);
    EXPECT_EQ(HintTopLeft().y, corner.y);
    MoveTo(*calculate, 30, 12);
    EXPECT_EQ(ShownHint(), "1234567.89") << "a hint over its own control stays while the mouse moves on it";
}

TEST_F(HintTest, AControlWithoutAHintTextMaySupplyOne) {
    calculate->SetHint("");
    // Even with an empty Hint, the control is asked and may supply a text.
    calculate->onHintShow = [](TMessage&, THintInfo& info) {
        EXPECT_EQ(info.HintStr, "");
        info.HintStr = "1234567.89";
    };
    EXPECT_EQ(HintAfterPause(*calculate), "1234567.89");
    calculate->onHintShow = nullptr;
    MoveTo(Control("plain"), 5, 5);
    EXPECT_EQ(HintAfterPause(*calculate), "") << "without one nothing is shown";
}

TEST_F(HintTest, LeavingTheCursorRectStartsTheHintAgain) {
    int shown = 0;
    calculate->onHintShow = [&](TMessage&, THintInfo& info) {
        // Shrinks the area in which the hint stays to the control's left half. Its width of 100
        // gives a boundary at 50.
        info.CursorRect.right = calculate->Width() / 2;
        info.HintStr = "Half " + std::to_string(++shown);
    };
    MoveTo(*calculate, 10, 10);
    Wait(500);
    ASSERT_EQ(ShownHint(), "Half 1");
    MoveTo(*calculate, 40, 12);
    EXPECT_EQ(ShownHint(), "Half 1") << "still inside the left half";
    MoveTo(*calculate, 60, 12);
    // At x 60 the mouse is outside the rectangle, so the hint hides even though the mouse is still
    // over the same control.
    EXPECT_EQ(ShownHint(), "") << "out of the left half";
    Wait(500);
    // A full new pause asks the control again, so the counter reads 2.
    EXPECT_EQ(ShownHint(), "Half 2") << "the pause ran again over the same control";
}

TEST_F(HintTest, TheControlOrOnShowHintMayCancelOrChangeIt) {
    struct Case {
        const char* what;
        bool controlCancels;
        std::function<void(std::string&, bool&, THintInfo&)> onShowHint;
        std::string shown;
    };
    const Case cases[] = {
        {"the control answers nonzero", true, nullptr, ""},
        {"OnShowHint refuses", false, [](std::string&, bool& canShow, THintInfo&) { canShow = false; }, ""},
        {"OnShowHint changes the text", false,
         [](std::string& text, bool&, THintInfo& info) { text = info.HintControl->Name() + ": " + text; },
         "calculate: Runs the calculation"},
        {"OnShowHint empties the text", false, [](std::string& text, bool&, THintInfo&) { text.clear(); },
         ""},
    };
    for (const Case& c : cases) {
        bool onShowHintRan = false;
        calculate->onHintShow = [&](TMessage& message, THintInfo&) {
            // A nonzero Result cancels the hint before OnShowHint is called.
            message.Result = c.controlCancels ? 1 : 0;
        };
        // Runs whenever the control lets the hint through. Setting canShow to false or emptying
        // the text shows nothing, and changing the text changes what is shown.
        Application()->OnShowHint = [&](std::string& text, bool& canShow, THintInfo& info) {
            onShowHintRan = true;
            if (c.onShowHint)
                c.onShowHint(text, canShow, info);
        };
        // Moving to "plain" first ends any earlier hint, so each case starts with a fresh pause.
        MoveTo(Control("plain"), 5, 5);
        EXPECT_EQ(HintAfterPause(*calculate), c.shown) << c.what;
        EXPECT_EQ(onShowHintRan, !c.controlCancels)
            << c.what << ": a hint the control cancels goes no further";
        // Waiting another pause without moving does not retry a hint that was refused.
        Wait(500);
        EXPECT_EQ(ShownHint(), c.shown) << c.what << ": a refused hint is not tried again";
    }
}

TEST_F(HintTest, TheHintGoesAwayAndStaysAway) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"the mouse moves onto a control without a hint", [&] { MoveTo(Control("plain"), 5, 5); }},
        // The leave notice is posted while the move over the desktop is taken, so it needs a
        // second round of the loop.
        {"the mouse leaves the form",
         [&] {
             // 450 is past the 400-pixel client width, so the mouse is off the form.
             MoveTo(*form, 450, 10);
             Pump();
         }},
        {"a click", [&] { ClickAt(*calculate, 20, 10); }},
        {"a key", [&] { Type(platform::VK_SHIFT); }},
        {"the hide pause runs out", [&] { Wait(2500); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh hint shown over "calculate".
        MoveTo(Control("plain"), 5, 5);
        ASSERT_EQ(HintAfterPause(*calculate), "Runs the calculation") << c.what;

        c.act();
        EXPECT_EQ(ShownHint(), "") << c.what;
        // 3000 ms is more than both pauses. The hint stays away as long as the mouse does not
        // leave the control and come back.
        Wait(3000);
        EXPECT_EQ(ShownHint(), "") << c.what << ": not back without leaving the control";
    }
    // A hide pause of 0 turns off the timed hiding.
    Application()->SetHintHidePause(0);
    MoveTo(Control("plain"), 5, 5);
    HintAfterPause(*calculate);
    Wait(60000);
    EXPECT_EQ(ShownHint(), "Runs the calculation") << "a hide pause of 0 keeps the hint";
}

TEST_F(HintTest, ShowHintAndParentShowHintDecideWhichControlsHint) {
    struct Case {
        const char* control;
        bool showHint;
        std::string shown;
    };
    const Case cases[] = {
        {"widthLabel", true, "Footing width"}, // a graphic control, following the form
        {"plain", true, ""},                   // shows hints but has none
        {"panel", false, ""},
        {"inner", false, ""},        // follows the panel
        {"own", true, "Own"},        // its own ShowHint
        {"notFollowing", false, ""}, // its own ShowHint, false by default
    };
    // Each case first moves to "calculate", so the pause runs afresh for the control under test.
    for (const Case& c : cases) {
        EXPECT_EQ(Control(c.control).ShowHint(), c.showHint) << c.control;
        MoveTo(*calculate, 5, 5);
        EXPECT_EQ(HintAfterPause(Control(c.control)), c.shown) << c.control;
    }
    // Turning on the panel's ShowHint also turns it on for "inner", which follows its parent.
    Control("panel").SetShowHint(true);
    MoveTo(*calculate, 5, 5);
    EXPECT_EQ(HintAfterPause(Control("inner")), "Inner") << "the child follows its parent's change";
    // With the application's ShowHint off, no control shows a hint, not even one with its own
    // ShowHint set.
    Application()->SetShowHint(false);
    MoveTo(*calculate, 5, 5);
    EXPECT_EQ(HintAfterPause(Control("own")), "") << "the application shows no hints at all";
}

TEST_F(HintTest, AControlFreedDuringThePauseIsForgotten) {
    MoveTo(*calculate, 20, 10);
    // The control is freed 200 ms into the 500 ms pause.
    Wait(200);
    delete calculate;
    // When the pause runs out, no hint appears for the freed control.
    Wait(500);
    EXPECT_EQ(ShownHint(), "");
    EXPECT_EQ(HintAfterPause(Control("own")), "Own") << "hints go on afterwards";
}

} // namespace
} // namespace fundara::framework

// A form whose controls stand beyond its client area gets scroll bars that bring them into view;
// one whose controls fit, or that does not scroll, gets none.

#include "FormFixture.h"
#include "framework/controls/StandardClasses.h"
#include "framework/layout/LayoutReader.h"

#include <memory>

namespace fundara::framework {
namespace {

using namespace platform;

std::string layout(const char* autoScroll, int panelTop) {
    return std::string("object Tall: TForm\n  Left = 100\n  Top = 100\n  BorderStyle = bsSizeable\n") +
           "  ClientWidth = 200\n  ClientHeight = 150\n  AutoScroll = " + autoScroll +
           "\n"
           "  object top: TPanel\n    Left = 10\n    Top = 10\n    Width = 100\n    Height = 40\n  end\n"
           "  object far: TPanel\n    Left = 10\n    Top = " +
           std::to_string(panelTop) +
           "\n    Width = 100\n    Height = 50\n  end\n"
           "  object bar: TPanel\n    Align = alTop\n    Height = 5\n  end\n"
           "end\n";
}

class FormScrollTest : public testing::FormFixture {
protected:
    // Builds a fresh form from the layout, shows it and pumps the message loop, so the form has
    // made its scroll-bar decision before the test looks. Calling it again replaces the previous
    // form through the unique_ptr.
    void Open(const char* autoScroll, int panelTop) {
        RegisterFrameworkClasses();
        form = std::make_unique<TForm>(nullptr);
        ReadLayout(*form, layout(autoScroll, panelTop));
        form->Show();
        Pump();
    }
    // Scroll bars show up as the WS_VSCROLL and WS_HSCROLL bits in the style of the form's window,
    // so this reads those bits from the handle.
    bool HasBar(DWORD style) { return (GetWindowLongPtr(form->Handle(), GWL_STYLE) & style) != 0; }
    // The far panel's Top as the form reports it. Scrolling changes it, so it shows how far the
    // content has moved.
    int FarTop() { return static_cast<TControl*>(form->FindComponent("far"))->Top(); }
    // The lower arrow of the vertical bar, on the screen.
    POINT LowerArrow() {
        RECT client;
        GetClientRect(form->Handle(), &client);
        // The client area's bottom-right corner in screen coordinates. The vertical bar stands
        // just to the right of it.
        const POINT clientBottomRight = form->ClientToScreen({client.right, client.bottom});
        // Half the bar's width to the right of the client edge is the middle of the bar. Five
        // pixels up from the client bottom is the lower arrow.
        return {clientBottomRight.x + GetSystemMetrics(SM_CXVSCROLL) / 2, clientBottomRight.y - 5};
    }
    std::unique_ptr<TForm> form;
};

TEST_F(FormScrollTest, ControlsBeyondTheClientAreaBringAScrollBarThatScrollsThemIntoView) {
    Open("True", 300);
    ASSERT_TRUE(HasBar(WS_VSCROLL));
    EXPECT_FALSE(HasBar(WS_HSCROLL)) << "everything fits across";
    // The vertical bar takes its width out of the 200-pixel client width.
    EXPECT_EQ(form->ClientWidth(), 200 - GetSystemMetrics(SM_CXVSCROLL));
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(form->Handle(), SB_VERT, &info);
    // The far panel spans 300 to 350, so the scroll range runs from 0 to 349. The page is the
    // whole 150-pixel client height.
    EXPECT_EQ(info.nMax, 349) << "the far panel's bottom";
    EXPECT_EQ(int(info.nPage), 150);

    host.Click(LowerArrow());
    Pump();
    // One arrow click moves the content up 8 pixels, so the panel's Top goes from 300 to 292.
    // ScrollOffset records the same 8.
    EXPECT_EQ(FarTop(), 292) << "an arrow scrolls 8 pixels";
    EXPECT_EQ(form->ScrollOffset().y, 8);
    EXPECT_EQ(static_cast<TControl*>(form->FindComponent("bar"))->Top(), 0) << "aligned controls stay";

    host.MoveMouse(form->ClientToScreen({50, 50}));
    // -120 is one notch down. At 3 arrows of 8 pixels, that is 24 pixels, so the Top goes from 292
    // to 268.
    host.Wheel(-120);
    Pump();
    EXPECT_EQ(FarTop(), 268) << "a notch of the wheel is three arrows";

    form->Perform(WM_VSCROLL, SB_BOTTOM, 0);
    // At the bottom, the offset is 350 - 150 = 200, so the panel's Top is 100.
    EXPECT_EQ(FarTop() + 50, 150) << "at the end the far panel's bottom meets the client area's";
    form->Perform(WM_VSCROLL, SB_TOP, 0);
    // SB_TOP brings the offset back to 0, and the panel returns to its layout position.
    EXPECT_EQ(FarTop(), 300);
}

TEST_F(FormScrollTest, NoScrollBarsWhenTheControlsFitOrTheFormDoesNotScroll) {
    struct Row {
        const char* autoScroll;
        int panelTop;
    };
    // The first row fits: its bottom is 90 + 50 = 140, under the client height of 150. The second
    // row overflows, but AutoScroll is off. Open replaces the form on each pass, and SCOPED_TRACE
    // labels any failure with its row.
    for (const Row& row : {Row{"True", 90}, Row{"False", 300}}) {
        SCOPED_TRACE(std::string(row.autoScroll) + " " + std::to_string(row.panelTop));
        Open(row.autoScroll, row.panelTop);
        EXPECT_FALSE(HasBar(WS_VSCROLL));
        EXPECT_FALSE(HasBar(WS_HSCROLL));
        EXPECT_EQ(form->ClientWidth(), 200);
    }
}

TEST_F(FormScrollTest, ControlsThatStillFitDoNotRepaintTheFrame) {
    Open("True", 90);
    int framePaints = 0;
    // The chained handler counts every WM_NCPAINT, which adds 1 per message, and hands everything
    // on to the saved handler.
    const std::function<void(TMessage&)> saved = form->WindowProc;
    form->WindowProc = [&](TMessage& message) {
        framePaints += message.Msg == WM_NCPAINT;
        saved(message);
    };
    auto* far = static_cast<TControl*>(form->FindComponent("far"));
    auto* bar = static_cast<TControl*>(form->FindComponent("bar"));
    // Each step moves the far panel right by one pixel and makes the bar one pixel taller. The
    // panel's right edge reaches at most 115 and its bottom stays at 140, so everything still
    // fits.
    for (int step = 1; step <= 5; ++step) {
        far->SetLeft(10 + step);
        bar->SetHeight(5 + step);
        Pump();
    }
    EXPECT_EQ(framePaints, 0) << "no bar is shown, so there is no bar to draw again";
    // The form's own handler goes back in place before the form is destroyed.
    form->WindowProc = saved;
}

TEST_F(FormScrollTest, AControlMovedBeyondTheClientAreaBringsTheBarAndBackTakesItAway) {
    Open("True", 90);
    ASSERT_FALSE(HasBar(WS_VSCROLL));
    auto* far = static_cast<TControl*>(form->FindComponent("far"));
    // No Pump follows, so the bar must appear within SetTop itself.
    far->SetTop(300);
    EXPECT_TRUE(HasBar(WS_VSCROLL));
    far->SetTop(90);
    EXPECT_FALSE(HasBar(WS_VSCROLL));
}

TEST_F(FormScrollTest, TurningAutoScrollOffPutsTheControlsBackAndTakesTheBarsAway) {
    Open("True", 300);
    // The form is scrolled to the bottom first, so the panel's Top is no longer its layout value.
    form->Perform(WM_VSCROLL, SB_BOTTOM, 0);
    ASSERT_NE(FarTop(), 300);
    form->SetAutoScroll(false);
    // Turning AutoScroll off undoes the scroll offset as well as removing the bars.
    EXPECT_EQ(FarTop(), 300);
    EXPECT_FALSE(HasBar(WS_VSCROLL));
    form->SetAutoScroll(true);
    EXPECT_TRUE(HasBar(WS_VSCROLL));
}

} // namespace
} // namespace fundara::framework

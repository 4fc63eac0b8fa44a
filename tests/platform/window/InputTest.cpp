/*
 * Tests how a headless desktop routes mouse and keyboard input to windows: activation and focus on
 * a click, disabling, capture, leave tracking, double-click detection, region hit testing and
 * wheel routing. Each test creates windows through the Desktop fixture and drives the host with
 * synthetic clicks, moves, keys and clock advances. It then calls Pump so that queued messages
 * reach the logging window procedures. Logs are cleared just before the action under test, so
 * creation and painting traffic stay out of the comparison, and EXPECT_SEQUENCE checks the
 * recorded order against a table of expected rows.
 */
#include "tests/platform/window/Desktop.h"

namespace fundara::platform::testing {
namespace {

using E = Expected;

// Each of the three classes feeds its own log. Only "Double" gets CS_DBLCLKS, so the double-click
// test can compare it with "Kid", which lacks the style.
class Input : public Desktop {
protected:
    Input() {
        RegisterLogged("Top", top);
        RegisterLogged("Kid", kid);
        RegisterLogged("Double", twice, CS_DBLCLKS);
    }
    MessageLog top, kid, twice;
};

TEST_F(Input, AClickActivatesTheWindowBelowAndMovesTheFocus) {
    const HWND a = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND b = CreateTopLevel("Top", {400, 0, 700, 200});
    Pump();
    top.Clear();
    // At this point b is the active window, as the rows that deactivate b show. The click lands on
    // a.
    host.Click(OnClient(a, 10, 10));
    Pump();
    const LPARAM at = MAKELPARAM(10, 10);
    // The table fixes the classic order: hit test and cursor before the move, then
    // WM_MOUSEACTIVATE, then b deactivated before a is raised and activated with WA_CLICKACTIVE,
    // then the focus handed over, and only then the button messages. Paint rows are optional, so
    // the comparison passes whether or not repainting shows up in the log.
    EXPECT_SEQUENCE(top, E::Sent(WM_NCHITTEST).On(a), E::Sent(WM_SETCURSOR).On(a).W(WPARAM(a)).L(MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
                    E::Posted(WM_MOUSEMOVE).On(a).W(0).L(at), E::Sent(WM_NCHITTEST).On(a),
                    E::Sent(WM_MOUSEACTIVATE).On(a).W(WPARAM(a)).L(MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
                    E::Sent(WM_NCACTIVATE).On(b).W(FALSE), E::Sent(WM_ACTIVATE).On(b).W(WA_INACTIVE).L(LPARAM(a)),
                    E::Sent(WM_WINDOWPOSCHANGING).On(a), E::Sent(WM_WINDOWPOSCHANGED).On(a),
                    E::Sent(WM_NCACTIVATE).On(a).W(TRUE), E::Sent(WM_ACTIVATE).On(a).W(WA_CLICKACTIVE).L(LPARAM(b)),
                    E::Sent(WM_KILLFOCUS).On(b).W(WPARAM(a)), E::Sent(WM_SETFOCUS).On(a).W(WPARAM(b)),
                    E::Sent(WM_SETCURSOR).On(a), E::Posted(WM_LBUTTONDOWN).On(a).W(MK_LBUTTON).L(at),
                    E::Sent(WM_NCHITTEST).On(a), E::Sent(WM_SETCURSOR).On(a), E::Posted(WM_LBUTTONUP).On(a).W(0).L(at),
                    E::Posted(WM_PAINT).On(a).Optional(), E::Sent(WM_NCPAINT).On(a).Optional(),
                    E::Posted(WM_PAINT).On(b).Optional(), E::Sent(WM_NCPAINT).On(b).Optional());
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    // The click also raised a to the front of the host's stacking list.
    EXPECT_EQ(host.Stacking().front(), a);
}

TEST_F(Input, SetFocusBetweenTwoChildrenNamesTheOtherWindow) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND first = CreateChild("Kid", parent, {0, 0, 50, 20}, 1);
    const HWND second = CreateChild("Kid", parent, {0, 30, 50, 50}, 2);
    SetFocus(first);
    kid.Clear();
    // SetFocus returns the window that held the focus, and each side of the change gets the
    // other's handle in wParam.
    EXPECT_EQ(SetFocus(second), first);
    EXPECT_SEQUENCE(kid, E::Sent(WM_KILLFOCUS).On(first).W(WPARAM(second)),
                    E::Sent(WM_SETFOCUS).On(second).W(WPARAM(first)));
    EXPECT_EQ(GetFocus(), second);
    kid.Clear();
    // Hiding the focused child moves the focus up to its parent.
    ShowWindow(second, SW_HIDE);
    EXPECT_EQ(GetFocus(), parent);
}

TEST_F(Input, ADisabledWindowGetsNoInput) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND child = CreateChild("Kid", parent, {10, 10, 110, 60}, 1);
    SetFocus(child);
    Pump();
    kid.Clear();
    // FALSE here because the child was enabled before the call. Disabling the focused child
    // cancels any mode, removes the focus with no successor (wParam 0) and only then sends
    // WM_ENABLE.
    EXPECT_FALSE(EnableWindow(child, FALSE));
    EXPECT_SEQUENCE(kid, E::Sent(WM_CANCELMODE), E::Sent(WM_KILLFOCUS).W(0), E::Sent(WM_ENABLE).W(FALSE));
    EXPECT_FALSE(IsWindowEnabled(child));
    kid.Clear();
    top.Clear();
    // Neither the click nor the key reaches the disabled child; the click goes to the parent under
    // it.
    host.Click(OnClient(child, 5, 5));
    host.TypeKey('A');
    Pump();
    EXPECT_TRUE(kid.Entries().empty());
    EXPECT_EQ(top.EntriesOf(WM_LBUTTONDOWN).size(), 1u); // the click falls through to the parent
    // TRUE now, because the window was disabled before this call.
    EXPECT_TRUE(EnableWindow(child, TRUE));
    host.Click(OnClient(child, 5, 5));
    Pump();
    EXPECT_EQ(kid.EntriesOf(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(Input, CaptureKeepsTheMouseAndTellsTheWindowThatLosesIt) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND child = CreateChild("Kid", parent, {10, 10, 110, 60}, 1);
    // The child takes capture on button down and releases it on button up, so every mouse message
    // in between goes to it wherever the pointer is.
    kid.SetAnswer([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_LBUTTONDOWN)
            SetCapture(h);
        if (m == WM_LBUTTONUP)
            ReleaseCapture();
        return std::nullopt;
    });
    Pump();
    host.MoveMouse(OnClient(child, 5, 5));
    host.PressButton();
    Pump();
    kid.Clear();
    // 900,700 is far outside both windows, yet the move and the release still reach the captured
    // child.
    host.MoveMouse({900, 700});
    host.ReleaseButton();
    Pump();
    // Captured messages carry coordinates relative to the child's client area even outside it, so
    // the expected lParam is computed with ScreenToClient.
    const POINT outside = [&] {
        POINT p{900, 700};
        ScreenToClient(child, &p);
        return p;
    }();
    // ReleaseCapture, called from the WM_LBUTTONUP handler, sends WM_CAPTURECHANGED with no new
    // owner in lParam.
    EXPECT_SEQUENCE(kid, E::Posted(WM_MOUSEMOVE).W(MK_LBUTTON).L(MAKELPARAM(outside.x, outside.y)),
                    E::Posted(WM_LBUTTONUP).W(0).L(MAKELPARAM(outside.x, outside.y)),
                    E::Sent(WM_CAPTURECHANGED).W(0).L(0));
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(child);
    kid.Clear();
    // When another window takes capture, the window that loses it is told, with the new owner's
    // handle in lParam.
    SetCapture(parent);
    EXPECT_SEQUENCE(kid, E::Sent(WM_CAPTURECHANGED).L(LPARAM(parent)));
}

TEST_F(Input, TrackedWindowsHearOnceThatTheMouseLeft) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND child = CreateChild("Kid", parent, {10, 10, 110, 60}, 1);
    Pump();
    host.MoveMouse(OnClient(child, 5, 5));
    Pump();
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = child;
    // Leave tracking is requested while the pointer is already over the child.
    ASSERT_TRUE(TrackMouseEvent(&track));
    kid.Clear();
    top.Clear();
    // In, out, in, out: the first exit reports WM_MOUSELEAVE, which ends the tracking, so the
    // second exit is silent. The parent still sees both of its moves.
    host.MoveMouse(OnClient(child, 6, 6));
    host.MoveMouse(OnClient(parent, 200, 100));
    host.MoveMouse(OnClient(child, 6, 6));
    host.MoveMouse(OnClient(parent, 200, 100));
    Pump();
    kid.Ignore({WM_NCHITTEST, WM_SETCURSOR});
    std::vector<UINT> received;
    for (const Logged& logged : kid.Entries())
        if (logged.message != WM_NCHITTEST && logged.message != WM_SETCURSOR)
            received.push_back(logged.message);
    EXPECT_EQ(received, (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSELEAVE, WM_MOUSEMOVE}));
    EXPECT_EQ(top.EntriesOf(WM_MOUSEMOVE).size(), 2u);

    // Tracking is requested again while the pointer rests on the parent.
    track.hwndTrack = child;
    kid.Clear();
    TrackMouseEvent(&track); // the mouse is not over the child: the leave comes at once
    Pump();
    EXPECT_SEQUENCE(kid, E::Posted(WM_MOUSELEAVE));
}

// One double-click case. The pause follows every click, and click i lands at x = 20 + i*dx in the
// target's client area.
struct ClickCase {
    const char* what;
    const char* className;
    uint64_t pause;
    LONG dx;
    int clicks;
    std::vector<UINT> downs;
};

TEST_F(Input, DoubleClicksNeedTheClassStyleTheTimeAndTheDistance) {
    // "just in time" at 500 and "too slow" at 501 put the time limit at 500 inclusive. A dx of 1
    // still pairs but 3 does not. A third quick click after a double click counts as a fresh first
    // click.
    const std::vector<ClickCase> cases{
        {"quick and close", "Double", 100, 1, 2, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
        {"too slow", "Double", 501, 0, 2, {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
        {"just in time", "Double", 500, 0, 2, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
        {"too far", "Double", 100, 3, 2, {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
        {"a third click starts again", "Double", 100, 0, 3, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}},
        {"class without CS_DBLCLKS", "Kid", 100, 0, 2, {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
    };
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new child in the same place, so no click state from the previous target
        // carries over.
        const HWND target = CreateChild(c.className, parent, {10, 10, 110, 60}, 1);
        Pump();
        MessageLog& log = std::string(c.className) == "Double" ? twice : kid;
        log.Clear();
        for (int i = 0; i < c.clicks; ++i) {
            host.Click(OnClient(target, 20 + LONG(i) * c.dx, 20));
            Pump();
            host.AdvanceClock(c.pause);
        }
        std::vector<UINT> downs;
        for (const Logged& logged : log.Entries())
            if (logged.message == WM_LBUTTONDOWN || logged.message == WM_LBUTTONDBLCLK)
                downs.push_back(logged.message);
        EXPECT_EQ(downs, c.downs);
        DestroyWindow(target);
        // The long gap keeps the last click of this case from pairing with the first click of the
        // next.
        host.AdvanceClock(1000);
    }
}

// The window's region decides where it is: a click in a corner cut away reaches the window below.
TEST_F(Input, HitTestingFollowsTheWindowRegion) {
    const HWND below = CreateTopLevel("Kid", {0, 0, 400, 300}, WS_POPUP | WS_VISIBLE);
    // Owned by the window below, so that clicking that one does not raise it above.
    const HWND shaped =
        CreateWindowEx(0, "Top", "Shaped", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, below, nullptr, nullptr, nullptr);
    // Region coordinates are relative to the window: the 200 by 150 outline minus its 20 by 20
    // top-left corner, which on screen covers 100..120 on both axes.
    const HRGN outline = CreateRectRgn(0, 0, 200, 150);
    const HRGN corner = CreateRectRgn(0, 0, 20, 20);
    CombineRgn(outline, outline, corner, RGN_DIFF);
    DeleteObject(corner);
    ASSERT_TRUE(SetWindowRgn(shaped, outline, TRUE));
    EXPECT_FALSE(DeleteObject(outline)); // the window owns it now
    ASSERT_TRUE(host.SurfaceOf(shaped)->outline.has_value());
    Pump();
    struct Probe {
        POINT screen;
        HWND expected;
    };
    // In window terms, 5,5 lies in the cut corner, 25,5 and 5,25 lie just beside it, and 50,100 is
    // deep inside. 350,260 lies past the shaped window's 300,250 corner.
    for (const Probe& probe : {Probe{{105, 105}, below}, Probe{{125, 105}, shaped}, Probe{{105, 125}, shaped},
                               Probe{{150, 200}, shaped}, Probe{{350, 260}, below}}) {
        top.Clear();
        kid.Clear();
        host.Click(probe.screen);
        Pump();
        // shaped uses the "Top" class and below uses "Kid", so the log to check is chosen by the
        // expected window.
        const auto& log = probe.expected == shaped ? top : kid;
        ASSERT_EQ(log.EntriesOf(WM_LBUTTONDOWN).size(), 1u) << probe.screen.x << "," << probe.screen.y;
        EXPECT_EQ(WindowFromPoint(probe.screen), probe.expected);
    }
    const HRGN copy = CreateRectRgn(0, 0, 0, 0);
    // The copied region keeps its cut corner, so it is not a plain rectangle and 5,5 falls outside
    // it.
    EXPECT_EQ(GetWindowRgn(shaped, copy), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(copy, 5, 5));
    DeleteObject(copy);
}

TEST_F(Input, TheWheelGoesToTheFocusAndClimbsToTheParent) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND child = CreateChild("Kid", parent, {10, 10, 110, 60}, 1);
    SetFocus(child);
    Pump();
    top.Clear();
    kid.Clear();
    // The pointer is over the parent, not the child, yet the wheel goes to the focused child.
    host.MoveMouse(OnClient(parent, 250, 150));
    host.Wheel(-WHEEL_DELTA);
    Pump();
    // The low word of wParam holds no keys and the high word holds the signed delta.
    EXPECT_SEQUENCE(kid, E::Posted(WM_MOUSEWHEEL).W(MAKEWPARAM(0, -WHEEL_DELTA)));
    ASSERT_EQ(top.EntriesOf(WM_MOUSEWHEEL).size(), 1u);
    // The parent's copy is sent, not posted: the child's default handling passes the unhandled
    // wheel up to its parent.
    EXPECT_TRUE(top.EntriesOf(WM_MOUSEWHEEL)[0].sent);
}

} // namespace
} // namespace fundara::platform::testing

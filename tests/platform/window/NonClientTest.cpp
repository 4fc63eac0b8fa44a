/*
 * Tests the non-client frame. Pure tests check ComputeFrameLayout and FrameHitTest for frame
 * sizes, scroll bars, caption buttons and hit codes. Desktop tests drag the caption, press caption
 * buttons, double-click the caption and replace the frame through WM_NCHITTEST and WM_NCCALCSIZE.
 * Their window is 300 by 200 at screen 100,100 with a dialog frame. Hit-test, cursor, min-max and
 * paint messages go unlogged, so the tables show the non-client mouse messages and the commands
 * they lead to.
 */
#include "platform/window/FrameGeometry.h"
#include "tests/platform/window/Desktop.h"

namespace fundara::platform::testing {
namespace {

using E = Expected;

struct FrameCase {
    const char* what;
    DWORD style;
    DWORD exStyle;
    RECT client;
};

// Client rectangles in window coordinates for a 300 by 200 window. The thick frame is 4 wide and
// the dialog frame 3, each with a 19-high caption below it (23 and 22 from the top). A thin border
// takes 1, a client edge 2, and a scroll bar 16 from its side.
TEST(FrameGeometry, TheClientAreaOfEachBorderStyle) {
    const SIZE size{300, 200};
    const std::vector<FrameCase> cases{
        {"thick frame with caption", WS_OVERLAPPEDWINDOW, 0, {4, 23, 296, 196}},
        {"dialog frame with caption", WS_CAPTION | WS_SYSMENU, 0, {3, 22, 297, 197}},
        {"dialog modal frame, no caption", WS_POPUP, WS_EX_DLGMODALFRAME, {3, 3, 297, 197}},
        {"thin border", WS_CHILD | WS_BORDER, 0, {1, 1, 299, 199}},
        {"sunken client edge", WS_CHILD, WS_EX_CLIENTEDGE, {2, 2, 298, 198}},
        {"no frame", WS_POPUP, 0, {0, 0, 300, 200}},
        {"vertical scroll bar", WS_CHILD | WS_VSCROLL, 0, {0, 0, 284, 200}},
        {"both scroll bars", WS_CHILD | WS_VSCROLL | WS_HSCROLL, 0, {0, 0, 284, 184}},
    };
    for (const FrameCase& c : cases)
        EXPECT_EQ(ComputeFrameLayout(size, c.style, c.exStyle).client, c.client) << c.what;
}

TEST(FrameGeometry, BothScrollBarsLeaveACornerThatIsNeitherBar) {
    const DWORD style = WS_CHILD | WS_VSCROLL | WS_HSCROLL;
    const FrameLayout layout = ComputeFrameLayout({300, 200}, style, 0);
    EXPECT_EQ(layout.verticalScrollBar, (RECT{284, 0, 300, 184}));
    EXPECT_EQ(layout.horizontalScrollBar, (RECT{0, 184, 284, 200}));
    EXPECT_EQ(layout.scrollCorner, (RECT{284, 184, 300, 200}));
    // The 16 by 16 square where the two bars meet hits as HTNOWHERE.
    EXPECT_EQ(FrameHitTest(layout, style, {290, 100}), HTVSCROLL);
    EXPECT_EQ(FrameHitTest(layout, style, {100, 190}), HTHSCROLL);
    EXPECT_EQ(FrameHitTest(layout, style, {290, 190}), HTNOWHERE);
}

struct HitCase {
    POINT point;
    LRESULT hit;
};

TEST(FrameGeometry, HitTestingTheClassicFrame) {
    const FrameLayout sizable = ComputeFrameLayout({300, 200}, WS_OVERLAPPEDWINDOW, 0);
    // The buttons are 16 wide and 14 high. Close sits 2 pixels in from the 4-pixel frame, maximise
    // 2 pixels left of close, and minimise touches maximise.
    EXPECT_EQ(sizable.closeButton, (RECT{278, 6, 294, 20}));
    EXPECT_EQ(sizable.maximizeButton, (RECT{260, 6, 276, 20}));
    EXPECT_EQ(sizable.minimizeButton, (RECT{244, 6, 260, 20}));
    // Points in the 4-pixel thick frame map to sizing edges, with corners where two edges meet. x
    // = 300 is already outside the window.
    for (const HitCase& c :
         {HitCase{{150, 100}, HTCLIENT}, HitCase{{150, 10}, HTCAPTION}, HitCase{{8, 10}, HTSYSMENU},
          HitCase{{280, 10}, HTCLOSE}, HitCase{{265, 10}, HTMAXBUTTON}, HitCase{{250, 10}, HTMINBUTTON},
          HitCase{{1, 100}, HTLEFT}, HitCase{{298, 100}, HTRIGHT}, HitCase{{150, 1}, HTTOP},
          HitCase{{150, 198}, HTBOTTOM}, HitCase{{1, 1}, HTTOPLEFT}, HitCase{{298, 198}, HTBOTTOMRIGHT},
          HitCase{{300, 100}, HTNOWHERE}})
        EXPECT_EQ(FrameHitTest(sizable, WS_OVERLAPPEDWINDOW, c.point), c.hit)
            << c.point.x << "," << c.point.y;

    // System menu and minimise only: the maximise button is there but disabled, and a fixed frame
    // does not size.
    const DWORD single = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const FrameLayout fixed = ComputeFrameLayout({300, 200}, single, 0);
    // The dialog frame does not size, so 1,100 is HTBORDER. The maximise button's place at 265
    // hits as caption.
    for (const HitCase& c : {HitCase{{265, 10}, HTCAPTION}, HitCase{{250, 10}, HTMINBUTTON},
                             HitCase{{1, 100}, HTBORDER}, HitCase{{281, 10}, HTCLOSE}})
        EXPECT_EQ(FrameHitTest(fixed, single, c.point), c.hit) << c.point.x << "," << c.point.y;
}

class NonClient : public Desktop {
protected:
    NonClient() {
        RegisterLogged("Top", top);
        top.Ignore({WM_NCHITTEST, WM_SETCURSOR, WM_GETMINMAXINFO, WM_NCPAINT, WM_ERASEBKGND, WM_PAINT});
    }
    // After creating the window, the log is cleared so that only the action under test is
    // compared.
    HWND CreateForm() {
        const HWND hwnd = CreateTopLevel("Top", {100, 100, 400, 300},
                                         WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE);
        Pump();
        top.Clear();
        return hwnd;
    }
    // A point of the window, in window coordinates, on the screen.
    POINT OnWindow(HWND hwnd, LONG x, LONG y) {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        return {rect.left + x, rect.top + y};
    }
    MessageLog top;
};

TEST_F(NonClient, DraggingTheCaptionMovesTheWindow) {
    const HWND hwnd = CreateForm();
    const POINT grab = OnWindow(hwnd, 150, 10);
    host.Drag(grab, {grab.x + 50, grab.y + 45}, 2);
    Pump();
    std::vector<Expected> table{E::Posted(WM_NCMOUSEMOVE).W(HTCAPTION),
                                E::Posted(WM_NCLBUTTONDOWN).W(HTCAPTION),
                                E::Sent(WM_SYSCOMMAND).W(SC_MOVE + HTCAPTION), E::Sent(WM_ENTERSIZEMOVE)};
    // The drag moves the window origin from 100,100 to 125,122 and then to 150,145. Each step's
    // WM_MOVE reports the client origin, which the 3-pixel frame and 22 pixels of frame plus
    // caption put at corner + 3,22.
    for (POINT corner : {POINT{125, 122}, POINT{150, 145}})
        for (Expected row : {E::Sent(WM_MOVING), E::Sent(WM_WINDOWPOSCHANGING), E::Sent(WM_WINDOWPOSCHANGED),
                             E::Sent(WM_MOVE).L(MAKELPARAM(corner.x + 3, corner.y + 22))})
            table.push_back(row);
    // The drag ends by releasing capture before WM_EXITSIZEMOVE.
    table.push_back(E::Sent(WM_CAPTURECHANGED).L(0));
    table.push_back(E::Sent(WM_EXITSIZEMOVE));
    EXPECT_EQ(CompareSequence(top.Entries(), table), "");
    RECT rect;
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect, (RECT{150, 145, 450, 345}));
    // The host's surface for the window moves with it.
    EXPECT_EQ(host.SurfaceOf(hwnd)->bounds, rect);
}

TEST_F(NonClient, ACaptionButtonReleasedOutsideDoesNothing) {
    const HWND hwnd = CreateForm();
    // 285,12 is inside the close button, which spans 278..294 by 6..20.
    const POINT close = OnWindow(hwnd, 285, 12);
    host.MoveMouse(close);
    host.PressButton();
    host.MoveMouse({close.x - 40, close.y + 60});
    // The button is released 40 pixels left of it and 60 below, so only the capture taken for the
    // press is released and no SC_CLOSE follows.
    host.ReleaseButton();
    Pump();
    EXPECT_SEQUENCE(top, E::Posted(WM_NCMOUSEMOVE).W(HTCLOSE), E::Posted(WM_NCLBUTTONDOWN).W(HTCLOSE),
                    E::Sent(WM_CAPTURECHANGED).L(0));
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

struct ButtonCase {
    const char* what;
    POINT where;
    WPARAM command;
    std::function<bool(HWND)> outcome;
};

TEST_F(NonClient, ACaptionButtonPressedAndReleasedOnItSendsItsCommand) {
    const std::vector<ButtonCase> cases{
        {"close", {285, 12}, SC_CLOSE, [](HWND h) { return !IsWindow(h); }},
        {"minimise", {252, 12}, SC_MINIMIZE, [](HWND h) { return IsIconic(h) != FALSE; }},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND hwnd = CreateForm();
        const POINT button = OnWindow(hwnd, c.where.x, c.where.y);
        host.MoveMouse(button);
        host.PressButton();
        host.MoveMouse({button.x + 30, button.y}); // off the button: shown released
        host.MoveMouse({button.x + 1, button.y});  // back on it
        host.ReleaseButton();
        Pump();
        std::vector<UINT> received;
        for (const Logged& logged : top.Entries())
            received.push_back(logged.message);
        ASSERT_GE(received.size(), 4u);
        // Only the first four messages are fixed. What follows WM_SYSCOMMAND depends on the
        // command, so only its wParam and its outcome are checked.
        EXPECT_EQ(std::vector<UINT>(received.begin(), received.begin() + 4),
                  (std::vector<UINT>{WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN, WM_CAPTURECHANGED, WM_SYSCOMMAND}));
        EXPECT_EQ(top.EntriesOf(WM_SYSCOMMAND).at(0).wParam, c.command);
        // close must have destroyed the window, and minimise must have made it iconic.
        EXPECT_TRUE(c.outcome(hwnd));
        DestroyWindow(hwnd);
    }
}

TEST_F(NonClient, ADoubleClickOnTheCaptionMaximisesOnlyWithAMaximiseBox) {
    struct Case {
        DWORD style;
        bool zoomed;
    };
    for (const Case& c : {Case{WS_OVERLAPPEDWINDOW | WS_VISIBLE, true},
                          Case{WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, false}}) {
        const HWND hwnd = CreateTopLevel("Top", {100, 100, 400, 300}, c.style);
        Pump();
        const POINT caption = OnWindow(hwnd, 150, 10);
        host.Click(caption);
        Pump();
        // Two clicks 100 ms apart on the same spot give WM_NCLBUTTONDBLCLK in both styles, but
        // only the style with a maximise box zooms.
        host.AdvanceClock(100);
        host.Click(caption);
        Pump();
        EXPECT_EQ(IsZoomed(hwnd) != FALSE, c.zoomed);
        EXPECT_FALSE(top.EntriesOf(WM_NCLBUTTONDBLCLK).empty());
        DestroyWindow(hwnd);
        // The gap keeps clicks from pairing across cases.
        host.AdvanceClock(1000);
        top.Clear();
    }
}

TEST_F(NonClient, AWindowThatAnswersTheNonClientMessagesReplacesTheDefaultFrame) {
    // Answering every hit test with HTCLIENT and insetting the proposed rectangle replaces the
    // classic frame: the client sits 4 in from the sides and bottom and 30 from the top.
    top.SetAnswer([](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_NCHITTEST)
            return HTCLIENT;
        // lParam points at NCCALCSIZE_PARAMS only when wParam is nonzero.
        if (m == WM_NCCALCSIZE && w) {
            RECT& r = reinterpret_cast<NCCALCSIZE_PARAMS*>(l)->rgrc[0];
            r = {r.left + 4, r.top + 30, r.right - 4, r.bottom - 4};
            return WVR_REDRAW;
        }
        return std::nullopt;
    });
    const HWND hwnd = CreateForm();
    // SWP_FRAMECHANGED makes the window recompute its frame through WM_NCCALCSIZE without moving
    // or resizing.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Pump();
    top.Clear();
    host.Drag(OnWindow(hwnd, 285, 12), OnWindow(hwnd, 200, 100), 1); // on the classic close button
    Pump();
    EXPECT_TRUE(IsWindow(hwnd));
    // The press on the old close button arrives as client input, so nothing closes.
    EXPECT_FALSE(top.EntriesOf(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(top.EntriesOf(WM_NCLBUTTONDOWN).empty());
    RECT client;
    GetClientRect(hwnd, &client);
    // 300 minus 4 and 4 gives 292, and 200 minus 30 and 4 gives 166.
    EXPECT_EQ(client, (RECT{0, 0, 292, 166}));
}

} // namespace
} // namespace fundara::platform::testing

/*
 * Checks the messages, their order and the geometry that result from positioning, showing,
 * minimising, maximising and stacking windows. The fixture registers logged classes for top-level
 * and child windows and ignores hit-test, cursor and text queries on the top-level log, so the
 * expected sequences hold only the positioning traffic. The expected numbers follow a top-level
 * frame of a 4-pixel border and a 19-pixel caption: a window at (60, 70) has its client origin at
 * (64, 93), and a 400 x 300 window has a 392 x 273 client area.
 */
#include "tests/platform/window/Desktop.h"

namespace fundara::platform::testing {
namespace {

using E = Expected;

// 55 is 1 + 2 + 4 + 16 + 32, the sum of the flags listed; the static_assert in the first test
// holds it to that.
constexpr UINT frameChangedOnly = 55; // SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED

class WindowPos : public Desktop {
protected:
    WindowPos() {
        RegisterLogged("Top", top);
        RegisterLogged("Kid", kid);
        top.Ignore({WM_GETTEXT, WM_SETCURSOR, WM_NCHITTEST});
    }
    MessageLog top, kid;
};

TEST_F(WindowPos, FlagsFiftyFiveRecalculatesTheFrameAndNothingElse) {
    static_assert(frameChangedOnly == (SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED));
    const HWND hwnd = CreateTopLevel("Top", {50, 50, 350, 250});
    Pump();
    UINT changedFlags = 0;
    // Records the flags the window is told about after the change.
    top.SetAnswer([&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_WINDOWPOSCHANGED)
            changedFlags = reinterpret_cast<const WINDOWPOS*>(l)->flags;
        return std::nullopt;
    });
    top.Clear();
    ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, frameChangedOnly));
    EXPECT_SEQUENCE(top, E::Sent(WM_WINDOWPOSCHANGING), E::Sent(WM_NCCALCSIZE).W(TRUE), E::Sent(WM_WINDOWPOSCHANGED));
    // The frame keeps its size, so the platform adds the flags saying the client area neither
    // moved nor resized, and no WM_MOVE or WM_SIZE follows.
    EXPECT_EQ(changedFlags, frameChangedOnly | SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE);
    top.Clear();
    Pump();
    // The frame change leaves a repaint queued, which the pump delivers as paint, frame paint and
    // erase.
    EXPECT_SEQUENCE(top, E::Posted(WM_PAINT), E::Sent(WM_NCPAINT), E::Sent(WM_ERASEBKGND));
}

// The skinned frame answers WM_NCCALCSIZE itself: after flags 55 the new client area is announced.
TEST_F(WindowPos, AFrameThatAnswersNcCalcSizeItselfGetsTheNewClientArea) {
    const HWND hwnd = CreateTopLevel("Top", {50, 50, 350, 250});
    top.SetAnswer([](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_NCCALCSIZE || !w)
            return std::nullopt;
        RECT& r = reinterpret_cast<NCCALCSIZE_PARAMS*>(l)->rgrc[0];
        // For the window at (50, 50, 350, 250) this puts the client origin at (54, 80) and makes
        // it 292 x 166, the values WM_MOVE and WM_SIZE must carry.
        r = {r.left + 4, r.top + 30, r.right - 4, r.bottom - 4};
        return WVR_REDRAW;
    });
    top.Clear();
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, frameChangedOnly);
    EXPECT_SEQUENCE(top, E::Sent(WM_WINDOWPOSCHANGING), E::Sent(WM_NCCALCSIZE).W(TRUE), E::Sent(WM_WINDOWPOSCHANGED),
                    E::Sent(WM_MOVE).L(MAKELPARAM(54, 80)), E::Sent(WM_SIZE).W(SIZE_RESTORED).L(MAKELPARAM(292, 166)));
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    EXPECT_EQ(origin, (POINT{54, 80}));
}

TEST_F(WindowPos, MovingAndSizingSendTheChangesInOrder) {
    const HWND hwnd = CreateTopLevel("Top", {50, 50, 350, 250});
    top.Clear();
    MoveWindow(hwnd, 60, 70, 400, 300, TRUE);
    EXPECT_SEQUENCE(top, E::Sent(WM_WINDOWPOSCHANGING), E::Sent(WM_GETMINMAXINFO), E::Sent(WM_NCCALCSIZE).W(TRUE),
                    E::Sent(WM_WINDOWPOSCHANGED), E::Sent(WM_MOVE).L(MAKELPARAM(64, 93)),
                    E::Sent(WM_SIZE).W(SIZE_RESTORED).L(MAKELPARAM(392, 273)));
    RECT rect;
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect, (RECT{60, 70, 460, 370}));
    // The host's surface must follow the new window rectangle.
    EXPECT_EQ(host.SurfaceOf(hwnd)->bounds, rect);
}

// A minimum track size is how a window keeps its minimum width, whoever sizes it.
TEST_F(WindowPos, TheMinimumTrackSizeHoldsForCreationAndSizing) {
    top.SetAnswer([](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_GETMINMAXINFO)
            reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize.x = 400;
        return std::nullopt;
    });
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 200, 100});
    RECT rect;
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect.Width(), 400);
    MoveWindow(hwnd, 0, 0, 250, 150, TRUE);
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect, (RECT{0, 0, 400, 150}));
}

TEST_F(WindowPos, HidingAndShowingAChild) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND child = CreateChild("Kid", parent, {10, 10, 60, 30}, 1);
    Pump();
    kid.Clear();
    // ShowWindow returns whether the window was visible before, so the second hide returns FALSE
    // and adds no messages to the sequence.
    EXPECT_TRUE(ShowWindow(child, SW_HIDE));
    EXPECT_FALSE(ShowWindow(child, SW_HIDE));
    EXPECT_SEQUENCE(kid, E::Sent(WM_SHOWWINDOW).W(FALSE).L(0), E::Sent(WM_WINDOWPOSCHANGING),
                    E::Sent(WM_WINDOWPOSCHANGED));
    EXPECT_FALSE(IsWindowVisible(child));
    kid.Clear();
    EXPECT_FALSE(ShowWindow(child, SW_SHOW));
    EXPECT_TRUE(ShowWindow(child, SW_SHOW));
    // Showing queues a repaint, which only arrives once messages are pumped.
    Pump();
    EXPECT_SEQUENCE(kid, E::Sent(WM_SHOWWINDOW).W(TRUE).L(0), E::Sent(WM_WINDOWPOSCHANGING),
                    E::Sent(WM_WINDOWPOSCHANGED), E::Posted(WM_PAINT), E::Sent(WM_NCPAINT), E::Sent(WM_ERASEBKGND));
    EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(WindowPos, MinimisingAndRestoringATopLevelWindow) {
    const HWND hwnd = CreateTopLevel("Top", {100, 100, 400, 300});
    top.Clear();
    ShowWindow(hwnd, SW_MINIMIZE);
    // No other window exists in this test, so minimising leaves nothing active: the window loses
    // focus, activation and application activation in that order.
    EXPECT_SEQUENCE(top, E::Sent(WM_KILLFOCUS).W(0), E::Sent(WM_WINDOWPOSCHANGING), E::Sent(WM_NCCALCSIZE).W(TRUE),
                    E::Sent(WM_WINDOWPOSCHANGED), E::Sent(WM_MOVE), E::Sent(WM_SIZE).W(SIZE_MINIMIZED).L(0),
                    E::Sent(WM_NCACTIVATE).W(FALSE), E::Sent(WM_ACTIVATE).W(MAKEWPARAM(WA_INACTIVE, 1)),
                    E::Sent(WM_ACTIVATEAPP).W(FALSE));
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_TRUE(host.SurfaceOf(hwnd)->minimized);
    EXPECT_EQ(GetActiveWindow(), nullptr);

    top.Clear();
    ShowWindow(hwnd, SW_RESTORE);
    // On restore the activation messages arrive inside the position change, between WM_NCCALCSIZE
    // and WM_WINDOWPOSCHANGED, and the window gets focus back; the client origin (104, 123) is the
    // window corner plus border and caption.
    EXPECT_SEQUENCE(top, E::Sent(WM_WINDOWPOSCHANGING), E::Sent(WM_GETMINMAXINFO), E::Sent(WM_NCCALCSIZE).W(TRUE),
                    E::Sent(WM_ACTIVATEAPP).W(TRUE), E::Sent(WM_NCACTIVATE).W(TRUE),
                    E::Sent(WM_ACTIVATE).W(WA_ACTIVE), E::Sent(WM_SETFOCUS), E::Sent(WM_WINDOWPOSCHANGED),
                    E::Sent(WM_MOVE).L(MAKELPARAM(104, 123)), E::Sent(WM_SIZE).W(SIZE_RESTORED));
    RECT rect;
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect, (RECT{100, 100, 400, 300}));
    EXPECT_FALSE(IsIconic(hwnd));
    EXPECT_FALSE(host.SurfaceOf(hwnd)->minimized);
    EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(WindowPos, MaximisingCoversTheWorkAreaWithTheBordersOutsideAndRestoringReturns) {
    const HWND hwnd = CreateTopLevel("Top", {100, 100, 400, 300});
    top.Clear();
    ShowWindow(hwnd, SW_MAXIMIZE);
    EXPECT_SEQUENCE(top, E::Sent(WM_GETMINMAXINFO), E::Sent(WM_WINDOWPOSCHANGING), E::Sent(WM_GETMINMAXINFO),
                    E::Sent(WM_NCCALCSIZE).W(TRUE), E::Sent(WM_WINDOWPOSCHANGED), E::Sent(WM_MOVE),
                    E::Sent(WM_SIZE).W(SIZE_MAXIMIZED));
    RECT rect;
    GetWindowRect(hwnd, &rect);
    // The 4-pixel borders lie outside the area covered: the rectangle minus them runs from (0, 0)
    // to (1280, 994).
    EXPECT_EQ(rect, (RECT{-4, -4, 1284, 998}));
    EXPECT_TRUE(IsZoomed(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    GetWindowRect(hwnd, &rect);
    // Restoring returns to the rectangle the window had before maximising.
    EXPECT_EQ(rect, (RECT{100, 100, 400, 300}));
    EXPECT_FALSE(IsZoomed(hwnd));
}

TEST_F(WindowPos, SiblingsChangeTheirZOrderAsAsked) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND a = CreateChild("Kid", parent, {0, 0, 10, 10}, 1);
    const HWND b = CreateChild("Kid", parent, {0, 0, 10, 10}, 2);
    const HWND c = CreateChild("Kid", parent, {0, 0, 10, 10}, 3);
    auto order = [&] {
        std::vector<HWND> windows;
        for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            windows.push_back(h);
        return windows;
    };
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE;
    struct Step {
        HWND hwnd;
        HWND insertAfter;
        std::vector<HWND> expected;
    };
    // Trace from creation order a, b, c: c to the top gives c, a, b; to the bottom a, b, c; a
    // placed after b gives b, a, c; c placed after b gives b, c, a.
    for (const Step& step : std::vector<Step>{{c, HWND_TOP, {c, a, b}},
                                              {c, HWND_BOTTOM, {a, b, c}},
                                              {a, b, {b, a, c}},
                                              {c, b, {b, c, a}}}) {
        SetWindowPos(step.hwnd, step.insertAfter, 0, 0, 0, 0, keep);
        EXPECT_EQ(order(), step.expected);
    }
}

TEST_F(WindowPos, OwnedWindowsStayAboveTheirOwner) {
    const HWND owner = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND owned = CreateWindowEx(0, "Kid", "Owned", WS_POPUP | WS_VISIBLE, 20, 20, 50, 50, owner, nullptr,
                                      nullptr, nullptr);
    const HWND other = CreateTopLevel("Top", {100, 100, 300, 300});
    EXPECT_EQ(GetTopWindow(nullptr), other);
    SetActiveWindow(owner);
    // Activating the owner lifts it above the other window and its owned popup above both, and the
    // host's stacking matches.
    EXPECT_EQ(GetTopWindow(nullptr), owned);
    EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner);
    EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other);
    EXPECT_EQ(host.Stacking(), (std::vector<HWND>{owned, owner, other}));
}

TEST_F(WindowPos, CoordinatesMapBetweenWindowsAndTheScreen) {
    const HWND parent = CreateTopLevel("Top", {100, 50, 400, 300});
    const HWND child = CreateChild("Kid", parent, {10, 20, 60, 50}, 1, WS_CHILD | WS_VISIBLE | WS_BORDER);
    POINT point{0, 0};
    ClientToScreen(child, &point);
    // The child's client origin is the parent's corner, the parent's 4-pixel border and 19-pixel
    // caption, the child's offset and its own 1-pixel border.
    EXPECT_EQ(point, (POINT{100 + 4 + 10 + 1, 50 + 4 + 19 + 20 + 1}));
    ScreenToClient(parent, &point);
    EXPECT_EQ(point, (POINT{11, 21}));
    POINT points[2] = {{0, 0}, {5, 5}};
    MapWindowPoints(child, parent, points, 2);
    // (5, 5) in the child's client area becomes (16, 26) in the parent's, shifted by the child's
    // offset plus its border.
    EXPECT_EQ(points[1], (POINT{16, 26}));
    RECT rect;
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect, (RECT{114, 93, 164, 123}));
    GetClientRect(child, &rect);
    // The 1-pixel border on each side takes 2 from each dimension of the 50 x 30 child.
    EXPECT_EQ(rect, (RECT{0, 0, 48, 28}));
    EXPECT_EQ(WindowFromPoint({120, 100}), child);
    EXPECT_EQ(WindowFromPoint({300, 200}), parent);
    EXPECT_EQ(ChildWindowFromPoint(parent, {15, 25}), child);
}

} // namespace
} // namespace fundara::platform::testing

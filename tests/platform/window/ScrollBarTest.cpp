/*
 * Checks scroll bars drawn and driven by the default window handling on the emulated desktop. The
 * ScrollBars fixture logs a "Scrolled" class and records each WM_VSCROLL/WM_HSCROLL code, position
 * and clock time in `requests`, then calls `onRequest` so a test can move the position or destroy
 * the window. Create makes a frameless window with the bars and settings a test asks for, and
 * ThumbRows finds the thumb from surface pixels. Mouse, key and clock input goes through the host;
 * steps queued with WhenIdle run in order while Pump drives the loop, which is how tests hold a
 * button across clock ticks.
 */
#include "tests/platform/window/Desktop.h"

#include <utility>

namespace fundara::platform::testing {
namespace {

// A frameless 300 x 200 window: with a vertical bar the bar covers x 284..300, its arrows y 0..16
// and 184..200, and the track between them is 168 pixels long.
constexpr RECT bounds{100, 100, 400, 300};
// 284 + 8, the middle of the 16-pixel-wide vertical bar.
constexpr LONG barX = 292; // the middle of the vertical bar, in window coordinates

using Rows = std::pair<LONG, LONG>;

// One scroll request: the low word of wParam is the code and the high word the position.
struct Request {
    WORD code;
    WORD pos;
    uint64_t at; // the host clock when it arrived
};

class ScrollBars : public Desktop {
protected:
    ScrollBars() {
        RegisterLogged("Scrolled", log);
        log.SetAnswer(
            [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
                if (message != WM_VSCROLL && message != WM_HSCROLL)
                    return std::nullopt;
                // A window's own bars send no control handle, so lParam is always expected to be
                // zero.
                EXPECT_EQ(lParam, 0);
                requests.push_back({LOWORD(wParam), HIWORD(wParam), host.Now()});
                // Called after the request is recorded, so a destroyed window still leaves its
                // request in `requests`.
                if (onRequest)
                    onRequest(hwnd, LOWORD(wParam));
                return 0;
            });
    }

    // Only the bars named in `bars` get the settings, with nMax 100 and the given page and
    // position. Requests caused by creation are cleared before returning.
    HWND Create(DWORD bars, int pos = 0, UINT page = 0) {
        const HWND hwnd = CreateTopLevel("Scrolled", bounds, WS_POPUP | WS_VISIBLE | bars);
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        info.nMax = 100;
        info.nPage = page;
        info.nPos = pos;
        for (const int bar : {SB_HORZ, SB_VERT})
            if (bars & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))
                SetScrollInfo(hwnd, bar, &info, TRUE);
        Pump();
        requests.clear();
        return hwnd;
    }

    // The window has no frame, so window coordinates only need the window's screen origin added.
    POINT OnWindow(LONG x, LONG y) const { return {bounds.left + x, bounds.top + y}; }

    // Reads the top-level surface at window coordinates.
    COLORREF At(HWND hwnd, LONG x, LONG y) const {
        return host.SurfaceOf(hwnd)->pixels.ColorAt(int(x), int(y));
    }

    // The rows of the vertical bar's middle column that the thumb covers, as [first, last + 1).
    Rows ThumbRows(HWND hwnd) const {
        // Scans the track, rows 16..183, in the bar's middle column. A row counts as thumb if both
        // columns are face colour or the middle one is neither face nor highlight, which covers
        // the thumb's edges. Returns (-1, -1) when no row matches.
        const COLORREF face = GetSysColor(COLOR_BTNFACE), dot = GetSysColor(COLOR_BTNHIGHLIGHT);
        LONG first = -1, last = -1;
        for (LONG y = 16; y < 184; ++y) {
            // The dotted track alternates face and highlight; the thumb's inside is face in both
            // neighbouring columns.
            const bool thumb = At(hwnd, barX, y) == face && At(hwnd, barX + 1, y) == face;
            const bool edge = At(hwnd, barX, y) != face && At(hwnd, barX, y) != dot;
            if (thumb || edge) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
        return {first, first < 0 ? -1 : last + 1};
    }

    std::vector<WORD> Codes() const {
        std::vector<WORD> codes;
        for (const Request& r : requests)
            codes.push_back(r.code);
        return codes;
    }

    MessageLog log;
    std::vector<Request> requests;
    std::function<void(HWND, WORD)> onRequest;
};

// Input range, page and position, with the position and page that SetScrollInfo is expected to
// keep.
struct ClampCase {
    int min, max;
    UINT page;
    int pos;
    int expectedPos;
    UINT expectedPage;
};

// With a page, the position is clamped to max - page + 1: 0..100 with page 10 turns 95 into 91,
// and -50..50 with page 20 turns 40 into 31. A page over the range size is cut to it (0..99 with
// page 200 gives 100), while page 101 on 0..100 stays. The track position follows the new
// position.
TEST_F(ScrollBars, SetScrollInfoKeepsThePositionWhereAPageStillFits) {
    const HWND hwnd = Create(WS_VSCROLL);
    const std::vector<ClampCase> cases{
        {0, 100, 0, 50, 50, 0},    {0, 100, 0, 150, 100, 0}, {0, 100, 0, -5, 0, 0},
        {0, 100, 10, 95, 91, 10},  {0, 100, 10, 91, 91, 10}, {10, 20, 0, 5, 10, 0},
        {-50, 50, 20, 40, 31, 20}, {0, 99, 200, 50, 0, 100}, {0, 100, 101, 50, 0, 101},
        {5, 2, 0, 9, 5, 0},
    };
    for (const ClampCase& c : cases) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMin = c.min;
        info.nMax = c.max;
        info.nPage = c.page;
        info.nPos = c.pos;
        const std::string what = std::to_string(c.min) + ".." + std::to_string(c.max) + " page " +
                                 std::to_string(c.page) + " pos " + std::to_string(c.pos);
        EXPECT_EQ(SetScrollInfo(hwnd, SB_VERT, &info, FALSE), c.expectedPos) << what;
        SCROLLINFO read;
        read.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(hwnd, SB_VERT, &read));
        EXPECT_EQ(read.nPos, c.expectedPos) << what;
        EXPECT_EQ(read.nTrackPos, c.expectedPos) << what;
        EXPECT_EQ(read.nPage, c.expectedPage) << what;
        EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), c.expectedPos) << what;
    }
    // A later range change pulls a position that no longer fits back in.
    SetScrollRange(hwnd, SB_VERT, 0, 100, FALSE);
    // SetScrollPos returns the previous position, which the last case left at 5.
    EXPECT_EQ(SetScrollPos(hwnd, SB_VERT, 80, FALSE), 5);
    SetScrollRange(hwnd, SB_VERT, 0, 40, FALSE);
    int low = -1, high = -1;
    ASSERT_TRUE(GetScrollRange(hwnd, SB_VERT, &low, &high));
    EXPECT_EQ(std::pair(low, high), std::pair(0, 40));
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 40);
}

// A vertical bar takes 16 pixels of client width and a horizontal one 16 of height. Each show or
// hide sends exactly one WM_SIZE with the new client size, and both bar styles are gone at the
// end.
TEST_F(ScrollBars, ShowingAndHidingABarMovesTheClientEdge) {
    const HWND hwnd = Create(0);
    struct Step {
        int bar;
        BOOL show;
        RECT client;
    };
    for (const Step& step :
         {Step{SB_VERT, TRUE, {0, 0, 284, 200}}, Step{SB_BOTH, TRUE, {0, 0, 284, 184}},
          Step{SB_VERT, FALSE, {0, 0, 300, 184}}, Step{SB_HORZ, FALSE, {0, 0, 300, 200}}}) {
        log.Clear();
        ASSERT_TRUE(ShowScrollBar(hwnd, step.bar, step.show));
        RECT client;
        GetClientRect(hwnd, &client);
        EXPECT_EQ(client, step.client) << step.bar << (step.show ? " shown" : " hidden");
        const auto sizes = log.EntriesOf(WM_SIZE);
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_EQ(sizes[0].lParam, MAKELPARAM(step.client.right, step.client.bottom));
    }
    EXPECT_EQ(GetWindowLong(hwnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
}

TEST_F(ScrollBars, ARangeWithNothingToScrollHidesTheBarOrDisablesItWhenAsked) {
    const HWND hwnd = Create(WS_VSCROLL, 0, 10);
    // An empty range with no page drops the WS_VSCROLL style, and a real range brings it back.
    SetScrollRange(hwnd, SB_VERT, 0, 0, TRUE);
    EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
    SetScrollRange(hwnd, SB_VERT, 0, 50, TRUE);
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);

    SCROLLINFO info;
    // SIF_DISABLENOSCROLL keeps a bar with nothing to scroll but disables it: no thumb is drawn,
    // and presses on the arrow or the track send nothing.
    info.fMask = SIF_PAGE | SIF_DISABLENOSCROLL;
    info.nPage = 60; // covers all 51 positions
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    Pump();
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(ThumbRows(hwnd), Rows(-1, -1)) << "a disabled bar has no thumb";
    host.Click(OnWindow(barX, 8));
    host.Click(OnWindow(barX, 100));
    Pump();
    EXPECT_TRUE(requests.empty()) << "a disabled bar takes no presses";
}

struct ThumbCase {
    int pos;
    UINT page;
    Rows rows;
};

TEST_F(ScrollBars, TheThumbIsSizedByThePageAndPlacedByThePosition) {
    // The track runs from 16 to 184; without a page the thumb is 16 pixels, with page p of the 101
    // positions it is 168 * p / 101 pixels, and it travels the rest of the track as the position
    // goes from 0 to 101 - p.
    // A proportional thumb of 8 pixels (page 5) is widened to the fixed size.
    const std::vector<ThumbCase> cases{
        {0, 0, {16, 32}},     {50, 0, {92, 108}},  {100, 0, {168, 184}}, {0, 50, {16, 99}},
        {51, 50, {101, 184}}, {1, 100, {18, 184}}, {40, 5, {79, 95}},
    };
    // Each case gets a fresh window so the thumb is drawn from its initial settings.
    for (const ThumbCase& c : cases) {
        const HWND hwnd = Create(WS_VSCROLL, c.pos, c.page);
        EXPECT_EQ(ThumbRows(hwnd), c.rows) << "pos " << c.pos << " page " << c.page;
        DestroyWindow(hwnd);
    }
}

// With both bars, the vertical bar's down arrow ends at 184, and the 16 x 16 corner at 284..300,
// 184..200 is plain face colour. darkPixels counts text-coloured pixels inside a 2-pixel margin to
// detect an arrow glyph.
TEST_F(ScrollBars, ArrowsTrackAndCornerAreDrawnInTheirColours) {
    const HWND hwnd = Create(WS_VSCROLL | WS_HSCROLL, 50);
    const auto darkPixels = [&](RECT r) {
        int count = 0;
        for (LONG y = r.top + 2; y < r.bottom - 2; ++y)
            for (LONG x = r.left + 2; x < r.right - 2; ++x)
                count += At(hwnd, x, y) == GetSysColor(COLOR_BTNTEXT);
        return count;
    };
    EXPECT_GT(darkPixels({284, 0, 300, 16}), 3) << "up arrow glyph";
    EXPECT_GT(darkPixels({284, 168, 300, 184}), 3) << "down arrow glyph, above the horizontal bar";
    EXPECT_GT(darkPixels({0, 184, 16, 200}), 3) << "left arrow glyph";
    EXPECT_GT(darkPixels({268, 184, 284, 200}), 3) << "right arrow glyph, left of the corner";
    for (LONG y : {186, 192, 198})
        for (LONG x : {286, 292, 298})
            EXPECT_EQ(At(hwnd, x, y), GetSysColor(COLOR_BTNFACE)) << "corner " << x << "," << y;
    // The dotted track: the scroll-bar colour and the highlight alternate.
    EXPECT_NE(At(hwnd, barX, 40), At(hwnd, barX + 1, 40));
    for (LONG x : {barX, barX + 1})
        EXPECT_TRUE(At(hwnd, x, 40) == GetSysColor(COLOR_SCROLLBAR) ||
                    At(hwnd, x, 40) == GetSysColor(COLOR_BTNHIGHLIGHT));

    // Disabling only the up arrow greys its glyph and makes it ignore a press.
    EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_LTUP);
    Pump();
    EXPECT_EQ(darkPixels({284, 0, 300, 16}), 0) << "a disabled arrow is grey";
    host.Click(OnWindow(barX, 8));
    Pump();
    EXPECT_TRUE(requests.empty());
}

struct ClickCase {
    const char* what;
    DWORD bars;
    POINT at; // window coordinates
    UINT message;
    WORD code;
};

// Each click sends its code and then SB_ENDSCROLL on release. The position stays 50 because the
// fixture's answer never moves it, and capture is released.
TEST_F(ScrollBars, AClickOnAnArrowOrBesideTheThumbAsksForALineOrAPage) {
    // At position 50 the vertical thumb covers rows 92..108 and the horizontal one columns 134..150.
    const std::vector<ClickCase> cases{
        {"up arrow", WS_VSCROLL, {barX, 8}, WM_VSCROLL, SB_LINEUP},
        {"down arrow", WS_VSCROLL, {barX, 192}, WM_VSCROLL, SB_LINEDOWN},
        {"above the thumb", WS_VSCROLL, {barX, 50}, WM_VSCROLL, SB_PAGEUP},
        {"below the thumb", WS_VSCROLL, {barX, 150}, WM_VSCROLL, SB_PAGEDOWN},
        {"left arrow", WS_HSCROLL, {8, 192}, WM_HSCROLL, SB_LINELEFT},
        {"right of the thumb", WS_HSCROLL, {200, 192}, WM_HSCROLL, SB_PAGERIGHT},
    };
    for (const ClickCase& c : cases) {
        const HWND hwnd = Create(c.bars, 50);
        log.Clear();
        host.Click(OnWindow(c.at.x, c.at.y));
        Pump();
        const auto received = log.EntriesOf(c.message);
        ASSERT_EQ(received.size(), 2u) << c.what;
        EXPECT_EQ(received[0].hwnd, hwnd) << c.what;
        EXPECT_EQ(Codes(), (std::vector<WORD>{c.code, SB_ENDSCROLL})) << c.what;
        EXPECT_EQ(GetScrollPos(hwnd, c.bars == WS_VSCROLL ? SB_VERT : SB_HORZ), 50)
            << c.what << ": the window's procedure moves the position, not the default one";
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
        DestroyWindow(hwnd);
        requests.clear();
    }
}

// The press sends LINEDOWN at 0, then repeats after 400 ms and every 50 ms (400, 450, 500). While
// the mouse is off the arrow from 500 to 700 nothing repeats; back on it, the next repeat comes at
// 750, and the release sends SB_ENDSCROLL at the same time. The pixel snapshots compare the arrow
// pressed, released and held off it.
TEST_F(ScrollBars, AnArrowHeldDownRepeatsOnTheClockWhileTheMouseStaysOnIt) {
    const HWND hwnd = Create(WS_VSCROLL, 50);
    const auto downArrow = [&] {
        std::vector<COLORREF> pixels;
        for (LONG y = 184; y < 200; ++y)
            for (LONG x = 284; x < 300; ++x)
                pixels.push_back(At(hwnd, x, y));
        return pixels;
    };
    std::vector<COLORREF> held, heldOff;
    host.MoveMouse(OnWindow(barX, 192));
    host.PressButton();
    const std::vector<std::function<void()>> steps{
        [&] { held = downArrow(); },
        [&] { host.AdvanceClock(399); },
        [&] { host.AdvanceClock(1); },
        [&] { host.AdvanceClock(50); },
        [&] { host.AdvanceClock(50); },
        [&] { host.MoveMouse(OnWindow(barX, 100)); },
        [&] {
            heldOff = downArrow();
            host.AdvanceClock(200);
        },
        [&] { host.MoveMouse(OnWindow(barX, 190)); },
        [&] { host.AdvanceClock(50); },
        [&] { host.ReleaseButton(); },
    };
    for (const auto& step : steps)
        host.WhenIdle(step);
    Pump();
    std::vector<std::pair<WORD, uint64_t>> seen;
    for (const Request& r : requests)
        seen.emplace_back(r.code, r.at);
    const std::vector<std::pair<WORD, uint64_t>> expected{{SB_LINEDOWN, 0},   {SB_LINEDOWN, 400},
                                                          {SB_LINEDOWN, 450}, {SB_LINEDOWN, 500},
                                                          {SB_LINEDOWN, 750}, {SB_ENDSCROLL, 750}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(GetCapture(), nullptr);
    host.AdvanceClock(1000);
    Pump();
    EXPECT_EQ(requests.size(), expected.size()) << "no repeat after the release";
    EXPECT_NE(held, downArrow()) << "the arrow looks pushed while held";
    EXPECT_EQ(heldOff, downArrow()) << "and raised again while the mouse is off it";
}

TEST_F(ScrollBars, PagingHeldDownStopsWhenTheThumbReachesTheMouse) {
    const HWND hwnd = Create(WS_VSCROLL, 50);
    // Each page down moves the position by 10, so the thumb comes closer to the mouse at row 150.
    onRequest = [](HWND h, WORD code) {
        if (code == SB_PAGEDOWN)
            SetScrollPos(h, SB_VERT, GetScrollPos(h, SB_VERT) + 10, TRUE);
    };
    // The press gives 60 and the repeats at 400 and 450 give 70 and 80. Then the thumb (rows
    // 137..153) covers the mouse, so the ticks at 500 and 550 send nothing, and the release sends
    // SB_ENDSCROLL.
    host.MoveMouse(OnWindow(barX, 150));
    host.PressButton();
    host.WhenIdle([&] { host.AdvanceClock(400); });
    for (int i = 0; i < 4; ++i)
        host.WhenIdle([&] { host.AdvanceClock(50); });
    host.WhenIdle([&] { host.ReleaseButton(); });
    Pump();
    // 50 -> 60 -> 70 -> 80: at 80 the thumb covers rows 137..153, under the mouse at 150.
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_PAGEDOWN, SB_PAGEDOWN, SB_PAGEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 80);
    EXPECT_EQ(ThumbRows(hwnd), Rows(137, 153));
}

TEST_F(ScrollBars, DraggingTheThumbReportsTrackPositionsThenTheFinalOne) {
    const HWND hwnd = Create(WS_VSCROLL, 0);
    std::vector<int> trackPositions;
    // Checks that nPos stays 0 throughout the drag; only the track position moves.
    onRequest = [&](HWND h, WORD code) {
        SCROLLINFO info;
        info.fMask = SIF_TRACKPOS | SIF_POS;
        GetScrollInfo(h, SB_VERT, &info);
        if (code == SB_THUMBTRACK)
            trackPositions.push_back(info.nTrackPos);
        EXPECT_EQ(info.nPos, 0) << "the position stays until the window moves it";
    };
    // Grabbed 4 pixels into the thumb at rows 16..32; 152 pixels of travel cover positions 0..100.
    host.MoveMouse(OnWindow(barX, 20));
    host.PressButton();
    host.MoveMouse(OnWindow(barX, 96));       // the thumb's top 76 pixels in: position 50
    host.MoveMouse(OnWindow(barX - 3, 96));   // across the bar: still 50, nothing new to report
    host.MoveMouse(OnWindow(barX + 40, 400)); // past the end, off the bar: the last position
    host.MoveMouse(OnWindow(barX, 58));       // 38 pixels in: position 25
    host.WhenIdle([&] {
        EXPECT_EQ(ThumbRows(hwnd), Rows(54, 70)) << "the thumb follows the drag";
        host.ReleaseButton();
    });
    Pump();
    // The final SB_THUMBPOSITION carries the last track position, and SB_ENDSCROLL carries 0.
    std::vector<std::pair<WORD, WORD>> seen;
    for (const Request& r : requests)
        seen.emplace_back(r.code, r.pos);
    const std::vector<std::pair<WORD, WORD>> expected{{SB_THUMBTRACK, 50},
                                                      {SB_THUMBTRACK, 100},
                                                      {SB_THUMBTRACK, 25},
                                                      {SB_THUMBPOSITION, 25},
                                                      {SB_ENDSCROLL, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(trackPositions, (std::vector<int>{50, 100, 25}));
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 0);
    EXPECT_EQ(ThumbRows(hwnd), Rows(16, 32)) << "released, the thumb shows the position again";
}

// Escape sends SB_THUMBPOSITION with the starting position 10 instead of the tracked 60, then
// SB_ENDSCROLL. The release that follows adds nothing.
TEST_F(ScrollBars, EscapeDuringAThumbDragEndsItWhereItBegan) {
    const HWND hwnd = Create(WS_VSCROLL, 10);
    // At 10 the thumb covers rows 31..47; grabbed at 40 and dragged 76 pixels down: position 60.
    host.MoveMouse(OnWindow(barX, 40));
    host.PressButton();
    host.MoveMouse(OnWindow(barX, 116));
    host.WhenIdle([&] { host.TypeKey(VK_ESCAPE); });
    host.WhenIdle([&] { host.ReleaseButton(); });
    Pump();
    std::vector<std::pair<WORD, WORD>> seen;
    for (const Request& r : requests)
        seen.emplace_back(r.code, r.pos);
    const std::vector<std::pair<WORD, WORD>> expected{
        {SB_THUMBTRACK, 60}, {SB_THUMBPOSITION, 10}, {SB_ENDSCROLL, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(ThumbRows(hwnd), Rows(31, 47));
}

TEST_F(ScrollBars, AWindowThatGoesWhileItsBarIsHeldEndsTheTracking) {
    const HWND hwnd = Create(WS_VSCROLL, 50);
    // Destroying the window on the first line request ends the tracking: the release sends no
    // SB_ENDSCROLL, and capture is gone.
    onRequest = [](HWND h, WORD code) {
        if (code == SB_LINEDOWN)
            DestroyWindow(h);
    };
    host.MoveMouse(OnWindow(barX, 192));
    host.PressButton();
    host.WhenIdle([&] { host.ReleaseButton(); });
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_LINEDOWN}));
    EXPECT_EQ(GetCapture(), nullptr);
}

// One notch down (-WHEEL_DELTA) gives three LINEDOWN and SB_ENDSCROLL. The half notch up that
// follows is held back and still held after the pump, so the next half notch completes a notch and
// gives three LINEUP.
TEST_F(ScrollBars, TheWheelScrollsThreeLinesAWholeNotch) {
    Create(WS_VSCROLL, 50);
    host.MoveMouse(OnWindow(100, 100));
    host.Wheel(-WHEEL_DELTA);
    host.Wheel(60);
    Pump();
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
    requests.clear();
    host.Wheel(60);
    Pump();
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_ENDSCROLL}))
        << "two half notches make one";
}

} // namespace
} // namespace fundara::platform::testing

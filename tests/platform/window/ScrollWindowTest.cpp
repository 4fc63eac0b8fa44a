/*
 * Checks window scrolling against a frameless popup whose paint handler colours each client pixel
 * after its own coordinates, so reading a pixel back after a scroll tells where its content was
 * painted. The table test checks the uncovered rectangle and region ScrollWindowEx reports, that
 * no update is queued without SW_INVALIDATE, and which pixels moved. The second test checks that a
 * pending update moves with the content, and the third that ScrollWindow moves child windows
 * unless a scroll rectangle is given.
 */
#include "tests/platform/window/Desktop.h"

namespace fundara::platform::testing {
namespace {

// A frameless 120 x 100 window that paints every pixel (x, y) of its client area in RGB(x, y, 0),
// so each pixel tells where it was painted.
constexpr RECT bounds{200, 200, 320, 300};

// Each coordinate is cut to a byte; the client area is 120 x 100, so every pixel still gets a
// distinct colour.
COLORREF paintedAt(LONG x, LONG y) {
    return RGB(uint8_t(x), uint8_t(y), 0);
}

// Copies the window's current update region into a temporary handle, converts it to a Region value
// and frees the handle, so callers own no GDI object.
Region updateOf(HWND hwnd) {
    const HRGN handle = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(hwnd, handle, FALSE);
    Region region = *RegionFromHandle(handle);
    DeleteObject(handle);
    return region;
}

class ScrollingWindow : public Desktop {
protected:
    ScrollingWindow() {
        RegisterLogged("Painted", log);
        RegisterLogged("Kid", kidLog);
        // Only the invalid rectangle is painted, so pixels outside it keep what they last showed;
        // this is what lets a probe tell moved content from repainted content. Other messages
        // return nullopt and go to default handling.
        log.SetAnswer([](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(h, &paint);
            for (LONG y = paint.rcPaint.top; y < paint.rcPaint.bottom; ++y)
                for (LONG x = paint.rcPaint.left; x < paint.rcPaint.right; ++x)
                    SetPixel(dc, int(x), int(y), paintedAt(x, y));
            EndPaint(h, &paint);
            return 0;
        });
        hwnd = CreateTopLevel("Painted", bounds, WS_POPUP | WS_VISIBLE);
        // Pumping lets the first paint finish, so every pixel holds its own colour before a test
        // starts.
        Pump();
    }

    COLORREF At(LONG x, LONG y) const { return host.SurfaceOf(hwnd)->pixels.ColorAt(int(x), int(y)); }

    MessageLog log, kidLog;
    HWND hwnd = nullptr;
};

struct Probe {
    POINT at;
    POINT from; // where the pixel now shown there was painted
};

struct ScrollCase {
    const char* what;
    int dx, dy;
    std::optional<RECT> scrollRect, clipRect;
    RECT uncovered;
    std::vector<Probe> probes;
};

TEST_F(ScrollingWindow, PixelsMoveWithinTheScrolledAndClippedAreaAndWhatIsUncoveredIsAnswered) {
    // Worked case "up": scrolling by -30 moves row 80 to row 50 and leaves rows 70 to 99
    // uncovered; in "down inside a rectangle" the probes at (20, 65) and (5, 30) lie outside the
    // scroll rectangle and keep their own colours.
    const std::vector<ScrollCase> cases{
        {"up", 0, -30, {}, {}, {0, 70, 120, 100}, {{{10, 50}, {10, 80}}, {{119, 0}, {119, 30}}}},
        {"right", 20, 0, {}, {}, {0, 0, 20, 100}, {{{50, 10}, {30, 10}}, {{119, 99}, {99, 99}}}},
        {"down inside a rectangle",
         0,
         10,
         RECT{10, 10, 60, 60},
         {},
         {10, 10, 60, 20},
         {{{20, 30}, {20, 20}}, {{20, 59}, {20, 49}}, {{20, 65}, {20, 65}}, {{5, 30}, {5, 30}}}},
        {"up, clipped to the top half",
         0,
         -20,
         {},
         RECT{0, 0, 120, 50},
         {0, 30, 120, 50},
         {{{5, 20}, {5, 40}}, {{5, 60}, {5, 60}}}},
    };
    for (const ScrollCase& c : cases) {
        // Repaints the whole window in place first, so each case starts from unshifted pixels
        // whatever the case before it did.
        InvalidateRect(hwnd, nullptr, FALSE);
        Pump();
        const HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
        RECT uncoveredBox{};
        const int kind = ScrollWindowEx(hwnd, c.dx, c.dy, c.scrollRect ? &*c.scrollRect : nullptr,
                                        c.clipRect ? &*c.clipRect : nullptr, uncovered, &uncoveredBox, 0);
        EXPECT_EQ(kind, SIMPLEREGION) << c.what;
        EXPECT_EQ(uncoveredBox, c.uncovered) << c.what;
        EXPECT_EQ(*RegionFromHandle(uncovered), Region(c.uncovered)) << c.what;
        DeleteObject(uncovered);
        EXPECT_TRUE(updateOf(hwnd).IsEmpty()) << c.what << ": nothing is invalidated unless asked";
        Pump();
        for (const Probe& p : c.probes)
            EXPECT_EQ(At(p.at.x, p.at.y), paintedAt(p.from.x, p.from.y))
                << c.what << " at " << p.at.x << "," << p.at.y;
    }
}

TEST_F(ScrollingWindow, TheUncoveredStripIsRepaintedAndAPendingUpdateTravelsWithThePixels) {
    const RECT pending{0, 40, 10, 50};
    InvalidateRect(hwnd, &pending, FALSE);
    EXPECT_EQ(ScrollWindowEx(hwnd, 0, -10, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE),
              SIMPLEREGION);
    // The pending rows 40 to 49 move up to rows 30 to 39, and the scroll uncovers rows 90 to 99.
    EXPECT_EQ(updateOf(hwnd), Region(RECT{0, 30, 10, 40}).Union(Region(RECT{0, 90, 120, 100})));
    log.Clear();
    Pump();
    EXPECT_EQ(log.EntriesOf(WM_ERASEBKGND).size(), 1u);
    for (LONG y : {0, 29, 89})
        EXPECT_EQ(At(5, y), paintedAt(5, y + 10)) << "row " << y << " moved up";
    for (LONG y : {35, 90, 99})
        EXPECT_EQ(At(5, y), paintedAt(5, y)) << "row " << y << " repainted in place";
}

TEST_F(ScrollingWindow, ScrollWindowMovesTheChildrenWithTheContent) {
    const HWND kid = CreateChild("Kid", hwnd, {10, 40, 50, 60}, 1);
    const HWND other = CreateChild("Kid", hwnd, {70, 40, 110, 60}, 2);
    Pump();
    ASSERT_TRUE(ScrollWindow(hwnd, 5, -15, nullptr, nullptr));
    RECT rect;
    GetWindowRect(kid, &rect);
    // The child at client (10, 40) of a window at (200, 200) sat at screen (210, 240); the scroll
    // by (5, -15) moves it to (215, 225).
    EXPECT_EQ(rect, (RECT{215, 225, 255, 245}));
    const RECT only{60, 0, 120, 100};
    ASSERT_TRUE(ScrollWindow(hwnd, 0, 10, &only, nullptr));
    GetWindowRect(kid, &rect);
    EXPECT_EQ(rect, (RECT{215, 225, 255, 245})) << "a scroll rectangle leaves the children alone";
    GetWindowRect(other, &rect);
    EXPECT_EQ(rect, (RECT{275, 225, 315, 245}));
}

} // namespace
} // namespace fundara::platform::testing

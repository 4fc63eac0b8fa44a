/*
 * Exercises the classic non-client painting of windows on the headless host. The ClassicFrame
 * fixture installs the host and registers a class with the default window procedure and a
 * window-colour background. It then creates and shows a 300 x 200 overlapped window at (100, 80)
 * and pumps the queue dry, so each test starts from a painted and presented surface. Tests read
 * that surface in window coordinates, comparing single pixels with system colours and whole
 * pictures with stored references. TearDown undoes the setup in reverse order.
 */
#include "PixelPicture.h"
#include "ReferenceImage.h"
#include "platform/Windowing.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SystemParameters.h"
#include "platform/gdi/Text.h"
#include "platform/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

// These sizes fix the button places. The close button's left edge is 300 - 4 (frame) - 2 - 16 =
// 278.
constexpr int kWidth = 300;
constexpr int kHeight = 200;

// One classic overlapped window on the headless host, painted and presented.
class ClassicFrame : public ::testing::Test {
protected:
    void SetUp() override {
        InstallHost(&host_);
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = DefWindowProcValue();
        windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
        windowClass.lpszClassName = "ClassicFrameTest";
        RegisterClass(windowClass);
        hwnd_ = CreateWindowEx(0, "ClassicFrameTest", "Fundara", WS_OVERLAPPEDWINDOW, 100, 80, kWidth, kHeight, nullptr,
                               nullptr, nullptr, nullptr);
        ShowWindow(hwnd_, SW_SHOW);
        // Pumping delivers the pending paint, so the first read in a test sees the drawn frame.
        Pump();
    }
    void TearDown() override {
        DestroyWindow(hwnd_);
        UnregisterClass("ClassicFrameTest", nullptr);
        Pump();
        InstallHost(nullptr);
    }
    // Dispatches until the queue is empty and never waits, so only work that is already queued
    // runs.
    void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    // Sends the non-client deactivation straight to the window procedure, then pumps so the
    // repaint reaches the surface.
    void Deactivate() {
        SendMessage(hwnd_, WM_NCACTIVATE, FALSE, 0);
        Pump();
    }
    // Reads the host's presented surface for the window, which requires the window to still exist.
    const Bitmap& Shown() const { return host_.SurfaceOf(hwnd_)->pixels; }
    COLORREF At(int x, int y) const { return Shown().ColorAt(x, y); }

    // The columns of the title bar, left of the buttons, that hold pixels other than its colour.
    std::pair<int, int> CaptionInk(COLORREF barColor) const {
        // When no pixel differs, the result stays (300, 0). right - left is then negative and
        // every width check fails.
        int left = kWidth, right = 0;
        // Rows 4 to 21 are the 18-pixel title bar below the 4-pixel frame. The columns stop at
        // 244, where the minimise button begins.
        for (int y = 4; y < 22; ++y)
            for (int x = 4; x < 244; ++x)
                if (At(x, y) != barColor) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
        return {left, right};
    }

    HeadlessHost host_;
    HWND hwnd_ = nullptr;
};

// Measures the text in the caption font named by the non-client metrics, so the tests' bounds
// follow whatever font the system parameters give.
int boldCaptionWidth(const char* text) {
    NONCLIENTMETRICS metrics;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontIndirect(&metrics.lfCaptionFont);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size;
    GetTextExtentPoint32(dc, text, int(std::char_traits<char>::length(text)), &size);
    // The previous object is reselected before the font is deleted, so the context never holds a
    // deleted font.
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    return int(size.cx);
}

struct Probe {
    const char* place;
    int x;
    int y;
    // A COLOR_ index passed to GetSysColor, or -1 for the caption colour of the state under test.
    int color;
};

// A sizable frame is 4 pixels: the raised edge, then two of the button face; the title bar below
// it is 18 pixels, with the buttons 16 x 14 two pixels from its top and right.
const Probe kFrameProbes[] = {
    {"outer edge, light", 0, 0, COLOR_3DLIGHT},
    {"inner edge, light", 1, 1, COLOR_BTNHIGHLIGHT},
    {"outer edge, dark", kWidth - 1, kHeight - 1, COLOR_3DDKSHADOW},
    {"inner edge, dark", kWidth - 2, kHeight - 2, COLOR_BTNSHADOW},
    {"sizing border", 2, 100, COLOR_BTNFACE},
    {"line under the title bar", 100, 22, COLOR_BTNFACE},
    {"client area", 150, 100, COLOR_WINDOW},
    {"close button edge", 278, 6, COLOR_3DLIGHT},
    {"close button face", 280, 8, COLOR_BTNFACE},
    {"close button glyph", 282, 9, COLOR_BTNTEXT},
    {"maximise button face", 262, 8, COLOR_BTNFACE},
    {"minimise button edge", 244, 6, COLOR_3DLIGHT},
    {"gap before close", 277, 10, -1},
};

void expectProbes(const Bitmap& shown, int captionColor) {
    for (const Probe& probe : kFrameProbes)
        EXPECT_EQ(shown.ColorAt(probe.x, probe.y), GetSysColor(probe.color < 0 ? captionColor : probe.color))
            << probe.place;
}

TEST_F(ClassicFrame, ActiveWindowPaintsItsFrameAndTitle) {
    expectProbes(Shown(), COLOR_ACTIVECAPTION);
    EXPECT_EQ(At(150, 5), GetSysColor(COLOR_ACTIVECAPTION));
    const auto [left, right] = CaptionInk(GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_GE(left, 22) << "the text starts after the icon's place";
    // The text starts no earlier than 22, so its ink must end within the measured width after
    // that, with one pixel of slack.
    EXPECT_LE(right, 22 + boldCaptionWidth("Fundara") + 1);
    // The measured advance includes blank side bearings, so the ink may be up to three pixels
    // narrower.
    EXPECT_GE(right - left, boldCaptionWidth("Fundara") - 3) << "the whole caption is drawn in the bold font";
    // Row 12 lies mid-bar, and the column after the first ink column falls on the letter's stem.
    EXPECT_EQ(At(left + 1, 12), GetSysColor(COLOR_CAPTIONTEXT)) << "the stem of the F";
    EXPECT_TRUE(testing::MatchesReference(Shown(), "classic-frame-active", {8, 40}));
}

TEST_F(ClassicFrame, InactiveWindowUsesTheInactiveCaptionColours) {
    Deactivate();
    expectProbes(Shown(), COLOR_INACTIVECAPTION);
    EXPECT_EQ(At(150, 5), GetSysColor(COLOR_INACTIVECAPTION));
    const auto [left, right] = CaptionInk(GetSysColor(COLOR_INACTIVECAPTION));
    EXPECT_GE(left, 22);
    EXPECT_GE(right - left, boldCaptionWidth("Fundara") - 3);
    EXPECT_EQ(At(left + 1, 12), GetSysColor(COLOR_INACTIVECAPTIONTEXT)) << "the stem of the F";
    EXPECT_TRUE(testing::MatchesReference(Shown(), "classic-frame-inactive", {8, 40}));
}

TEST_F(ClassicFrame, PressedCloseButtonLooksSunkenAndLongCaptionsStopBeforeTheButtons) {
    SetWindowText(hwnd_, "Fundara - bearing resistance of a shallow footing after the standard's annex");
    Pump();
    const auto [left, right] = CaptionInk(GetSysColor(COLOR_ACTIVECAPTION));
    // The ink must end at least two pixels before the minimise button at 244.
    EXPECT_LE(right, 244 - 2) << "the caption stops before the buttons";
    EXPECT_GT(right, 200) << "and uses the room it has";
    COLORREF pressedEdge = 0;
    // The button is tracked while held: look at it then, and let go away from it.
    host_.WhenIdle([&] {
        pressedEdge = At(278, 6);
        host_.MoveMouse(POINT{20, 20});
        host_.ReleaseButton();
    });
    // The screen point (385, 92) is window point (285, 12), inside the close button at columns 278
    // to 293 and rows 6 to 19.
    host_.MoveMouse(POINT{100 + 285, 80 + 12});
    host_.PressButton();
    Pump();
    EXPECT_EQ(pressedEdge, GetSysColor(COLOR_BTNSHADOW)) << "pressed: the edge is sunken";
    EXPECT_TRUE(IsWindow(hwnd_)) << "released away from the button: nothing happens";
    EXPECT_EQ(At(278, 6), GetSysColor(COLOR_3DLIGHT));
}

TEST_F(ClassicFrame, GetDcDrawsOnTheClientAreaOnly) {
    HDC dc = GetDC(hwnd_);
    // The rectangle covers far more than the window, so anything drawn outside the client would
    // show up in the frame.
    RECT everything{-50, -50, 500, 500};
    FillRect(dc, &everything, GetSysColorBrush(COLOR_HIGHLIGHT));
    ReleaseDC(hwnd_, dc);
    Pump();
    EXPECT_EQ(At(150, 100), GetSysColor(COLOR_HIGHLIGHT));
    // The client starts after the 4-pixel left frame and at 4 + 18 + 1 = 23 from the top, below
    // the bar and its line.
    EXPECT_EQ(At(4, 23), GetSysColor(COLOR_HIGHLIGHT)) << "the client's top-left corner";
    EXPECT_EQ(At(3, 23), GetSysColor(COLOR_BTNFACE)) << "the frame is left alone";
    EXPECT_EQ(At(150, 5), GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(ClassicFrame, ScreenContextMeasuresText) {
    // A null window gives the screen context, which has no surface but can still measure text.
    HDC screen = GetDC(nullptr);
    SIZE size{};
    EXPECT_EQ(GetTextExtentPoint32(screen, "Fundara", 7, &size), TRUE);
    EXPECT_GT(size.cx, 0);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

struct StyleCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    std::vector<Probe> probes;
};

// Child windows of other border styles inside a plain parent, each at (10, 10) and 60 x 40.
TEST_F(ClassicFrame, EachBorderStyleDrawsItsEdges) {
    // Probe coordinates are relative to each child's top-left corner. The scroll bar cases sit
    // inside the two-pixel client edge.
    const StyleCase cases[] = {
        {"thin border", WS_BORDER, 0, {{"border", 0, 0, COLOR_WINDOWFRAME}, {"inside", 1, 1, COLOR_WINDOW}}},
        {"dialog frame", WS_DLGFRAME, 0,
         {{"outer", 0, 0, COLOR_3DLIGHT}, {"inner", 1, 1, COLOR_BTNHIGHLIGHT}, {"face", 2, 2, COLOR_BTNFACE},
          {"dark", 59, 39, COLOR_3DDKSHADOW}, {"inside", 3, 3, COLOR_WINDOW}}},
        {"client edge", 0, WS_EX_CLIENTEDGE,
         {{"outer", 0, 0, COLOR_BTNSHADOW}, {"inner", 1, 1, COLOR_3DDKSHADOW}, {"light", 59, 39, COLOR_BTNHIGHLIGHT},
          {"inside", 2, 2, COLOR_WINDOW}}},
        {"vertical scroll bar", WS_VSCROLL, WS_EX_CLIENTEDGE,
         {{"up arrow edge", 42, 2, COLOR_3DLIGHT}, {"down arrow edge", 42, 22, COLOR_3DLIGHT},
          {"track", 50, 19, COLOR_SCROLLBAR}, {"client", 20, 20, COLOR_WINDOW}}},
    };
    for (const StyleCase& c : cases) {
        // Children use the same class, so any area they leave unpainted shows the window colour.
        HWND child = CreateWindowEx(c.exStyle, "ClassicFrameTest", "", WS_CHILD | WS_VISIBLE | c.style, 10, 10, 60, 40,
                                    hwnd_, nullptr, nullptr, nullptr);
        Pump();
        for (const Probe& probe : c.probes)
            EXPECT_EQ(At(4 + 10 + probe.x, 23 + 10 + probe.y), GetSysColor(probe.color)) << c.name << ", " << probe.place;
        DestroyWindow(child);
        // Pumping after each destruction lets the parent repaint before the next style is drawn in
        // the same place.
        Pump();
    }
}

TEST(ClassicFrameIcon, TheClassIconSitsAtTheLeftOfTheTitleBar) {
    HeadlessHost host;
    InstallHost(&host);
    HBITMAP color = CreateBitmapFromPixels(Bitmap(16, 16, PixelFormat::Bits32, PixelFromColor(RGB(255, 0, 0))));
    // A 16 x 16 mask bitmap passed with the red colour bitmap. TRUE in ICONINFO makes the result
    // an icon.
    HBITMAP mask = CreateBitmapFromPixels(Bitmap(16, 16));
    const ICONINFO info{TRUE, 0, 0, mask, color};
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProcValue();
    windowClass.hIcon = CreateIconIndirect(&info);
    windowClass.lpszClassName = "ClassicFrameIcon";
    RegisterClass(windowClass);
    HWND hwnd = CreateWindowEx(0, "ClassicFrameIcon", "Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    const Bitmap& shown = host.SurfaceOf(hwnd)->pixels;
    // With the window at (0, 0), the 16-pixel icon covers columns and rows 5 to 20, so column 21
    // is already title bar.
    EXPECT_EQ(shown.ColorAt(5, 5), RGB(255, 0, 0)) << "the icon's top-left pixel";
    EXPECT_EQ(shown.ColorAt(20, 20), RGB(255, 0, 0)) << "its bottom-right pixel";
    EXPECT_EQ(shown.ColorAt(21, 12), GetSysColor(COLOR_ACTIVECAPTION)) << "the title bar right of it";
    // The window and its class go first, then the icon they refer to, then the bitmaps it was
    // built from.
    DestroyWindow(hwnd);
    UnregisterClass("ClassicFrameIcon", nullptr);
    DestroyIcon(windowClass.hIcon);
    DeleteObject(color);
    DeleteObject(mask);
    InstallHost(nullptr);
}

} // namespace
} // namespace fundara::platform

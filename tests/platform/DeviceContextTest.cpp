/*
 * Table-driven cases start from a picture of characters, run a drawing lambda against a memory
 * context, and compare the picture that results. They cover clip rectangles, viewport origins,
 * clip regions and SaveDC/RestoreDC. Separate tests cover surface contexts placed at a window
 * origin, the lifetime rules for selected objects and stale handles, DIB sections, GetObject
 * descriptions, and system colour brushes.
 */
#include "DrawingFixture.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DcClipping.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GetObject.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"

namespace fundara::platform {
namespace {

using testing::Canvas;
using testing::ColorOf;
using testing::DrawingCase;

// Makes a solid brush from a picture character, fills the rectangle in logical coordinates and
// deletes the brush again, so no case leaves a brush behind. The brush is never selected into the
// context, so the delete is not refused the way a selected object's would be.
void fill(HDC dc, RECT rect, char color) {
    HBRUSH brush = CreateSolidBrush(ColorOf(color));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Six columns by four rows, so every case using it has device pixels 0..5 by 0..3 and anything
// beyond them is clipped away.
const std::vector<std::string> kBlank = {"......", "......", "......", "......"};

class ContextDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(ContextDrawing, LeavesTheExpectedPixels) { testing::ExpectDrawing(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Clipping, ContextDrawing,
    ::testing::Values(
        DrawingCase{"InsideTouchesNothingElse", kBlank, [](HDC dc) { fill(dc, {1, 1, 3, 3}, 'r'); },
                    {"......", ".rr...", ".rr...", "......"}},
        DrawingCase{"CutAtLeftAndTop", kBlank, [](HDC dc) { fill(dc, {-5, -5, 2, 1}, 'r'); },
                    {"rr....", "......", "......", "......"}},
        DrawingCase{"CutAtRightAndBottom", kBlank, [](HDC dc) { fill(dc, {4, 2, 60, 60}, 'r'); },
                    {"......", "......", "....rr", "....rr"}},
        DrawingCase{"EmptyAndInvertedRectsDrawNothing", kBlank,
                    [](HDC dc) {
                        // Left equals right, so the rectangle has zero width.
                        fill(dc, {2, 2, 2, 4}, 'r');
                        // Left 4 is past right 1 and top 3 is below bottom 1; the inverted
                        // rectangle is not normalised and fills nothing.
                        fill(dc, {4, 3, 1, 1}, 'r');
                    },
                    kBlank},
        DrawingCase{"ViewportOriginMovesDrawing", kBlank,
                    [](HDC dc) {
                        // With origin (2, 1), logical (0,0)-(2,1) lands on device columns 2..3 of
                        // row 1.
                        SetViewportOrgEx(dc, 2, 1, nullptr);
                        fill(dc, {0, 0, 2, 1}, 'r');
                        // The offset adds to the current origin: (2,1) + (-3,1) = (-1,2), so green
                        // covers device columns -1..0 of row 2 and only column 0 survives.
                        OffsetViewportOrgEx(dc, -3, 1, nullptr);
                        fill(dc, {0, 0, 2, 1}, 'g');
                    },
                    {"......", "..rr..", "g.....", "......"}},
        DrawingCase{"IntersectClipRectIsLogical", kBlank,
                    [](HDC dc) {
                        SetViewportOrgEx(dc, 1, 0, nullptr);
                        // The clip is given in logical units: with origin (1, 0), logical
                        // (0,1)-(2,3) becomes device (1,1)-(3,3), exactly where the red ends up.
                        IntersectClipRect(dc, 0, 1, 2, 3);
                        fill(dc, {-9, -9, 9, 9}, 'r');
                    },
                    {"......", ".rr...", ".rr...", "......"}},
        DrawingCase{"ExcludeClipRectPunchesAHole", kBlank,
                    [](HDC dc) {
                        // Removes columns 1..4 of rows 1..2 from the clip, so the full fill leaves
                        // a one-pixel ring.
                        ExcludeClipRect(dc, 1, 1, 5, 3);
                        fill(dc, {0, 0, 6, 4}, 'r');
                    },
                    {"rrrrrr", "r....r", "r....r", "rrrrrr"}},
        DrawingCase{"ClipRegionIsInDeviceCoordinates", kBlank,
                    [](HDC dc) {
                        HRGN region = CreateRectRgn(0, 0, 2, 2);
                        HRGN other = CreateRectRgn(4, 2, 6, 4);
                        CombineRgn(region, region, other, RGN_OR);
                        SetViewportOrgEx(dc, 3, 3, nullptr);
                        // The region is taken in device coordinates, so the viewport origin (3, 3)
                        // set just before does not move it.
                        SelectClipRgn(dc, region);
                        // Logical (-3,-3)-(3,1) maps to device (0,0)-(6,4), the whole picture, so
                        // only the region's two squares turn red.
                        fill(dc, {-3, -3, 3, 1}, 'r');
                        DeleteObject(region);
                        DeleteObject(other);
                    },
                    {"rr....", "rr....", "....rr", "....rr"}},
        DrawingCase{"NullRegionLiftsClipping", kBlank,
                    [](HDC dc) {
                        IntersectClipRect(dc, 0, 0, 1, 1);
                        // A null region drops the 1 x 1 clip, so the pixel at (5, 3) far outside
                        // it is drawn.
                        SelectClipRgn(dc, nullptr);
                        fill(dc, {5, 3, 6, 4}, 'r');
                    },
                    {"......", "......", "......", ".....r"}},
        DrawingCase{"RestoreBringsBackClipAndOrigin", kBlank,
                    [](HDC dc) {
                        // The returned level is what RestoreDC goes back to, undoing the origin
                        // and the clip set after it.
                        const int level = SaveDC(dc);
                        SetViewportOrgEx(dc, 4, 0, nullptr);
                        IntersectClipRect(dc, 0, 0, 1, 1);
                        // A further save on top shows that restoring to an earlier level discards
                        // the later saves too.
                        SaveDC(dc);
                        RestoreDC(dc, level);
                        // After the restore the origin is (0, 0) again and nothing clips, so the
                        // red lands at device (0,3)-(2,4).
                        fill(dc, {0, 3, 2, 4}, 'r');
                    },
                    {"......", "......", "......", "rr...."}}),
    testing::CaseName);

TEST(SurfaceContext, DrawsAtTheWindowOriginInsideTheVisibleRegion) {
    Bitmap surface = testing::BitmapOf(kBlank);
    // A window at (1, 1) whose top-right pixel is covered by a sibling.
    const Region visible = Region(RECT{1, 1, 5, 4}).Subtract(Region(RECT{4, 1, 5, 2}));
    // Logical (0, 0) maps to the window origin (1, 1) on the surface; the visible region is given
    // in surface coordinates.
    HDC dc = CreateSurfaceDC(surface, POINT{1, 1}, visible);
    // A fill over everything shows the visible region: the 4 x 3 window minus the sibling's pixel
    // at surface (4, 1).
    fill(dc, {0, 0, 9, 9}, 'r');
    // Only logical (0, 0), which is surface (1, 1), lies inside the window; the rest of the green
    // is clipped.
    fill(dc, {-1, -1, 1, 1}, 'g');
    EXPECT_EQ(testing::PictureOf(surface),
              (std::vector<std::string>{"......", ".grr..", ".rrrr.", ".rrrr."}));
    // Logical (3, 0) is surface (4, 1), the covered pixel, so it reads as CLR_INVALID.
    EXPECT_EQ(GetPixel(dc, 3, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 0, 1), ColorOf('r'));
    RECT box;
    GetClipBox(dc, &box);
    // The clip box is the bounding box of the visible region in logical units, so it still
    // includes the covered corner.
    EXPECT_EQ(box, (RECT{0, 0, 4, 3}));
    EXPECT_EQ(DeleteDC(dc), TRUE);
    // After DeleteDC the handle is stale and drawing through it fails.
    EXPECT_EQ(FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW)), FALSE);
}

TEST(SurfaceContext, RefusesBitmapsAndClipsToTheSurface) {
    Bitmap surface(3, 3);
    // The visible region reaches far past the 3 x 3 surface, so only the surface's own edges limit
    // the drawing.
    HDC dc = CreateSurfaceDC(surface, POINT{2, 2}, Region(RECT{-10, -10, 10, 10}));
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    // A surface context draws into its surface, so selecting a bitmap into it is refused with
    // null.
    EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
    fill(dc, {-9, -9, 9, 9}, 'r');
    EXPECT_EQ(surface.ColorAt(0, 0), ColorOf('r'));
    EXPECT_EQ(surface.ColorAt(2, 2), ColorOf('r'));
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST(Handles, SelectedObjectsAreKeptAndStaleHandlesResolveToNothing) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // SelectObject returns the previous object, which must be selected back before the context can
    // let go of the new one.
    HGDIOBJ firstBitmap = SelectObject(dc, bitmap);
    HGDIOBJ firstBrush = SelectObject(dc, brush);
    EXPECT_NE(firstBitmap, nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    // Neither the selected bitmap nor the selected brush can be deleted while selected.
    EXPECT_EQ(DeleteObject(bitmap), FALSE) << "a selected bitmap must stay alive";
    EXPECT_EQ(DeleteObject(brush), FALSE);
    HDC second = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(second, bitmap), nullptr) << "a bitmap has one context at a time";
    SelectObject(dc, firstBitmap);
    SelectObject(dc, firstBrush);
    // Selecting the original objects back frees the bitmap, so now the second context may take it.
    EXPECT_NE(SelectObject(second, bitmap), nullptr);
    DeleteDC(second);
    // Deleting the second context releases the bitmap, so the delete now succeeds.
    EXPECT_EQ(DeleteObject(bitmap), TRUE);
    EXPECT_EQ(DeleteObject(brush), TRUE);
    // The brush handle is stale now: a second delete fails and selecting it returns null.
    EXPECT_EQ(DeleteObject(brush), FALSE);
    EXPECT_EQ(SelectObject(dc, brush), nullptr);
    EXPECT_EQ(DeleteObject(dc), FALSE) << "a context is not an object to DeleteObject";
    EXPECT_EQ(DeleteDC(dc), TRUE);
    // Queries through a deleted context answer CLR_INVALID.
    EXPECT_EQ(GetBkColor(dc), CLR_INVALID);
}

TEST(Handles, DibSectionsExposeTheirRows) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 3;
    // A negative height makes rows run top-down, so pixel (1, 1) of a 3-wide section is element 1
    // * 3 + 1 = 4.
    info.bmiHeader.biHeight = -2;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    static_cast<Pixel*>(bits)[4] = PixelFromColor(RGB(9, 8, 7));
    EXPECT_EQ(GetBitmapPixels(section)->ColorAt(1, 1), RGB(9, 8, 7));
    EXPECT_EQ(GetBitmapPixels(section)->Format(), PixelFormat::Bits24);
    info.bmiHeader.biBitCount = 8;
    // An 8-bit section is refused, and the bits pointer is set to null as well.
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    DeleteObject(section);
}

TEST(Handles, GetObjectDescribesEachKind) {
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 5, 3);
    BITMAP description;
    EXPECT_EQ(GetObject(bitmap, sizeof description, &description), int(sizeof description));
    EXPECT_EQ(description.bmWidth, 5);
    EXPECT_EQ(description.bmHeight, 3);
    // 20 bytes for a width of 5 means four bytes per pixel.
    EXPECT_EQ(description.bmWidthBytes, 20);
    EXPECT_EQ(GetObject(bitmap, 4, &description), 0) << "too small a buffer";
    // With no buffer the call reports the size it would need.
    EXPECT_EQ(GetObject(bitmap, 0, nullptr), int(sizeof(BITMAP)));
    HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
    LOGPEN logPen;
    GetObject(pen, sizeof logPen, &logPen);
    EXPECT_EQ(logPen.lopnStyle, UINT(PS_DOT));
    EXPECT_EQ(logPen.lopnColor, RGB(1, 2, 3));
    HFONT font = CreateFont(-20, 0, 0, 0, FW_BOLD, 1, 0, 0, 0, 0, 0, 0, 0, "Arial");
    LOGFONT logFont;
    GetObject(font, sizeof logFont, &logFont);
    EXPECT_EQ(logFont.lfHeight, -20);
    EXPECT_EQ(logFont.lfWeight, FW_BOLD);
    EXPECT_EQ(std::string(logFont.lfFaceName), "Arial");
    for (HGDIOBJ object : {HGDIOBJ(bitmap), HGDIOBJ(pen), HGDIOBJ(font)})
        DeleteObject(object);
    // Once deleted, the pen has no description left.
    EXPECT_EQ(GetObject(pen, sizeof logPen, &logPen), 0);
}

TEST(SystemColours, BrushesPaintTheirColourAndIndexPlusOneNamesThem) {
    Canvas canvas({"..", ".."});
    const RECT left{0, 0, 1, 2}, right{1, 0, 2, 2};
    FillRect(canvas.Dc(), &left, GetSysColorBrush(COLOR_BTNFACE));
    // A brush handle equal to a system colour index plus one stands for that colour.
    FillRect(canvas.Dc(), &right, reinterpret_cast<HBRUSH>(uintptr_t(COLOR_3DDKSHADOW + 1)));
    EXPECT_EQ(canvas.Picture(), (std::vector<std::string>{"wd", "wd"}));
    // DeleteObject on a system colour brush reports TRUE, yet the same brush still paints the
    // current system colour afterwards.
    EXPECT_EQ(DeleteObject(GetSysColorBrush(COLOR_BTNFACE)), TRUE);
    EXPECT_EQ(BrushColor(GetSysColorBrush(COLOR_BTNFACE)), GetSysColor(COLOR_BTNFACE));
    EXPECT_NE(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_NE(GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

} // namespace
} // namespace fundara::platform

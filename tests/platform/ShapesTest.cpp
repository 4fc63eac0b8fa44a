/*
 * Checks lines, filled shapes, frames, edges and region fills on small letter pictures, with each
 * DrawingCase run through ExpectDrawing. The cases vary the pen, brush, raster operation,
 * background mode, fill mode, viewport and clip. A final test checks how DrawEdge with BF_ADJUST
 * shrinks its rectangle.
 */
#include "DrawingFixture.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Frames.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/SysColors.h"

namespace fundara::platform {
namespace {

using testing::ColorOf;
using testing::DrawingCase;

// The pen that was selected before is deleted, and the new pen stays selected in `dc`.
void usePen(HDC dc, int style, int width, char color) {
    DeleteObject(SelectObject(dc, CreatePen(style, width, ColorOf(color))));
}
void useBrush(HDC dc, char color) { DeleteObject(SelectObject(dc, CreateSolidBrush(ColorOf(color)))); }
// Moves the current position to `from` and draws from there to `to`.
void line(HDC dc, POINT from, POINT to) {
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

// All-white canvases, also used as the expected picture when nothing may be drawn.
const std::vector<std::string> k5x5(5, ".....");
const std::vector<std::string> k6x3(3, "......");

class ShapeDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(ShapeDrawing, LeavesTheExpectedPixels) { testing::ExpectDrawing(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Lines, ShapeDrawing,
    ::testing::Values(
        DrawingCase{"LastPixelLeftOut", k6x3, [](HDC dc) { line(dc, {0, 0}, {3, 0}); }, {"###...", "......", "......"}},
        DrawingCase{"BackwardsLeavesOutItsOwnEnd", k6x3, [](HDC dc) { line(dc, {5, 1}, {2, 1}); },
                    {"......", "...###", "......"}},
        DrawingCase{"Diagonal", k5x5, [](HDC dc) { line(dc, {0, 0}, {3, 3}); },
                    {"#....", ".#...", "..#..", ".....", "....."}},
        DrawingCase{"ShallowSlope", k6x3, [](HDC dc) { line(dc, {0, 0}, {6, 2}); },
                    {"##....", "..###.", ".....#"}},
        DrawingCase{"ClippedAtEdges", k6x3, [](HDC dc) { line(dc, {-3, 1}, {9, 1}); },
                    {"......", "######", "......"}},
        DrawingCase{"ViewportShiftsLines", k6x3,
                    [](HDC dc) {
                        // Logical 0,0 to 2,0 becomes device 2,2 to 4,2, and the end pixel is left
                        // out, so only columns 2 and 3 of row 2 change.
                        SetViewportOrgEx(dc, 2, 2, nullptr);
                        line(dc, {0, 0}, {2, 0});
                    },
                    {"......", "......", "..##.."}},
        DrawingCase{"JointsInvertedOnce", k5x5,
                    [](HDC dc) {
                        SetROP2(dc, R2_NOT);
                        const POINT points[] = {{0, 0}, {3, 0}, {3, 2}};
                        // Every segment leaves out its own end, so the joint 3,0 is inverted once,
                        // by the second segment, and ends up black rather than white again.
                        Polyline(dc, points, 3);
                    },
                    {"####.", "...#.", ".....", ".....", "....."}},
        DrawingCase{"WidePenIsCentred", {"......", "......", "......", "......", "......"},
                    [](HDC dc) {
                        // A width of 3 centred on y 2 covers rows 1 to 3. The expected picture
                        // runs from x 0 to x 4, one pixel past each end of the 1-to-4 segment.
                        usePen(dc, PS_SOLID, 3, 'r');
                        line(dc, {1, 2}, {4, 2});
                    },
                    {"......", "rrrrr.", "rrrrr.", "rrrrr.", "......"}},
        DrawingCase{"DottedTransparent", k6x3,
                    [](HDC dc) {
                        usePen(dc, PS_DOT, 1, 'r');
                        // Transparent mode leaves the gaps between dots as they were.
                        SetBkMode(dc, TRANSPARENT);
                        line(dc, {0, 0}, {6, 0});
                    },
                    {"r.r.r.", "......", "......"}},
        DrawingCase{"DottedOpaqueFillsGaps", k6x3,
                    [](HDC dc) {
                        usePen(dc, PS_DOT, 1, 'r');
                        // The background mode stays at its default, and the gaps take the
                        // background colour 'g'.
                        SetBkColor(dc, ColorOf('g'));
                        line(dc, {0, 2}, {6, 2});
                    },
                    {"......", "......", "rgrgrg"}},
        DrawingCase{"NullPenDrawsNothing", k6x3,
                    [](HDC dc) {
                        // The stock null pen is not deleted, so it is selected directly.
                        SelectObject(dc, GetStockObject(NULL_PEN));
                        line(dc, {0, 0}, {6, 0});
                    },
                    k6x3}),
    testing::CaseName);

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeDrawing,
    ::testing::Values(
        DrawingCase{"RectangleOutlineAndFill", {"......", "......", "......", "......"},
                    [](HDC dc) {
                        useBrush(dc, 'r');
                        // The outline runs along x 0 to 4 and y 0 to 3, one less than the given
                        // right and bottom. The brush fills the inside.
                        Rectangle(dc, 0, 0, 5, 4);
                    },
                    {"#####.", "#rrr#.", "#rrr#.", "#####."}},
        DrawingCase{"RectangleWithoutPenIsOnePixelSmaller", {"......", "......", "......"},
                    [](HDC dc) {
                        useBrush(dc, 'r');
                        SelectObject(dc, GetStockObject(NULL_PEN));
                        // With no pen the fill covers x 1 to 3 and y 0 to 1, one short of the
                        // right and bottom.
                        Rectangle(dc, 1, 0, 5, 3);
                    },
                    {".rrr..", ".rrr..", "......"}},
        DrawingCase{"InvertedRectangleTwiceRestores", k5x5,
                    [](HDC dc) {
                        SetROP2(dc, R2_NOT);
                        SelectObject(dc, GetStockObject(NULL_BRUSH));
                        // R2_NOT with a hollow brush inverts only the outline, so the second call
                        // restores white.
                        Rectangle(dc, 0, 0, 4, 4);
                        Rectangle(dc, 0, 0, 4, 4);
                    },
                    k5x5},
        DrawingCase{"Ellipse", k5x5,
                    [](HDC dc) {
                        useBrush(dc, 'r');
                        // The 5 x 5 bounding box gives a diamond-like outline around a plus-shaped
                        // fill.
                        Ellipse(dc, 0, 0, 5, 5);
                    },
                    {"..#..", ".#r#.", "#rrr#", ".#r#.", "..#.."}},
        DrawingCase{"Triangle", k5x5,
                    [](HDC dc) {
                        useBrush(dc, 'r');
                        SelectObject(dc, GetStockObject(NULL_PEN));
                        const POINT points[] = {{0, 0}, {4, 0}, {0, 4}};
                        // Without a pen only pixels left of and above the edge from 4,0 to 0,4 are
                        // filled, so row 0 gets three pixels and row 2 gets one.
                        Polygon(dc, points, 3);
                    },
                    {"rrr..", "rr...", "r....", ".....", "....."}},
        DrawingCase{"AlternateLeavesATwiceWoundAreaEmpty", k5x5,
                    [](HDC dc) {
                        useBrush(dc, 'r');
                        SelectObject(dc, GetStockObject(NULL_PEN));
                        const POINT twice[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}, {4, 0}, {4, 2}, {0, 2}};
                        // The same rectangle is traced twice, so every inside point is crossed an
                        // even number of times and the alternate mode leaves it empty.
                        Polygon(dc, twice, 8);
                    },
                    k5x5},
        DrawingCase{"WindingFillsATwiceWoundArea", k5x5,
                    [](HDC dc) {
                        useBrush(dc, 'r');
                        SelectObject(dc, GetStockObject(NULL_PEN));
                        // Winding mode fills points with a nonzero winding count, here 2, so the 4
                        // x 2 rectangle is filled.
                        SetPolyFillMode(dc, WINDING);
                        const POINT twice[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}, {4, 0}, {4, 2}, {0, 2}};
                        Polygon(dc, twice, 8);
                    },
                    {"rrrr.", "rrrr.", ".....", ".....", "....."}}),
    testing::CaseName);

INSTANTIATE_TEST_SUITE_P(
    Frames, ShapeDrawing,
    ::testing::Values(
        DrawingCase{"FrameRect", k5x5,
                    [](HDC dc) {
                        const RECT rect{0, 1, 5, 4};
                        // A one-pixel border around x 0 to 4 and y 1 to 3.
                        FrameRect(dc, &rect, HBRUSH(GetStockObject(BLACK_BRUSH)));
                    },
                    {".....", "#####", "#...#", "#####", "....."}},
        DrawingCase{"FocusRectDotsInvert", {".....", ".....", "#####"},
                    [](HDC dc) {
                        const RECT rect{0, 0, 5, 3};
                        // Border pixels whose x + y is even are inverted. Row 0 gets 0, 2 and 4
                        // black, row 2 turns those same columns white, and 0,1 and 4,1 are
                        // skipped.
                        DrawFocusRect(dc, &rect);
                    },
                    {"#.#.#", ".....", ".#.#."}},
        DrawingCase{"FocusRectTwiceRestores", {"rgb..", ".#.#.", "ymc.#"},
                    [](HDC dc) {
                        const RECT rect{0, 0, 5, 3};
                        DrawFocusRect(dc, &rect);
                        // Drawing the inverting dots again restores every pixel.
                        DrawFocusRect(dc, &rect);
                    },
                    {"rgb..", ".#.#.", "ymc.#"}},
        DrawingCase{"SunkenEdge", {"....", "....", "....", "...."},
                    [](HDC dc) {
                        RECT rect{0, 0, 4, 4};
                        // The outer border is 'k' on top and left and white on bottom and right.
                        // The inner border is 'd' on top and left and 'w' on bottom and right.
                        DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
                    },
                    {"kkk.", "kdw.", "kww.", "...."}},
        DrawingCase{"RaisedEdgeWithMiddle", {"rrrrr", "rrrrr", "rrrrr", "rrrrr", "rrrrr"},
                    [](HDC dc) {
                        RECT rect{0, 0, 5, 5};
                        // The outer border is 'w' on top and left and 'd' on bottom and right. The
                        // inner border is white and 'k'. BF_MIDDLE fills the remaining pixel 2,2
                        // with 'w'.
                        DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT | BF_MIDDLE);
                    },
                    {"wwwwd", "w..kd", "w.wkd", "wkkkd", "ddddd"}},
        DrawingCase{"EdgeOnChosenSidesOnly", {"rrr", "rrr", "rrr"},
                    [](HDC dc) {
                        RECT rect{0, 0, 3, 3};
                        // Only the outer sunken border on the left and bottom is drawn. The bottom
                        // row takes the corner 0,2, so it ends up white.
                        DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_BOTTOM | BF_LEFT);
                    },
                    {"krr", "krr", "..."}},
        DrawingCase{"FillRegionWithAHole", {"....", "....", "...."},
                    [](HDC dc) {
                        HRGN outer = CreateRectRgn(0, 0, 4, 3), hole = CreateRectRgn(1, 1, 3, 2);
                        // The hole is subtracted into `outer`, so the fill leaves the 2 x 1 middle
                        // white.
                        CombineRgn(outer, outer, hole, RGN_DIFF);
                        FillRgn(dc, outer, HBRUSH(GetStockObject(BLACK_BRUSH)));
                        // CombineRgn writes into `outer`, so `outer` and `hole` stay separate
                        // handles and both are deleted.
                        DeleteObject(outer);
                        DeleteObject(hole);
                    },
                    {"####", "#..#", "####"}},
        DrawingCase{"FrameRegionOfAnL", k5x5,
                    [](HDC dc) {
                        HRGN shape = CreateRectRgn(0, 0, 5, 3), foot = CreateRectRgn(0, 3, 3, 5);
                        CombineRgn(shape, shape, foot, RGN_OR);
                        // A one-pixel frame just inside the L's boundary, including the inner
                        // corner at 3,2 to 4,2 and 2,3.
                        FrameRgn(dc, shape, HBRUSH(GetStockObject(BLACK_BRUSH)), 1, 1);
                        DeleteObject(shape);
                        DeleteObject(foot);
                    },
                    {"#####", "#...#", "#..##", "#.#..", "###.."}}),
    testing::CaseName);

// With BF_ADJUST the rectangle shrinks by each border drawn. The sunken edge has two borders, so
// every side moves in by 2. The single raised inner border on top and right moves only those two
// sides by 1. Without BF_ADJUST the rectangle is left as it was.
TEST(DrawEdge, AdjustShrinksByWhatWasDrawn) {
    testing::Canvas canvas(k5x5);
    RECT rect{0, 0, 5, 5};
    DrawEdge(canvas.Dc(), &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(rect, (RECT{2, 2, 3, 3}));
    rect = RECT{0, 0, 5, 5};
    DrawEdge(canvas.Dc(), &rect, BDR_RAISEDINNER, BF_TOP | BF_RIGHT | BF_ADJUST);
    EXPECT_EQ(rect, (RECT{0, 1, 4, 5}));
    rect = RECT{0, 0, 5, 5};
    DrawEdge(canvas.Dc(), &rect, EDGE_SUNKEN, BF_RECT);
    EXPECT_EQ(rect, (RECT{0, 0, 5, 5}));
}

} // namespace
} // namespace fundara::platform

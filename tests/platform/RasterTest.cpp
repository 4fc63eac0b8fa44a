/*
 * Checks raster calls (BitBlt, PatBlt, StretchBlt, TransparentBlt, InvertRect and SetPixel) on
 * small letter pictures. Each DrawingCase gives a starting picture, a drawing step and the
 * expected picture, and ExpectDrawing runs and compares them. Most blits copy from a second canvas
 * built by blitFrom. The halftone tests stretch rows of grey levels and read the red channel back,
 * so they can check area averaging numerically.
 */
#include "DrawingFixture.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DcClipping.h"
#include "platform/gdi/Raster.h"

namespace fundara::platform {
namespace {

using testing::Canvas;
using testing::ColorOf;
using testing::DrawingCase;

// Blits from a second memory context holding `source`.
void blitFrom(const std::vector<std::string>& source, const std::function<void(HDC, HDC)>& blit, HDC dc) {
    // The source canvas lives only for this call, so the blit has to finish inside `blit`.
    Canvas from(source);
    blit(dc, from.Dc());
}

// SelectObject returns the brush that was selected before, and that one is deleted; the new brush
// stays selected in `dc`.
void selectBrush(HDC dc, char color) { DeleteObject(SelectObject(dc, CreateSolidBrush(ColorOf(color)))); }

// Each 2 x 2 block has one colour, so halving the picture must give exactly one letter per block.
const std::vector<std::string> kStripes = {"rrgg", "rrgg", "bbyy", "bbyy"};

class RasterDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(RasterDrawing, LeavesTheExpectedPixels) { testing::ExpectDrawing(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Blits, RasterDrawing,
    ::testing::Values(
        DrawingCase{"CopyCutAtEveryEdge", {"....", "....", "....", "...."},
                    [](HDC dc) {
                        // With the destination at -1,-1 only the source's bottom-right 'y' lands
                        // on the canvas, at 0,0. With the destination at 3,3 only the top-left 'r'
                        // lands, at 3,3.
                        blitFrom({"rg", "by"}, [](HDC to, HDC from) { BitBlt(to, -1, -1, 2, 2, from, 0, 0, SRCCOPY); }, dc);
                        blitFrom({"rg", "by"}, [](HDC to, HDC from) { BitBlt(to, 3, 3, 2, 2, from, 0, 0, SRCCOPY); }, dc);
                    },
                    {"y...", "....", "....", "...r"}},
        DrawingCase{"SourceOutsideItsBitmapLeavesDestination", {"....", "...."},
                    [](HDC dc) {
                        // Destination x,y reads source 1+x,-1+y. Only source 1,0 ('g') lies inside
                        // the 2 x 2 source, and it lands at 0,1; every other destination pixel
                        // stays white.
                        blitFrom({"rg", "by"}, [](HDC to, HDC from) { BitBlt(to, 0, 0, 4, 2, from, 1, -1, SRCCOPY); }, dc);
                    },
                    {"....", "g..."}},
        DrawingCase{"SourceViewportIsHonoured", {"...", "..."},
                    [](HDC dc) {
                        blitFrom({"rg", "by"},
                                 [](HDC to, HDC from) {
                                     // With the source viewport origin at -1,-1, logical 1,1 is
                                     // device 0,0, so the single copied pixel is the source's
                                     // top-left 'r'.
                                     SetViewportOrgEx(from, -1, -1, nullptr);
                                     BitBlt(to, 0, 0, 1, 1, from, 1, 1, SRCCOPY);
                                 },
                                 dc);
                    },
                    {"r..", "..."}},
        DrawingCase{"AndKeepsCommonBits", {"yyc", "yyc"},
                    [](HDC dc) {
                        // r AND y = r and g AND y = g. m (255,0,255) AND c (0,255,255) =
                        // (0,0,255), which is b. The white source row leaves the second row as it
                        // was.
                        blitFrom({"rgm", "..."}, [](HDC to, HDC from) { BitBlt(to, 0, 0, 3, 2, from, 0, 0, SRCAND); }, dc);
                    },
                    {"rgb", "yyc"}},
        DrawingCase{"PaintMergesBits", {"rg#", "..."},
                    [](HDC dc) {
                        // OR per channel: r OR g = y, g OR g = g, black OR b = b. The black source
                        // row leaves the white row white.
                        blitFrom({"ggb", "###"}, [](HDC to, HDC from) { BitBlt(to, 0, 0, 3, 2, from, 0, 0, SRCPAINT); }, dc);
                    },
                    {"ygb", "..."}},
        DrawingCase{"InvertXorsTwiceToTheStart", {"ry", "b#"},
                    [](HDC dc) {
                        blitFrom({"g.", "cm"},
                                 [](HDC to, HDC from) {
                                     // Xoring with the same source a second time undoes the first
                                     // xor.
                                     BitBlt(to, 0, 0, 2, 2, from, 0, 0, SRCINVERT);
                                     BitBlt(to, 0, 0, 2, 2, from, 0, 0, SRCINVERT);
                                 },
                                 dc);
                    },
                    {"ry", "b#"}},
        DrawingCase{"XorOfColours", {"ry", "b#"},
                    [](HDC dc) {
                        // r XOR g = y. y XOR white = (0,0,255), which is b. b XOR c = (0,255,0),
                        // which is g. black XOR m = m.
                        blitFrom({"g.", "cm"}, [](HDC to, HDC from) { BitBlt(to, 0, 0, 2, 2, from, 0, 0, SRCINVERT); }, dc);
                    },
                    {"yb", "gm"}},
        DrawingCase{"NotSourceCopy", {"..", ".."},
                    [](HDC dc) {
                        // Each channel is inverted: r becomes c, g becomes m, b becomes y and
                        // black becomes white.
                        blitFrom({"rg", "b#"}, [](HDC to, HDC from) { BitBlt(to, 0, 0, 2, 2, from, 0, 0, NOTSRCCOPY); }, dc);
                    },
                    {"cm", "y."}},
        DrawingCase{"DestinationInvert", {"rg", "b."},
                    [](HDC dc) { PatBlt(dc, 0, 0, 2, 1, DSTINVERT); }, {"cm", "b."}},
        DrawingCase{"PatternCopyUsesSelectedBrush", {"...", "..."},
                    [](HDC dc) {
                        // The letters 'g' and 'y' are both in the legend, so ColorOf cannot throw
                        // here.
                        selectBrush(dc, 'g');
                        // The negative width and height count back from 2,2, so the filled area is
                        // x 0 to 1 on row 1 only.
                        PatBlt(dc, 2, 2, -2, -1, PATCOPY);
                    },
                    {"...", "gg."}},
        DrawingCase{"PatternInvert", {"r.", ".."},
                    [](HDC dc) {
                        selectBrush(dc, 'y');
                        // Brush xor destination: y XOR r = (0,255,0), which is g, and y XOR white
                        // = (0,0,255), which is b.
                        PatBlt(dc, 0, 0, 1, 2, PATINVERT);
                    },
                    {"g.", "b."}},
        DrawingCase{"BlacknessAndWhiteness", {"rr", "rr"},
                    [](HDC dc) {
                        // Both calls ignore the selected brush: the first paints column 0 black,
                        // the second paints pixel 1,1 white.
                        PatBlt(dc, 0, 0, 1, 2, BLACKNESS);
                        PatBlt(dc, 1, 1, 1, 1, WHITENESS);
                    },
                    {"#r", "#."}},
        DrawingCase{"HollowBrushPaintsNothing", {"rr"},
                    [](HDC dc) {
                        // The stock hollow brush is not deleted, so it is selected without the
                        // delete that selectBrush does.
                        SelectObject(dc, GetStockObject(NULL_BRUSH));
                        PatBlt(dc, 0, 0, 2, 1, PATCOPY);
                    },
                    {"rr"}},
        DrawingCase{"InvertRect", {"r.#"},
                    [](HDC dc) {
                        const RECT rect{0, 0, 3, 1};
                        // Every channel is inverted: r becomes c, white becomes black and black
                        // becomes white.
                        InvertRect(dc, &rect);
                    },
                    {"c#."}},
        DrawingCase{"OverlappingScrollWithinOneBitmap", {"rgby", "...."},
                    [](HDC dc) { BitBlt(dc, 1, 0, 3, 1, dc, 0, 0, SRCCOPY); }, {"rrgb", "...."}},
        DrawingCase{"NearestStretchDoubles", {"....", "...."},
                    [](HDC dc) {
                        // Each source pixel covers a 2 x 2 block of the destination.
                        blitFrom({"rg"}, [](HDC to, HDC from) { StretchBlt(to, 0, 0, 4, 2, from, 0, 0, 2, 1, SRCCOPY); }, dc);
                    },
                    {"rrgg", "rrgg"}},
        DrawingCase{"NearestStretchHalves", {"..", ".."},
                    [](HDC dc) {
                        // Each destination pixel takes one pixel of its 2 x 2 source block, and
                        // all four pixels of a block share a colour.
                        blitFrom(kStripes, [](HDC to, HDC from) { StretchBlt(to, 0, 0, 2, 2, from, 0, 0, 4, 4, SRCCOPY); }, dc);
                    },
                    {"rg", "by"}},
        DrawingCase{"NegativeWidthMirrors", {"...", "..."},
                    [](HDC dc) {
                        // The destination starts at x 3 and runs leftwards, so the source is laid
                        // out mirrored as b, g, r.
                        blitFrom({"rgb"}, [](HDC to, HDC from) { StretchBlt(to, 3, 0, -3, 1, from, 0, 0, 3, 1, SRCCOPY); }, dc);
                    },
                    {"bgr", "..."}},
        DrawingCase{"NegativeSourceHeightFlips", {"..", ".."},
                    [](HDC dc) {
                        // The source starts at y 2 with height -2, so the rows are read bottom up.
                        blitFrom({"rg", "by"}, [](HDC to, HDC from) { StretchBlt(to, 0, 0, 2, 2, from, 0, 2, 2, -2, SRCCOPY); }, dc);
                    },
                    {"by", "rg"}},
        DrawingCase{"StretchClipped", {"....", "...."},
                    [](HDC dc) {
                        // The clip keeps only x 1 to 2 of row 0, so the doubled "rrgg" row shows
                        // only its middle "rg".
                        IntersectClipRect(dc, 1, 0, 3, 1);
                        blitFrom({"rg"}, [](HDC to, HDC from) { StretchBlt(to, 0, 0, 4, 2, from, 0, 0, 2, 1, SRCCOPY); }, dc);
                    },
                    {".rg.", "...."}},
        DrawingCase{"TransparentLeavesKeyColourOut", {"....", "...."},
                    [](HDC dc) {
                        // Pixels equal to the key 'm' are skipped. The picture lands at x 1, so
                        // "mrm" leaves only 'r' at 2,0, and "gmb" leaves 'g' at 1,1 and 'b' at
                        // 3,1.
                        blitFrom({"mrm", "gmb"},
                                 [](HDC to, HDC from) { TransparentBlt(to, 1, 0, 3, 2, from, 0, 0, 3, 2, ColorOf('m')); }, dc);
                    },
                    {"..r.", ".g.b"}},
        DrawingCase{"TransparentStretchKeepsKeyExact", {"....", "...."},
                    [](HDC dc) {
                        // Each source pixel covers two columns and two rows. The key colour is
                        // compared exactly, so the stretched magenta half stays white.
                        blitFrom({"mr"},
                                 [](HDC to, HDC from) { TransparentBlt(to, 0, 0, 4, 2, from, 0, 0, 2, 1, ColorOf('m')); }, dc);
                    },
                    {"..rr", "..rr"}},
        DrawingCase{"SetPixelOnlyInsideClip", {"...", "..."},
                    [](HDC dc) {
                        // Excludes column 1 on both rows. The write at 1,0 falls in the hole, and
                        // 3,1 lies beyond the 3-pixel width.
                        ExcludeClipRect(dc, 1, 0, 2, 2);
                        SetPixel(dc, 0, 0, ColorOf('r'));
                        SetPixel(dc, 1, 0, ColorOf('r'));
                        SetPixel(dc, 2, 1, ColorOf('g'));
                        SetPixel(dc, 3, 1, ColorOf('g'));
                    },
                    {"r..", "..g"}}),
    testing::CaseName);

// A grey level read back from a halftone stretch of a row of grey levels.
std::vector<int> halftoneRow(const std::vector<int>& levels, int width) {
    // The row is built from white letters and then overwritten with the exact grey levels, which
    // have no legend letters.
    Canvas from({std::string(levels.size(), '.')});
    for (size_t x = 0; x < levels.size(); ++x)
        from.Pixels().SetColor(int(x), 0, RGB(uint8_t(levels[x]), uint8_t(levels[x]), uint8_t(levels[x])));
    Canvas to({std::string(size_t(width), '.')});
    // Halftone is set on the destination context, the one StretchBlt writes to.
    SetStretchBltMode(to.Dc(), HALFTONE);
    StretchBlt(to.Dc(), 0, 0, width, 1, from.Dc(), 0, 0, int(levels.size()), 1, SRCCOPY);
    std::vector<int> result;
    for (int x = 0; x < width; ++x)
        result.push_back(GetRValue(to.Pixels().ColorAt(x, 0)));
    return result;
}

// One row stretch: the source grey levels, the destination width and the levels expected after the
// halftone stretch.
struct HalftoneCase {
    std::vector<int> source;
    int width;
    std::vector<int> expected;
};

TEST(Halftone, AveragesTheCoveredSourceAreaExactly) {
    const HalftoneCase cases[] = {
        {{0, 255, 0, 255}, 2, {128, 128}},           // each pair averages to 127.5, rounded up
        {{0, 255}, 3, {0, 128, 255}},                // the middle pixel covers a third of each
        {{0, 90, 180, 255}, 1, {131}},               // 525 / 4 = 131.25
        {{0, 30, 60}, 2, {10, 50}},                  // 1 + 1/2 pixels each: (0 + 15) / 1.5, (15 + 60) / 1.5
        {{255, 0}, 4, {255, 255, 0, 0}},             // a whole enlargement copies
        {{40, 40, 40, 40, 40}, 3, {40, 40, 40}},     // a flat area stays flat
    };
    // The failure message names the sizes, because the level lists alone do not say which case
    // failed.
    for (const HalftoneCase& c : cases)
        EXPECT_EQ(halftoneRow(c.source, c.width), c.expected) << "from " << c.source.size() << " to " << c.width;
}

TEST(Halftone, SmoothsBothDirectionsAtOnce) {
    Canvas from({"#.", ".#"});
    Canvas to({"."});
    SetStretchBltMode(to.Dc(), HALFTONE);
    // Two black and two white pixels average to 127.5, which is expected as 128.
    StretchBlt(to.Dc(), 0, 0, 1, 1, from.Dc(), 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(to.Pixels().ColorAt(0, 0), RGB(128, 128, 128));
    // The same destination is drawn again in nearest mode, overwriting the halftone result.
    SetStretchBltMode(to.Dc(), COLORONCOLOR);
    StretchBlt(to.Dc(), 0, 0, 1, 1, from.Dc(), 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(to.Pixels().ColorAt(0, 0), RGB(0, 0, 0)) << "nearest picks the pixel under the centre";
}

} // namespace
} // namespace fundara::platform

/*
 * Paints frames, focus rectangles and regions. Each shape is a Region in logical coordinates.
 * paintLogicalRegion maps every one of its rectangles to target pixels with ToTarget and paints it
 * with PaintRect, using a raster-operation table and an optional brush colour. FrameRect unions
 * four one-pixel sides, and FrameRgn builds an outline by shrinking the shape. DrawFocusRect
 * instead inverts single pixels in a checkerboard along the frame sides.
 */
#include "platform/gdi/Frames.h"

#include "platform/gdi/BlitCore.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/RasterOp.h"
#include "platform/gdi/RegionApi.h"

namespace fundara::platform {

namespace {

// inner keeps only the points whose shifts of up to width pixels left or right and height pixels
// up or down all stay inside the shape. For a 10×10 square with width 2 and height 1, inner spans
// x 2–8 and y 1–9, so the outline is 2 pixels wide on the left and right and 1 pixel on the top
// and bottom.
Region outlineOf(const Region& shape, LONG width, LONG height) {
    Region inner = shape;
    auto keepShifted = [&](LONG dx, LONG dy) {
        Region moved = shape;
        moved.Offset(dx, dy);
        inner = inner.Intersect(moved);
    };
    for (LONG step = 1; step <= width; ++step) {
        keepShifted(step, 0);
        keepShifted(-step, 0);
    }
    for (LONG step = 1; step <= height; ++step) {
        keepShifted(0, step);
        keepShifted(0, -step);
    }
    return shape.Subtract(inner);
}

// The four sides of a one-pixel frame as rectangles that do not overlap.
std::vector<RECT> frameSides(const RECT& r) {
    // An empty or inverted rectangle gives no sides, so nothing is painted.
    if (r.right - r.left <= 0 || r.bottom - r.top <= 0)
        return {};
    return {{r.left, r.top, r.right, r.top + 1},
            {r.left, r.bottom - 1, r.right, r.bottom},
            {r.left, r.top + 1, r.left + 1, r.bottom - 1},
            {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
}

BOOL paintLogicalRegion(HDC dc, const Region& shape, BYTE table, std::optional<COLORREF> color) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return FALSE;
    // A brush without a colour paints nothing under PATCOPY, but the call still succeeds.
    if (!color && table == Rop3Table(PATCOPY))
        return TRUE;
    for (const RECT& rect : shape.Rects())
        PaintRect(*context, context->ToTarget(rect), table, color ? PixelFromColor(*color) : 0);
    return TRUE;
}

} // namespace

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!rect)
        return FALSE;
    Region frame;
    for (const RECT& side : frameSides(*rect))
        frame = frame.Union(Region(side));
    return paintLogicalRegion(dc, frame, Rop3Table(PATCOPY), BrushColor(brush));
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    DeviceContext* context = FindDC(dc);
    if (!context || !rect)
        return FALSE;
    for (const RECT& side : frameSides(*rect))
        for (LONG y = side.top; y < side.bottom; ++y)
            for (LONG x = side.left; x < side.right; ++x)
                if ((x - rect->left + y - rect->top) % 2 == 0)
                    PaintRect(*context, context->ToTarget(RECT{x, y, x + 1, y + 1}), Rop3Table(DSTINVERT), 0);
    return TRUE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    const Region* shape = RegionFromHandle(region);
    return shape ? paintLogicalRegion(dc, *shape, Rop3Table(PATCOPY), BrushColor(brush)) : FALSE;
}

BOOL PaintRgn(HDC dc, HRGN region) {
    const DeviceContext* context = FindDC(dc);
    // The region is painted with the brush currently selected into the context.
    return context ? FillRgn(dc, region, context->State().brush) : FALSE;
}

BOOL InvertRgn(HDC dc, HRGN region) {
    const Region* shape = RegionFromHandle(region);
    return shape ? paintLogicalRegion(dc, *shape, Rop3Table(DSTINVERT), std::nullopt) : FALSE;
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height) {
    const Region* shape = RegionFromHandle(region);
    // Both thicknesses must be at least 1 pixel.
    if (!shape || width < 1 || height < 1)
        return FALSE;
    return paintLogicalRegion(dc, outlineOf(*shape, width, height), Rop3Table(PATCOPY), BrushColor(brush));
}

} // namespace fundara::platform

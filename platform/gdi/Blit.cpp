/*
 * The blit entry points: each finds its DeviceContext, maps logical coordinates to the target, and
 * leaves the pixel work to PaintRect, BlendBitmap or ForEachClippedRun. Calls whose raster
 * operation reads no source all go through patternBlit, which supplies a solid brush colour as the
 * pattern. SetPixel and GetPixel clip a one-pixel rectangle, so a point outside the clip answers
 * CLR_INVALID.
 */
#include "platform/gdi/BlitCore.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/ClippedDrawing.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Raster.h"

#include <algorithm>

namespace fundara::platform {

namespace {

// A negative extent counts back from the corner: x = 10, width = -4 gives left 6, right 10.
RECT normalized(int x, int y, int width, int height) {
    return RECT{std::min(x, x + width), std::min(y, y + height), std::max(x, x + width), std::max(y, y + height)};
}

// The upper four entries of the ternary truth table are those with the pattern bit set; when they
// equal the lower four, the result ignores the pattern.
bool usesPattern(BYTE table) { return ((table >> 4) & 0xF) != (table & 0xF); }

// Applies a raster operation without a source over a logical rectangle.
BOOL patternBlit(DeviceContext& context, const RECT& logical, DWORD rop, HBRUSH brush) {
    const BYTE table = Rop3Table(rop);
    const std::optional<COLORREF> color = BrushColor(brush);
    // A raster operation that needs the pattern, given a brush without one solid colour, draws
    // nothing, yet still answers TRUE.
    if (usesPattern(table) && !color)
        return TRUE;
    // A missing colour is passed as 0, which reaches only tables that ignore the pattern.
    PaintRect(context, context.ToTarget(logical), table, color ? PixelFromColor(*color) : 0);
    return TRUE;
}

} // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* context = FindDC(dc);
    if (!context || !rect)
        return FALSE;
    // The brush passed in is used, not the one selected into the DC, and the rectangle is not
    // normalized.
    return patternBlit(*context, *rect, PATCOPY, brush);
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    DeviceContext* context = FindDC(dc);
    if (!context || !rect)
        return FALSE;
    // DSTINVERT ignores the pattern, so the missing brush does not stop it.
    return patternBlit(*context, *rect, DSTINVERT, nullptr);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    DeviceContext* context = FindDC(dc);
    if (!context || RopUsesSource(Rop3Table(rop)))
        return FALSE;
    return patternBlit(*context, normalized(x, y, width, height), rop, context->State().brush);
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
    DeviceContext* to = FindDC(destination);
    if (!to)
        return FALSE;
    // With a raster operation that reads no source, BitBlt acts as PatBlt and never looks up the
    // source DC.
    if (!RopUsesSource(Rop3Table(rop)))
        return patternBlit(*to, normalized(x, y, width, height), rop, to->State().brush);
    DeviceContext* from = FindDC(source);
    if (!from)
        return FALSE;
    const std::optional<COLORREF> brush = BrushColor(to->State().brush);
    const RECT target = to->ToTarget(normalized(x, y, width, height));
    // The source origin goes through the source DC's own mapping, and the destination brush colour
    // serves as the pattern.
    BlendBitmap(*to, target, from->Target(), from->ToTarget(POINT{sourceX, sourceY}), rop,
                brush ? PixelFromColor(*brush) : 0);
    return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return CLR_INVALID;
    const POINT at = context->ToTarget(POINT{x, y});
    COLORREF result = CLR_INVALID;
    // The callback runs only when the pixel lies inside the clip, so an outside point leaves
    // CLR_INVALID.
    ForEachClippedRun(*context, RECT{at.x, at.y, at.x + 1, at.y + 1}, [&](Pixel* row, int, int, int) {
        *row = PixelFromColor(color);
        result = color;
    });
    return result;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return CLR_INVALID;
    const POINT at = context->ToTarget(POINT{x, y});
    COLORREF result = CLR_INVALID;
    ForEachClippedRun(*context, RECT{at.x, at.y, at.x + 1, at.y + 1},
                      [&](Pixel* row, int, int, int) { result = ColorFromPixel(*row); });
    return result;
}

} // namespace fundara::platform

/*
 * Implements stretching copies between device contexts. Both calls look up the two contexts and
 * treat any zero size as nothing to draw. Both then go through prepare, which cuts the normalised
 * source rectangle from the source's target bitmap, resamples it to the destination's size and
 * mirrors it where the sizes differ in sign. StretchBlt blends the result by the raster operation
 * with the brush colour, using a box filter in HALFTONE mode. TransparentBlt uses nearest sampling
 * and passes the transparent colour to CopyExceptColor.
 */
#include "platform/gdi/BlitCore.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Resample.h"

#include <algorithm>

namespace fundara::platform {

namespace {

struct StretchRequest {
    RECT target;     // destination, target pixels, normalised
    Bitmap scaled;   // the source part at the destination's size and orientation
};

// Cuts the source part, scales it to the destination's size and mirrors it where exactly one of
// the two widths (or heights) is negative.
StretchRequest prepare(DeviceContext& to, DeviceContext& from, RECT destination, RECT source, bool smooth) {
    // Mirroring is needed only when exactly one side is reversed: destination width -10 with
    // source width 10 flips, but both negative does not.
    const bool flipX = (destination.right < destination.left) != (source.right < source.left);
    const bool flipY = (destination.bottom < destination.top) != (source.bottom < source.top);
    auto normalise = [](RECT r) {
        return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                    std::max(r.top, r.bottom)};
    };
    destination = normalise(destination);
    const Bitmap part = CutBitmap(from.Target(), from.ToTarget(normalise(source)));
    // Taken from the normalised destination, so neither size is negative here.
    const int width = int(destination.right - destination.left), height = int(destination.bottom - destination.top);
    StretchRequest request{to.ToTarget(destination),
                           smooth ? ResampleBox(part, width, height) : ResampleNearest(part, width, height)};
    // Mirroring after scaling keeps the resampled pixels in the destination's orientation.
    FlipBitmap(request.scaled, flipX, flipY);
    return request;
}

bool emptyArea(int width, int height, int sourceWidth, int sourceHeight) {
    // Any zero size leaves nothing to draw; both callers then return TRUE without touching the
    // destination.
    return width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0;
}

} // namespace

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
    DeviceContext* to = FindDC(destination);
    DeviceContext* from = FindDC(source);
    if (!to || !from)
        return FALSE;
    if (emptyArea(width, height, sourceWidth, sourceHeight))
        return TRUE;
    const bool smooth = to->State().stretchMode == HALFTONE;
    const StretchRequest request = prepare(*to, *from, RECT{x, y, x + width, y + height},
                                           RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight},
                                           smooth);
    // Without a brush colour, 0 is passed as the pattern pixel.
    const std::optional<COLORREF> brush = BrushColor(to->State().brush);
    BlendBitmap(*to, request.target, request.scaled, POINT{0, 0}, rop, brush ? PixelFromColor(*brush) : 0);
    return TRUE;
}

BOOL TransparentBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparent) {
    DeviceContext* to = FindDC(destination);
    DeviceContext* from = FindDC(source);
    // Negative sizes fail here, so unlike StretchBlt this call never mirrors.
    if (!to || !from || width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0)
        return FALSE;
    if (emptyArea(width, height, sourceWidth, sourceHeight))
        return TRUE;
    const StretchRequest request = prepare(*to, *from, RECT{x, y, x + width, y + height},
                                           RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight},
                                           false);
    CopyExceptColor(*to, request.target, request.scaled, POINT{0, 0}, PixelFromColor(transparent));
    return TRUE;
}

} // namespace fundara::platform

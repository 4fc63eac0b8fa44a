/*
 * Draws DrawEdge's 3D borders by filling one-pixel strips with system colour brushes. DrawEdge
 * splits the edge into its outer and inner bits and passes each recognised border to drawBorder.
 * drawBorder shrinks a working rectangle on each side it draws, so the inner border lands just
 * inside the outer one. The middle fill and the BF_ADJUST write-back both use what is left after
 * that shrinking.
 */
#include "platform/gdi/Brush.h"
#include "platform/gdi/Frames.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"

namespace fundara::platform {

namespace {

// System colour indices: light for the top and left strips, dark for the bottom and right.
struct BorderColors {
    int light;
    int dark;
};

// Which colours each of the four border kinds uses on its light and dark sides.
BorderColors borderColors(UINT border, UINT flags) {
    if (flags & BF_MONO)
        return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    // With BF_FLAT, an outer border takes the shadow colour on both sides and an inner one the
    // face colour.
    const bool outer = border & BDR_OUTER;
    if (flags & BF_FLAT)
        return outer ? BorderColors{COLOR_BTNSHADOW, COLOR_BTNSHADOW} : BorderColors{COLOR_BTNFACE, COLOR_BTNFACE};
    // The default case serves BDR_SUNKENINNER, the one value of the four DrawEdge passes that is
    // not listed.
    switch (border) {
    case BDR_RAISEDOUTER:
        return {COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    case BDR_SUNKENOUTER:
        return {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
    case BDR_RAISEDINNER:
        return {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    default:
        return {COLOR_3DDKSHADOW, COLOR_3DLIGHT};
    }
}

void fillSide(HDC dc, const RECT& side, int color) {
    if (side.left < side.right && side.top < side.bottom)
        FillRect(dc, &side, GetSysColorBrush(color));
}

// One border, drawn on the sides the flags name; the rectangle shrinks on those sides.
void drawBorder(HDC dc, RECT& r, UINT border, UINT flags) {
    const BorderColors colors = borderColors(border, flags);
    // The top and left strips stop one pixel short, so the dark strips own the top-right and
    // bottom-left corner pixels.
    if (flags & BF_TOP)
        fillSide(dc, {r.left, r.top, r.right - 1, r.top + 1}, colors.light);
    if (flags & BF_LEFT)
        fillSide(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, colors.light);
    if (flags & BF_BOTTOM)
        fillSide(dc, {r.left, r.bottom - 1, r.right, r.bottom}, colors.dark);
    if (flags & BF_RIGHT)
        fillSide(dc, {r.right - 1, r.top, r.right, r.bottom}, colors.dark);
    // The rectangle shrinks only after all four strips are drawn, so every strip is measured from
    // the same rectangle.
    r.left += (flags & BF_LEFT) ? 1 : 0;
    r.top += (flags & BF_TOP) ? 1 : 0;
    r.right -= (flags & BF_RIGHT) ? 1 : 0;
    r.bottom -= (flags & BF_BOTTOM) ? 1 : 0;
}

} // namespace

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    if (!FindDC(dc) || !rect)
        return FALSE;
    RECT inside = *rect;
    // A part with both its raised and sunken bits set, such as edge & BDR_OUTER == 3, matches none
    // of the four values and is skipped.
    for (const UINT border : {edge & BDR_OUTER, edge & BDR_INNER})
        if (border == BDR_RAISEDOUTER || border == BDR_SUNKENOUTER || border == BDR_RAISEDINNER ||
            border == BDR_SUNKENINNER)
            drawBorder(dc, inside, border, flags);
    // fillSide skips the middle if the borders have left it empty.
    if (flags & BF_MIDDLE)
        fillSide(dc, inside, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
    if (flags & BF_ADJUST)
        *rect = inside;
    return TRUE;
}

} // namespace fundara::platform

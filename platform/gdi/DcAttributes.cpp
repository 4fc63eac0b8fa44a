/*
 * Reads and changes the drawing attributes kept in a device context's state, most of them through
 * two templates that take a pointer to the DcState field. Each setter answers the previous value.
 * When the handle is not a device context, every getter and setter answers a fixed failure value:
 * CLR_INVALID for colours, 0 for modes and 0xFFFFFFFF for text alignment.
 */
#include "platform/gdi/DcAttributes.h"

namespace fundara::platform {

namespace {

// Sets one state field and answers its previous value, or `failed` for a bad context.
template <typename Value, typename Field>
Value exchange(HDC dc, Field field, Value value, Value failed) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return failed;
    Value previous = Value(context->State().*field);
    context->State().*field = value;
    return previous;
}

template <typename Value, typename Field>
Value read(HDC dc, Field field, Value failed) {
    const DeviceContext* context = FindDC(dc);
    return context ? Value(context->State().*field) : failed;
}

} // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) { return exchange(dc, &DcState::textColor, color, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return read(dc, &DcState::textColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return exchange(dc, &DcState::backgroundColor, color, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return read(dc, &DcState::backgroundColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode) {
    // A mode outside the accepted set answers 0, the same as a bad handle, and leaves the state
    // untouched; the ROP2, stretch and fill mode setters below check their modes the same way.
    return mode == TRANSPARENT || mode == OPAQUE ? exchange(dc, &DcState::backgroundMode, mode, 0) : 0;
}
int GetBkMode(HDC dc) { return read(dc, &DcState::backgroundMode, 0); }

int SetROP2(HDC dc, int mode) { return mode >= R2_BLACK && mode <= R2_WHITE ? exchange(dc, &DcState::rop2, mode, 0) : 0; }
int GetROP2(HDC dc) { return read(dc, &DcState::rop2, 0); }

int SetStretchBltMode(HDC dc, int mode) {
    return mode >= BLACKONWHITE && mode <= HALFTONE ? exchange(dc, &DcState::stretchMode, mode, 0) : 0;
}
int GetStretchBltMode(HDC dc) { return read(dc, &DcState::stretchMode, 0); }

int SetPolyFillMode(HDC dc, int mode) {
    return mode == ALTERNATE || mode == WINDING ? exchange(dc, &DcState::polyFillMode, mode, 0) : 0;
}

UINT SetTextAlign(HDC dc, UINT align) { return exchange(dc, &DcState::textAlign, align, UINT(0xFFFFFFFF)); }
UINT GetTextAlign(HDC dc) { return read(dc, &DcState::textAlign, UINT(0xFFFFFFFF)); }

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
    // The old origin is read before the handle is checked, so with a bad handle this returns FALSE
    // and leaves *previous unwritten.
    const POINT old = read(dc, &DcState::viewportOrigin, POINT{});
    if (!FindDC(dc))
        return FALSE;
    exchange(dc, &DcState::viewportOrigin, POINT{x, y}, POINT{});
    if (previous)
        *previous = old;
    return TRUE;
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous) {
    const POINT old = read(dc, &DcState::viewportOrigin, POINT{});
    // Works from the current origin: with origin (10, 5), an offset of (3, -2) sets (13, 3) and
    // reports (10, 5) as previous. A bad handle reads {0, 0} here and then fails in
    // SetViewportOrgEx.
    return SetViewportOrgEx(dc, old.x + dx, old.y + dy, previous);
}

BOOL GetViewportOrgEx(HDC dc, POINT* origin) {
    if (!FindDC(dc) || !origin)
        return FALSE;
    *origin = read(dc, &DcState::viewportOrigin, POINT{});
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
    const DeviceContext* context = FindDC(dc);
    if (!context)
        return 0;
    // The size answers come from the target bitmap, so a memory context reports the size of its
    // selected bitmap. Depth is fixed at 32, and unknown indices answer 0.
    switch (index) {
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZRES:
        return context->Target().Width();
    case VERTRES:
        return context->Target().Height();
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kPixelsPerInch;
    default:
        return 0;
    }
}

} // namespace fundara::platform

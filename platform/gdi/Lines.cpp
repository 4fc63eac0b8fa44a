/*
 * MoveToEx, LineTo and Polyline on a device context, drawn with the selected pen through
 * PenStroke. The current position lives in the context state: MoveToEx and LineTo update it, while
 * Polyline neither reads nor moves it.
 */
#include "platform/gdi/PenDrawing.h"
#include "platform/gdi/Shapes.h"

namespace fundara::platform {

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return FALSE;
    if (previous)
        *previous = context->State().position;
    context->State().position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return FALSE;
    PenStroke(*context).Line(context->State().position, POINT{x, y});
    context->State().position = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    DeviceContext* context = FindDC(dc);
    if (!context || !points || count < 2)
        return FALSE;
    // One stroke serves every segment, so the dash pattern runs on across corners instead of
    // restarting.
    PenStroke stroke(*context);
    for (int i = 0; i + 1 < count; ++i)
        stroke.Line(points[i], points[i + 1]);
    return TRUE;
}

} // namespace fundara::platform

/*
 * Creates pens from a style, width and colour; only solid, dashed, dotted and null styles are
 * accepted, and an unknown style or null description gives no handle.
 */
#include "platform/gdi/Pen.h"

namespace fundara::platform {

HPEN CreatePen(int style, int width, COLORREF color) {
    const LOGPEN logPen{UINT(style), POINT{width, 0}, color};
    return CreatePenIndirect(&logPen);
}

HPEN CreatePenIndirect(const LOGPEN* logPen) {
    if (!logPen)
        return nullptr;
    const int style = int(logPen->lopnStyle);
    if (style != PS_SOLID && style != PS_DASH && style != PS_DOT && style != PS_NULL)
        return nullptr;
    return HandleCast<HPEN>(AddGdiObject(std::make_unique<PenObject>(*logPen)));
}

} // namespace fundara::platform

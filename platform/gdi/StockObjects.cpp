/*
 * Hands out stock GDI objects, each created on first request, flagged as stock and then cached.
 * The cache is indexed by stock id, so ids below zero or above DEFAULT_GUI_FONT give nullptr.
 */
#include "platform/gdi/StockObjects.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

#include <array>

namespace fundara::platform {

namespace {

HGDIOBJ markStock(HGDIOBJ handle) {
    FindGdiObject(handle)->MarkStock();
    return handle;
}

HGDIOBJ makeStockObject(int which) {
    switch (which) {
    case WHITE_BRUSH:
        return CreateSolidBrush(RGB(255, 255, 255));
    case LTGRAY_BRUSH:
        return CreateSolidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH:
        return CreateSolidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
        return CreateSolidBrush(RGB(64, 64, 64));
    case BLACK_BRUSH:
        return CreateSolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH: {
        const LOGBRUSH hollow{BS_NULL, 0, 0};
        return CreateBrushIndirect(&hollow);
    }
    case WHITE_PEN:
        return CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN:
        return CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN:
        return CreatePen(PS_NULL, 0, 0);
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        // Each of these ids has its own slot, so each gets a separate font object.
        return CreateUserInterfaceFont();
    default:
        return nullptr;
    }
}

} // namespace

HGDIOBJ GetStockObject(int which) {
    // Lives for the whole program. An id whose creation gives nullptr leaves its slot empty, so
    // creation is tried again on the next call.
    static std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> made{};
    if (which < 0 || which > DEFAULT_GUI_FONT)
        return nullptr;
    if (!made[size_t(which)]) {
        HGDIOBJ created = makeStockObject(which);
        made[size_t(which)] = created ? markStock(created) : nullptr;
    }
    return made[size_t(which)];
}

HBITMAP StockBitmap() {
    // Created and marked once, on the first call, as a function-local static.
    static HBITMAP bitmap = HandleCast<HBITMAP>(markStock(CreateBitmapFromPixels(Bitmap(1, 1))));
    return bitmap;
}

} // namespace fundara::platform

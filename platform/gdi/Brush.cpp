/*
 * Makes brush objects and registers them in the GDI object table, and tells the colour a brush
 * handle paints. Only the solid and hollow styles are accepted.
 */
#include "platform/gdi/Brush.h"

#include "platform/gdi/SysColors.h"

namespace fundara::platform {

HBRUSH CreateSolidBrush(COLORREF color) {
    const LOGBRUSH logBrush{BS_SOLID, color, 0};
    return CreateBrushIndirect(&logBrush);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush) {
    if (!logBrush || (logBrush->lbStyle != BS_SOLID && logBrush->lbStyle != BS_NULL))
        return nullptr;
    return HandleCast<HBRUSH>(AddGdiObject(std::make_unique<BrushObject>(*logBrush)));
}

std::optional<COLORREF> BrushColor(HBRUSH brush) {
    const auto value = reinterpret_cast<uintptr_t>(brush);
    // Small handle values are read as system colour indices plus one before any table lookup:
    // handle 6 reads GetSysColor(5).
    if (value >= 1 && value <= uintptr_t(kSysColorCount))
        return GetSysColor(int(value - 1));
    const BrushObject* object = FindGdi<BrushObject>(brush);
    if (!object || object->Hollow())
        return std::nullopt;
    return object->Color();
}

} // namespace fundara::platform

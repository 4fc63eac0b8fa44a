#pragma once

#include "platform/gdi/GdiObject.h"

#include <optional>

namespace fundara::platform {

constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

struct LOGBRUSH {
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    UINT_PTR lbHatch = 0;
};

class BrushObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Brush;
    explicit BrushObject(const LOGBRUSH& logBrush) : GdiObject(kKind), logBrush_(logBrush) {}

    const LOGBRUSH& Logical() const { return logBrush_; }
    bool Hollow() const { return logBrush_.lbStyle == BS_NULL; }
    COLORREF Color() const { return logBrush_.lbColor; }

private:
    LOGBRUSH logBrush_;
};

HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush);
// The colour a brush paints, none for a hollow or unknown brush. As classic callers do, a system
// colour index plus one passed as a brush names that colour's brush.
std::optional<COLORREF> BrushColor(HBRUSH brush);

} // namespace fundara::platform

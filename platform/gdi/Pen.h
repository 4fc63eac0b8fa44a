/*
 * Declares the pen styles this layer knows, the LOGPEN description and the PenObject that keeps
 * one. Drawing code reads style, width and colour through the accessors, while GetObject copies
 * out the stored LOGPEN as it was given.
 */
#pragma once

#include "platform/gdi/GdiObject.h"

namespace fundara::platform {

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;

struct LOGPEN {
    UINT lopnStyle = PS_SOLID;
    // Only x is read as the width; y is stored but not used.
    POINT lopnWidth{};
    COLORREF lopnColor = 0;
};

class PenObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Pen;
    explicit PenObject(const LOGPEN& logPen) : GdiObject(kKind), logPen_(logPen) {}

    const LOGPEN& Logical() const { return logPen_; }
    int Style() const { return int(logPen_.lopnStyle); }
    // A width of 0 draws one pixel wide, as a width of 1 does.
    int Width() const { return logPen_.lopnWidth.x > 1 ? int(logPen_.lopnWidth.x) : 1; }
    COLORREF Color() const { return logPen_.lopnColor; }

private:
    LOGPEN logPen_;
};

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* logPen);

} // namespace fundara::platform

#pragma once

#include "platform/gdi/DeviceContext.h"

namespace fundara::platform {

// The selected pen as it lands on pixels: its colour and width, its dash pattern, and the
// context's mix mode. A null pen draws nothing.
class PenStroke {
public:
    explicit PenStroke(DeviceContext& context);

    bool Visible() const { return visible_; }
    int Width() const { return width_; }
    COLORREF Color() const { return ColorFromPixel(color_); }
    // Draws from `from` towards `to` in logical coordinates, leaving out the pixel at `to`.
    void Line(POINT from, POINT to);
    // Draws a closed outline through the points.
    void Outline(const POINT* points, int count);

private:
    void Plot(POINT target, bool dashOn);
    bool DashOn();

    DeviceContext& context_;
    bool visible_;
    int width_;
    int style_;
    BYTE table_;
    Pixel color_;
    int dashStep_ = 0;
};

} // namespace fundara::platform

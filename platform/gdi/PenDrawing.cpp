#include "platform/gdi/PenDrawing.h"

#include "platform/gdi/BlitCore.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/RasterOp.h"

#include <cstdlib>

namespace fundara::platform {

namespace {

// Cosmetic dash patterns, one entry per pixel along the line: on or off.
constexpr bool kDot[] = {true, false};
constexpr bool kDash[] = {true, true, true, true, true, true, false, false};

} // namespace

PenStroke::PenStroke(DeviceContext& context) : context_(context) {
    const PenObject* pen = FindGdi<PenObject>(context.State().pen);
    visible_ = pen && pen->Style() != PS_NULL;
    width_ = pen ? pen->Width() : 1;
    style_ = pen ? pen->Style() : PS_NULL;
    table_ = Rop3FromRop2(context.State().rop2);
    color_ = pen ? PixelFromColor(pen->Color()) : 0;
}

bool PenStroke::DashOn() {
    const int step = dashStep_++;
    if (style_ == PS_DOT)
        return kDot[step % 2];
    if (style_ == PS_DASH)
        return kDash[step % 8];
    return true;
}

// Gaps of a dashed line show the background colour when the background mode is opaque.
void PenStroke::Plot(POINT target, bool dashOn) {
    if (!dashOn && context_.State().backgroundMode != OPAQUE)
        return;
    const Pixel color = dashOn ? color_ : PixelFromColor(context_.State().backgroundColor);
    const LONG before = (width_ - 1) / 2, after = width_ - before;
    PaintRect(context_, RECT{target.x - before, target.y - before, target.x + after, target.y + after}, table_,
              color);
}

// Bresenham's walk; the end point belongs to the next segment, so joined segments never
// draw a pixel twice (which matters for inverting mix modes).
void PenStroke::Line(POINT from, POINT to) {
    if (!visible_)
        return;
    POINT at = context_.ToTarget(from);
    const POINT end = context_.ToTarget(to);
    const LONG dx = std::abs(end.x - at.x), dy = -std::abs(end.y - at.y);
    const LONG sx = at.x < end.x ? 1 : -1, sy = at.y < end.y ? 1 : -1;
    LONG error = dx + dy;
    while (at.x != end.x || at.y != end.y) {
        Plot(at, DashOn());
        const LONG twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            at.y += sy;
        }
    }
}

void PenStroke::Outline(const POINT* points, int count) {
    for (int i = 0; i < count; ++i)
        Line(points[i], points[(i + 1) % count]);
}

} // namespace fundara::platform

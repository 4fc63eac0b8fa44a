/*
 * Draws rectangles, polygons and ellipses as horizontal runs of target pixels that RunFill paints
 * row by row with the brush colour, then outlines them with PenStroke. Polygons are scanned at
 * pixel centres: each row's sorted edge crossings are filled between neighbours by the alternate
 * or winding rule. Ellipses compare each row with the ellipse through the box's edge pixel centres
 * and an inner one shrunk by the pen width: the brush paints inside, the pen colour paints the
 * ring.
 */
#include "platform/gdi/Shapes.h"

#include "platform/gdi/BlitCore.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/PenDrawing.h"
#include "platform/gdi/RasterOp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fundara::platform {

namespace {

// Fills runs of target pixels with one colour, if any, through the context's mix mode.
class RunFill {
public:
    // The mix mode is read once here; without a colour every run is skipped.
    RunFill(DeviceContext& context, std::optional<COLORREF> color) : context_(context) {
        visible_ = color.has_value();
        color_ = color ? PixelFromColor(*color) : 0;
        table_ = Rop3FromRop2(context.State().rop2);
    }
    void Run(LONG y, LONG left, LONG right) {
        if (visible_ && left < right)
            PaintRect(context_, RECT{left, y, right, y + 1}, table_, color_);
    }

private:
    DeviceContext& context_;
    bool visible_;
    Pixel color_;
    BYTE table_;
};

// The x where an edge crosses the horizontal line through pixel centres at row y, with the
// edge's direction; edges that do not cross it give nothing.
struct Crossing {
    double x;
    int direction;
};

std::vector<Crossing> crossings(const std::vector<POINT>& points, double y) {
    std::vector<Crossing> result;
    for (size_t i = 0; i < points.size(); ++i) {
        const POINT a = points[i], b = points[(i + 1) % points.size()];
        // Keeps edges with one end on or above the line and the other below it; horizontal edges
        // never pass, and sampling at y + 0.5 keeps integer vertices off the line.
        if ((a.y <= y) == (b.y <= y))
            continue;
        const double x = a.x + (y - a.y) * double(b.x - a.x) / double(b.y - a.y);
        result.push_back({x, b.y > a.y ? 1 : -1});
    }
    std::sort(result.begin(), result.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    return result;
}

// The first pixel whose centre is at or right of x: 2.5 gives 2, 2.6 gives 3.
LONG firstCentreFrom(double x) { return LONG(std::ceil(x - 0.5)); }

void fillPolygonRow(RunFill& fill, const std::vector<Crossing>& row, LONG y, bool winding) {
    int inside = 0;
    for (size_t i = 0; i + 1 < row.size(); ++i) {
        // The state after crossing i holds up to crossing i + 1. Crossings at 1.2 (+1), 4.0 (+1),
        // 6.0 (-1), 8.7 (-1) fill [1, 4), [4, 6), [6, 9) under winding but only [1, 4) and [6, 9)
        // under alternate.
        inside = winding ? inside + row[i].direction : inside ^ 1;
        if (inside != 0)
            fill.Run(y, firstCentreFrom(row[i].x), firstCentreFrom(row[i + 1].x));
    }
}

// Half the width of an ellipse's row of pixel centres, or a negative value outside it.
double ellipseHalfWidth(double radiusX, double radiusY, double offsetY) {
    if (radiusY <= 0)
        return offsetY == 0 ? radiusX : -1;
    const double t = 1 - (offsetY * offsetY) / (radiusY * radiusY);
    // The tiny addition keeps centres lying exactly on the edge from being lost to rounding.
    return t < 0 ? -1 : radiusX * std::sqrt(t) + 1e-9;
}

struct Span {
    LONG left;
    LONG right;
};

Span ellipseRow(double centreX, double radiusX, double radiusY, double offsetY) {
    const double half = ellipseHalfWidth(radiusX, radiusY, offsetY);
    if (half < 0)
        return {0, 0};
    // Centres within half of centreX as a half-open span: centre 2 and half 2 give [0, 5).
    return {LONG(std::ceil(centreX - half)), LONG(std::floor(centreX + half)) + 1};
}

} // namespace

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return FALSE;
    PenStroke stroke(*context);
    RunFill fill(*context, BrushColor(context->State().brush));
    // Mapping right - 1 and bottom - 1 makes box.right and box.bottom the outline's last column
    // and row, which the fill stops before.
    const RECT box = context->ToTarget(RECT{left, top, right - 1, bottom - 1});
    const LONG inset = stroke.Visible() ? 1 : 0;
    for (LONG y = box.top + inset; y < box.bottom; ++y)
        fill.Run(y, box.left + inset, box.right);
    const POINT corners[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    stroke.Outline(corners, 4);
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    DeviceContext* context = FindDC(dc);
    if (!context || !points || count < 2)
        return FALSE;
    std::vector<POINT> target;
    for (int i = 0; i < count; ++i)
        target.push_back(context->ToTarget(points[i]));
    const auto [low, high] = std::minmax_element(target.begin(), target.end(),
                                                 [](const POINT& a, const POINT& b) { return a.y < b.y; });
    RunFill fill(*context, BrushColor(context->State().brush));
    const bool winding = context->State().polyFillMode == WINDING;
    for (LONG y = low->y; y < high->y; ++y)
        fillPolygonRow(fill, crossings(target, y + 0.5), y, winding);
    // The fill used the mapped points; the outline gets the caller's logical ones.
    PenStroke(*context).Outline(points, count);
    return TRUE;
}

// The outline is the ring between the ellipse through the box's outer pixel centres and the one
// a pen width inside it; the brush fills the inner one.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return FALSE;
    const RECT box = context->ToTarget(RECT{left, top, right, bottom});
    PenStroke stroke(*context);
    RunFill fill(*context, BrushColor(context->State().brush));
    // A box from 0 to 5 has outer centres 0 and 4, so centre 2 and radius 2.
    const double centreX = (box.left + box.right - 1) / 2.0, centreY = (box.top + box.bottom - 1) / 2.0;
    const double radiusX = (box.right - box.left - 1) / 2.0, radiusY = (box.bottom - box.top - 1) / 2.0;
    const double pen = stroke.Visible() ? stroke.Width() : 0;
    for (LONG y = box.top; y < box.bottom; ++y) {
        const Span outer = ellipseRow(centreX, radiusX, radiusY, y - centreY);
        const Span inner = ellipseRow(centreX, radiusX - pen, radiusY - pen, y - centreY);
        // An empty inner row lets the ring cover the whole outer row; otherwise the ring is split
        // around the fill.
        const bool hollow = inner.left >= inner.right;
        fill.Run(y, inner.left, inner.right);
        if (!stroke.Visible())
            continue;
        RunFill ring(*context, stroke.Color());
        ring.Run(y, outer.left, hollow ? outer.right : inner.left);
        if (!hollow)
            ring.Run(y, inner.right, outer.right);
    }
    return TRUE;
}

} // namespace fundara::platform

/*
 * Edits a device context's clip region, which is kept in device coordinates and passed to
 * DeviceContext::SetClip so that the context recomputes where drawing may land. The rectangle
 * edits combine the current clip with a rectangle, where an unset clip counts as the whole device
 * area, and answer the kind of region that results.
 */
#include "platform/gdi/DcClipping.h"

namespace fundara::platform {

namespace {

Region deviceRect(const DeviceContext& context, int left, int top, int right, int bottom) {
    const POINT shift = context.State().viewportOrigin;
    // Logical to device coordinates: with a viewport origin of (10, 0), {0, 0, 5, 5} becomes {10,
    // 0, 15, 5}.
    return Region(RECT{left + shift.x, top + shift.y, right + shift.x, bottom + shift.y});
}

Region currentClip(const DeviceContext& context) {
    return context.State().clip ? *context.State().clip : context.DeviceArea();
}

int combineClip(HDC dc, int left, int top, int right, int bottom, Region::Operation operation) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return RGN_ERROR;
    const Region rect = deviceRect(*context, left, top, right, bottom);
    Region clip = Region::Combine(currentClip(*context), rect, operation);
    const int complexity = RegionKind(clip);
    context->SetClip(std::move(clip));
    return complexity;
}

} // namespace

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    return combineClip(dc, left, top, right, bottom, Region::Operation::And);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    return combineClip(dc, left, top, right, bottom, Region::Operation::Diff);
}

int SelectClipRgn(HDC dc, HRGN region) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return RGN_ERROR;
    if (!region) {
        context->SetClip(std::nullopt);
        return SIMPLEREGION;
    }
    const Region* shape = RegionFromHandle(region);
    if (!shape)
        return RGN_ERROR;
    context->SetClip(*shape);
    return RegionKind(*shape);
}

int OffsetClipRgn(HDC dc, int dx, int dy) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return RGN_ERROR;
    // An unclipped context is first clipped to its device area and then shifted. Any part shifted
    // past the visible area draws nothing, because the context intersects the clip with that area.
    Region clip = currentClip(*context);
    clip.Offset(dx, dy);
    const int complexity = RegionKind(clip);
    context->SetClip(std::move(clip));
    return complexity;
}

int GetClipBox(HDC dc, RECT* box) {
    const DeviceContext* context = FindDC(dc);
    if (!context || !box)
        return RGN_ERROR;
    Region landing;
    for (const RECT& rect : context->ClipRects())
        landing = landing.Union(Region(rect));
    // The clip rectangles are in target pixels. Subtracting the target point of logical (0, 0),
    // which adds the viewport and surface origins, brings the box back to logical coordinates:
    // with a total shift of (110, 50), the clip rect {110, 50, 210, 150} reports {0, 0, 100, 100}.
    const POINT shift = context->ToTarget(POINT{0, 0});
    landing.Offset(-shift.x, -shift.y);
    *box = landing.IsEmpty() ? RECT{} : landing.Bounds();
    return RegionKind(landing);
}

} // namespace fundara::platform

/*
 * Implements the classic region-handle calls over Region values held in RegionObject entries of
 * the GDI object table. Each call that takes a handle first resolves it with GetRegionData,
 * returning FALSE or RGN_ERROR when that gives nullptr. It then reads or replaces the Region in
 * place, and calls that change or read a region report its shape class through RegionComplexity.
 * Rectangle coordinates are handed to Region as given.
 */
#include "platform/gdi/RegionObject.h"

namespace fundara::platform {

namespace {

// RGN_OR and every unknown mode map to Or; CombineRgn rejects out-of-range modes and handles
// RGN_COPY before this is reached.
Region::Operation operationOf(int mode) {
    switch (mode) {
    case RGN_AND:
        return Region::Operation::And;
    case RGN_XOR:
        return Region::Operation::Xor;
    case RGN_DIFF:
        return Region::Operation::Diff;
    default:
        return Region::Operation::Or;
    }
}

} // namespace

// A single band with a single span is SIMPLEREGION; two rectangles side by side share one band but
// hold two spans, so they are COMPLEXREGION.
int RegionComplexity(const Region& region) {
    if (region.IsEmpty())
        return NULLREGION;
    const auto& bands = region.Bands();
    return bands.size() == 1 && bands.front().spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The region is moved into the new object, which the table owns from then on.
HRGN CreateRegionHandle(Region region) {
    return HandleCast<HRGN>(AddGdiObject(std::make_unique<RegionObject>(std::move(region))));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return CreateRegionHandle(Region(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRegionHandle(Region(*rect)) : nullptr;
}

Region* GetRegionData(HRGN region) {
    RegionObject* object = FindGdi<RegionObject>(region);
    return object ? &object->Shape() : nullptr;
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    Region* shape = GetRegionData(region);
    if (!shape)
        return FALSE;
    *shape = Region(RECT{left, top, right, bottom});
    return TRUE;
}

int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode) {
    Region* target = GetRegionData(destination);
    const Region* a = GetRegionData(first);
    const Region* b = mode == RGN_COPY ? a : GetRegionData(second);
    // RGN_COPY reuses the first region as the second operand, so the second handle is not checked.
    // The new region is computed before assignment, so destination may alias either source.
    if (!target || !a || !b || mode < RGN_AND || mode > RGN_COPY)
        return RGN_ERROR;
    *target = mode == RGN_COPY ? *a : Region::Combine(*a, *b, operationOf(mode));
    return RegionComplexity(*target);
}

int OffsetRgn(HRGN region, int dx, int dy) {
    Region* shape = GetRegionData(region);
    if (!shape)
        return RGN_ERROR;
    shape->Offset(dx, dy);
    return RegionComplexity(*shape);
}

int GetRgnBox(HRGN region, RECT* box) {
    const Region* shape = GetRegionData(region);
    if (!shape || !box)
        return RGN_ERROR;
    *box = shape->IsEmpty() ? RECT{} : shape->Bounds();
    return RegionComplexity(*shape);
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const Region* shape = GetRegionData(region);
    return shape && shape->Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    const Region* shape = GetRegionData(region);
    return shape && rect && shape->Intersects(*rect) ? TRUE : FALSE;
}

// Two stale handles compare unequal; only two live regions with identical bands give TRUE.
BOOL EqualRgn(HRGN first, HRGN second) {
    const Region* a = GetRegionData(first);
    const Region* b = GetRegionData(second);
    return a && b && *a == *b ? TRUE : FALSE;
}

} // namespace fundara::platform

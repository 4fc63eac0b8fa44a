/*
 * Exposes Region values through the classic region-handle calls. Each handle is a RegionObject in
 * the GDI object table. Every call that takes a handle first maps it back to the Region inside,
 * and fails with FALSE or RGN_ERROR when that lookup gives nullptr. Rectangle corners are put in
 * order before a region is built. Calls that change or read a region report its kind through
 * RegionKind.
 */
#include "platform/gdi/RegionApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

// Swaps corners so the rectangle is never inverted: (10, 5, 2, 8) becomes (2, 5, 10, 8).
RECT ordered(int left, int top, int right, int bottom) {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// RGN_OR and any unknown value both fall to Or, so callers check the mode's range first and handle
// RGN_COPY themselves.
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

// One band holding one span is a plain rectangle (SIMPLEREGION); an L shape needs two bands and so
// is COMPLEXREGION.
int RegionKind(const Region& region) {
    if (region.IsEmpty())
        return NULLREGION;
    const auto& bands = region.Bands();
    return bands.size() == 1 && bands.front().spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Moves the region into a new RegionObject and returns the handle the object table gives it.
HRGN CreateRgnFromRegion(Region region) {
    return HandleCast<HRGN>(AddGdiObject(std::make_unique<RegionObject>(std::move(region))));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return CreateRgnFromRegion(Region(ordered(left, top, right, bottom)));
}

// A null pointer yields a null handle rather than an empty region.
HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

Region* RegionFromHandle(HRGN region) {
    RegionObject* object = FindGdi<RegionObject>(region);
    return object ? &object->Shape() : nullptr;
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    Region* shape = RegionFromHandle(region);
    if (!shape)
        return FALSE;
    *shape = Region(ordered(left, top, right, bottom));
    return TRUE;
}

// For RGN_COPY the second handle is never looked up, so it may be anything. The result is built as
// a new Region before it is assigned, so destination may also be first or second.
int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode) {
    Region* target = RegionFromHandle(destination);
    const Region* a = RegionFromHandle(first);
    const Region* b = mode == RGN_COPY ? a : RegionFromHandle(second);
    // A mode outside RGN_AND..RGN_COPY fails here, before operationOf could turn it into Or.
    if (!target || !a || !b || mode < RGN_AND || mode > RGN_COPY)
        return RGN_ERROR;
    *target = mode == RGN_COPY ? *a : Region::Combine(*a, *b, operationOf(mode));
    return RegionKind(*target);
}

int OffsetRgn(HRGN region, int dx, int dy) {
    Region* shape = RegionFromHandle(region);
    if (!shape)
        return RGN_ERROR;
    shape->Offset(dx, dy);
    return RegionKind(*shape);
}

int GetRgnBox(HRGN region, RECT* box) {
    const Region* shape = RegionFromHandle(region);
    if (!shape || !box)
        return RGN_ERROR;
    *box = shape->IsEmpty() ? RECT{} : shape->Bounds();
    return RegionKind(*shape);
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const Region* shape = RegionFromHandle(region);
    return shape && shape->Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    const Region* shape = RegionFromHandle(region);
    return shape && rect && shape->Intersects(*rect) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN first, HRGN second) {
    const Region* a = RegionFromHandle(first);
    const Region* b = RegionFromHandle(second);
    // A stale or non-region handle on either side gives FALSE, even when both sides are stale.
    return a && b && *a == *b ? TRUE : FALSE;
}

} // namespace fundara::platform

#include "platform/gdi/RegionApi.h"

#include "platform/HandleTable.h"

#include <algorithm>
#include <memory>

namespace fundara::platform {

namespace {

HandleTable<Region>& regions() {
    static HandleTable<Region> table;
    return table;
}

RECT ordered(int left, int top, int right, int bottom) {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

Region combine(const Region& a, const Region& b, int mode) {
    switch (mode) {
    case RGN_AND:
        return a.Intersect(b);
    case RGN_OR:
        return a.Union(b);
    case RGN_XOR:
        return Region::Combine(a, b, Region::Operation::Xor);
    case RGN_DIFF:
        return a.Subtract(b);
    default:
        return a;
    }
}

} // namespace

int RegionKind(const Region& region) {
    if (region.IsEmpty())
        return NULLREGION;
    return region.Bands().size() == 1 && region.Bands().front().spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN CreateRgnFromRegion(Region region) {
    return reinterpret_cast<HRGN>(regions().Add(std::make_unique<Region>(std::move(region))));
}

Region* RegionFromHandle(HRGN region) { return regions().Find(reinterpret_cast<uintptr_t>(region)); }

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return CreateRgnFromRegion(Region(ordered(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

BOOL SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
    Region* region = RegionFromHandle(handle);
    if (!region)
        return FALSE;
    *region = Region(ordered(left, top, right, bottom));
    return TRUE;
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
    Region* target = RegionFromHandle(destination);
    const Region* a = RegionFromHandle(source1);
    const Region* b = mode == RGN_COPY ? a : RegionFromHandle(source2);
    if (!target || !a || !b || mode < RGN_AND || mode > RGN_COPY)
        return ERROR;
    *target = mode == RGN_COPY ? *a : combine(*a, *b, mode);
    return RegionKind(*target);
}

int OffsetRgn(HRGN handle, int dx, int dy) {
    Region* region = RegionFromHandle(handle);
    if (!region)
        return ERROR;
    region->Offset(dx, dy);
    return RegionKind(*region);
}

BOOL PtInRegion(HRGN handle, int x, int y) {
    const Region* region = RegionFromHandle(handle);
    return region && region->Contains(x, y);
}

BOOL RectInRegion(HRGN handle, const RECT* rect) {
    const Region* region = RegionFromHandle(handle);
    return region && rect && region->Intersects(*rect);
}

int GetRgnBox(HRGN handle, RECT* box) {
    const Region* region = RegionFromHandle(handle);
    if (!region || !box)
        return ERROR;
    *box = region->Bounds();
    return RegionKind(*region);
}

BOOL EqualRgn(HRGN a, HRGN b) {
    const Region* first = RegionFromHandle(a);
    const Region* second = RegionFromHandle(b);
    return first && second && *first == *second;
}

BOOL DeleteObject(HRGN region) { return regions().Remove(reinterpret_cast<uintptr_t>(region)) ? TRUE : FALSE; }

} // namespace fundara::platform

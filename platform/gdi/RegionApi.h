#pragma once

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Region.h"

namespace fundara::platform {

constexpr int ERROR = 0;
constexpr int RGN_ERROR = ERROR;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

class RegionObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Region;
    explicit RegionObject(Region region) : GdiObject(kKind), region_(std::move(region)) {}

    Region& Shape() { return region_; }

private:
    Region region_;
};

// The kind of a region as the classic calls report it.
int RegionKind(const Region& region);

// Region handles are GDI objects: DeleteObject frees them and SelectClipRgn and FillRgn take them.
// Inverted rectangles are put in order.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// For the rest of the layer: a handle for a region built in code (for example row by row with a
// RegionBuilder), and the region behind a handle (nullptr when stale or not a region).
HRGN CreateRgnFromRegion(Region region);
Region* RegionFromHandle(HRGN region);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL EqualRgn(HRGN first, HRGN second);

} // namespace fundara::platform

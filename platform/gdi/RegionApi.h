#pragma once

// Region handles over the banded Region. A handle names one Region in a generation-checked table;
// DeleteObject(HRGN) frees it. Results use the classic region kinds.

#include "platform/ApiTypes.h"
#include "platform/gdi/Region.h"

namespace fundara::platform {

constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_ERROR = ERROR;

constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
int GetRgnBox(HRGN region, RECT* box);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL DeleteObject(HRGN region);

// For the rest of the layer: a handle for a region built in code (for example row by row with a
// RegionBuilder), and the region behind a handle (nullptr when stale).
HRGN CreateRgnFromRegion(Region region);
Region* RegionFromHandle(HRGN region);
int RegionKind(const Region& region);

} // namespace fundara::platform

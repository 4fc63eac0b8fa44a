#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RegionApi.h"

namespace fundara::platform {

// Rectangles are logical; the region of SelectClipRgn is in device coordinates (the viewport
// origin does not move it), and a null region lifts the clipping.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int SelectClipRgn(HDC dc, HRGN region);
int OffsetClipRgn(HDC dc, int dx, int dy);
// The bounds of where drawing lands, in logical coordinates.
int GetClipBox(HDC dc, RECT* box);

} // namespace fundara::platform

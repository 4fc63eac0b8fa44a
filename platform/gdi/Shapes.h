#pragma once

#include "platform/gdi/DeviceContext.h"

namespace fundara::platform {

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// Draws with the selected pen up to, but not including, (x, y), which becomes the current position.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
// Shapes are filled with the selected brush and outlined with the selected pen. A rectangle's
// outline covers its left and top edges and the pixels just inside its right and bottom edges.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Pixels whose centres lie inside the outline are filled, by the context's fill mode.
BOOL Polygon(HDC dc, const POINT* points, int count);

} // namespace fundara::platform

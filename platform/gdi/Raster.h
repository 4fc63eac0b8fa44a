#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RasterOp.h"

namespace fundara::platform {

int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);
// COLORONCOLOR (and the two older modes) pick the nearest source pixel; HALFTONE averages the
// source area under each destination pixel, weighted by how much of it is covered. A negative
// width or height mirrors.
BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
// Copies all but the pixels of one colour; a size change picks the nearest pixels, so the
// left-out colour stays exact.
BOOL TransparentBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparent);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);

} // namespace fundara::platform

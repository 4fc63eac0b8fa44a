#pragma once

#include "platform/gdi/DeviceContext.h"

namespace fundara::platform {

// Combines `source` into the context's target: the pixel at `sourceOrigin` lands on the top-left
// of `target` (target pixels), through the raster operation `rop` with the pattern colour
// `pattern`. What falls outside the source or the clipping is left alone.
void BlendBitmap(DeviceContext& context, const RECT& target, const Bitmap& source, POINT sourceOrigin, DWORD rop,
                 Pixel pattern = 0);

// Applies a raster operation that reads no source over a rectangle of target pixels.
void PaintRect(DeviceContext& context, const RECT& target, BYTE table, Pixel pattern);

// Copies `source` like SRCCOPY, except for the pixels equal to `skip`.
void CopyExceptColor(DeviceContext& context, const RECT& target, const Bitmap& source, POINT sourceOrigin,
                     Pixel skip);

// A copy of part of a bitmap; pixels outside the bitmap come out black.
Bitmap CutBitmap(const Bitmap& source, const RECT& part);

} // namespace fundara::platform

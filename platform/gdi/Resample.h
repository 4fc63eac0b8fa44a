#pragma once

#include "platform/gdi/Bitmap.h"

namespace fundara::platform {

// Scales a whole bitmap to a new size by picking, for each new pixel, the source pixel under its
// centre.
Bitmap ResampleNearest(const Bitmap& source, int width, int height);
// Scales a whole bitmap by a box filter: each new pixel is the average of the source area it
// covers, every source pixel weighted by the part of it inside that area. The weights are exact
// fractions and each channel is rounded once, half up.
Bitmap ResampleBox(const Bitmap& source, int width, int height);
// Mirrors in place.
void FlipBitmap(Bitmap& bitmap, bool horizontally, bool vertically);

} // namespace fundara::platform

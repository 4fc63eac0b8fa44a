#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BmpHeader.h"

#include <cstdint>
#include <span>

namespace fundara::platform {

// Paints run-length encoded pixel data (4 or 8 bits per pixel, bottom-up) into `out`, which has
// the header's size. Pixels the data leaves out stay as they are.
void DecodeBmpRle(std::span<const uint8_t> data, const BmpHeader& header, Bitmap& out);

} // namespace fundara::platform

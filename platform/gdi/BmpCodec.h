#pragma once

#include "platform/Exception.h"
#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace fundara::platform {

// A bitmap file that cannot be read; the message says what is wrong with it.
class BmpError : public Exception {
public:
    using Exception::Exception;
};

// Reads a complete Windows bitmap file (file header included). Pictures of 32 bits per pixel come
// back as 32-bit bitmaps, all others as 24-bit ones; the unused byte of every pixel is 0.
Bitmap DecodeBmp(std::span<const uint8_t> file);

// Writes a bottom-up 24-bit bitmap file.
std::vector<uint8_t> EncodeBmp24(const Bitmap& bitmap);

} // namespace fundara::platform

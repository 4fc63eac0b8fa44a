#pragma once

#include "platform/gdi/Bitmap.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace fundara::platform {

enum class BmpCompression : uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// What a bitmap file's headers say, checked for consistency with the file's size.
struct BmpHeader {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    BmpCompression compression = BmpCompression::Rgb;
    std::array<uint32_t, 3> masks{}; // red, green, blue (16 and 32 bits per pixel)
    std::vector<Pixel> palette;      // 1, 4 and 8 bits per pixel
    std::size_t dataOffset = 0;
};

// Throws BmpError with a message naming the first inconsistency found.
BmpHeader ParseBmpHeader(std::span<const uint8_t> file);

} // namespace fundara::platform

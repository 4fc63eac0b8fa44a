#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace fundara::platform {

Bitmap::Bitmap(int width, int height, PixelFormat format, Pixel fill) : format_(format) {
    SetSize(width, height, fill);
}

void Bitmap::SetSize(int width, int height, Pixel fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(size_t(width_) * std::size_t(height_), fill);
}

void Bitmap::Fill(Pixel p) {
    std::fill(pixels_.begin(), pixels_.end(), p);
}

bool Bitmap::operator==(const Bitmap& other) const {
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

std::size_t Bitmap::Index(int x, int y) const {
    // A pixel outside the bitmap is a fault of the caller, never of the data.
    if (!Contains(x, y))
        std::abort();
    return std::size_t(y) * std::size_t(width_) + std::size_t(x);
}

} // namespace fundara::platform

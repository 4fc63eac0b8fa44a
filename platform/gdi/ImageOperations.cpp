/*
 * Pixel-level helpers on Bitmap: cutting out a rectangle, picking one frame from a horizontal
 * strip, turning by quarter or half turns, and replacing one colour. New bitmaps are built through
 * Shaped, so each keeps the source's pixel format and transparency settings. RotateBitmap and
 * ReplaceColor change the given bitmap; CopyRect and ExtractFrame produce new pixels.
 */
#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace fundara::platform {

namespace {

// A bitmap of the given size that carries the source's format and transparency.
Bitmap Shaped(const Bitmap& source, int width, int height) {
    Bitmap result(width, height, source.Format());
    result.SetTransparent(source.Transparent());
    result.SetTransparentColor(source.TransparentColor());
    return result;
}

} // namespace

Bitmap CopyRect(const Bitmap& source, int x, int y, int width, int height) {
    // A rectangle outside the source is a fault of the caller, never of the data.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > source.Width() ||
        y + height > source.Height())
        std::abort();
    Bitmap result = Shaped(source, width, height);
    for (int row = 0; row < height; ++row) {
        const Pixel* from = source.Row(y + row) + x;
        std::copy(from, from + width, result.Row(row));
    }
    return result;
}

// Frames are numbered from 1 and laid side by side: with a 100-pixel strip and a count of 4, each
// frame is 25 wide and index 2 starts at x 25. With a width of 102, the 2 leftover columns belong
// to no frame; a null source leaves target untouched.
void ExtractFrame(const Bitmap* source, Bitmap& target, int count, int index) {
    if (source == nullptr)
        return;
    if (count <= 0 || index < 1 || index > count)
        std::abort();
    const int width = source->Width() / count;
    target = CopyRect(*source, width * (index - 1), 0, width, source->Height());
}

void RotateBitmap(Bitmap& bitmap, Turn turn) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    // A quarter turn swaps width and height; a half turn keeps them.
    const bool quarter = turn != Turn::Half;
    Bitmap result = Shaped(bitmap, quarter ? height : width, quarter ? width : height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = bitmap.At(x, y);
            switch (turn) {
            case Turn::QuarterCounterClockwise:
                result.Set(y, width - 1 - x, p);
                break;
            case Turn::Half:
                result.Set(width - 1 - x, height - 1 - y, p);
                break;
            case Turn::QuarterClockwise:
                // For a clockwise turn of a 3×2 bitmap, the pixel at (0, 0) lands at (1, 0) of the
                // 2×3 result.
                result.Set(height - 1 - y, x, p);
                break;
            }
        }
    }
    bitmap = std::move(result);
}

void ReplaceColor(Bitmap& bitmap, COLORREF from, COLORREF to) {
    // A value beyond 0x00FFFFFF (-1 for a missing skin colour, clNone) is no pixel's colour.
    const Pixel oldPixel = from > 0x00FFFFFFu ? 0xFFFFFFFFu : PixelFromColor(from);
    const Pixel newPixel = PixelFromColor(to);
    // The format is set first, and each pixel's spare byte is cleared below, so all pixels
    // afterwards hold plain 24-bit colour.
    bitmap.SetFormat(PixelFormat::Bits24);
    Pixel* p = bitmap.Data();
    Pixel* end = p + std::size_t(bitmap.Width()) * std::size_t(bitmap.Height());
    for (; p != end; ++p) {
        const Pixel rgb = *p & 0x00FFFFFFu;
        *p = rgb == oldPixel ? newPixel : rgb;
    }
}

} // namespace fundara::platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fundara::platform {

// A colour as the API passes it around: 0x00BBGGRR.
using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr uint8_t GetRValue(COLORREF c) {
    return uint8_t(c & 0xFF);
}
constexpr uint8_t GetGValue(COLORREF c) {
    return uint8_t((c >> 8) & 0xFF);
}
constexpr uint8_t GetBValue(COLORREF c) {
    return uint8_t((c >> 16) & 0xFF);
}

// A pixel as it lies in memory: the bytes B, G, R, X, which is 0xXXRRGGBB read as a little-endian
// 32-bit word. This is the layout of a 32-bit device-independent bitmap and of an X11 ZPixmap, so
// a surface goes to the display without conversion.
using Pixel = uint32_t;

constexpr Pixel PixelFromColor(COLORREF c) {
    return (Pixel(GetRValue(c)) << 16) | (Pixel(GetGValue(c)) << 8) | Pixel(GetBValue(c));
}
constexpr COLORREF ColorFromPixel(Pixel p) {
    return RGB(uint8_t((p >> 16) & 0xFF), uint8_t((p >> 8) & 0xFF), uint8_t(p & 0xFF));
}

enum class PixelFormat { Bits24, Bits32 };

// The one pixel type of the program: skin pictures, off-screen bitmaps and window surfaces.
// Pixels are always held as 32-bit words; the format tag only records what the picture claims to
// be (a 24-bit picture keeps X = 0).
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Bits32, Pixel fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    PixelFormat Format() const { return format_; }
    void SetFormat(PixelFormat format) { format_ = format; }

    // Resizing keeps nothing: the new pixels are all `fill`.
    void SetSize(int width, int height, Pixel fill = 0);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Pixel p) { pixels_[Index(x, y)] = p; }
    COLORREF ColorAt(int x, int y) const { return ColorFromPixel(At(x, y)); }
    void SetColor(int x, int y, COLORREF c) { Set(x, y, PixelFromColor(c)); }

    Pixel* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel* Row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }
    // Bytes of one row; rows follow each other with no padding.
    int Stride() const { return width_ * 4; }

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    COLORREF TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(COLORREF c) { transparentColor_ = c; }

    void Fill(Pixel p);

    bool operator==(const Bitmap& other) const;

private:
    std::size_t Index(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Bits32;
    bool transparent_ = false;
    COLORREF transparentColor_ = 0;
    std::vector<Pixel> pixels_;
};

// The image operations skins and painters share. Each keeps the bitmap's transparency settings.
enum class Turn { QuarterCounterClockwise, Half, QuarterClockwise };

// A copy of the rectangle (x, y, width, height), which must lie inside the source.
Bitmap CopyRect(const Bitmap& source, int x, int y, int width, int height);
// Makes the target the index-th (from 1, counted from the left) of `count` equal slices of the
// source, each `source width / count` pixels wide; a missing source leaves the target alone.
void ExtractFrame(const Bitmap* source, Bitmap& target, int count, int index);
// Turns the bitmap in place; the quarter turns swap width and height.
void RotateBitmap(Bitmap& bitmap, Turn turn);
// Makes the bitmap a 24-bit one and paints every pixel of colour `from` in colour `to`.
void ReplaceColor(Bitmap& bitmap, COLORREF from, COLORREF to);

} // namespace fundara::platform

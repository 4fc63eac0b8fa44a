#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObject.h"

namespace fundara::platform {

constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};

struct BITMAPINFOHEADER {
    DWORD biSize = sizeof(BITMAPINFOHEADER);
    LONG biWidth = 0;
    LONG biHeight = 0;
    WORD biPlanes = 1;
    WORD biBitCount = 32;
    DWORD biCompression = BI_RGB;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

class BitmapObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Bitmap;
    explicit BitmapObject(Bitmap pixels, bool section = false)
        : GdiObject(kKind), pixels_(std::move(pixels)), section_(section) {}

    Bitmap& Pixels() { return pixels_; }
    bool Section() const { return section_; }

private:
    Bitmap pixels_;
    bool section_;
};

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Pixels are always 32-bit words in top-down rows (the one pixel type), whatever the header's
// bit count or row order claims: `bits` receives those rows. Only 24- and 32-bit RGB are made.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);

// The seam to the rest of the program: wrap a picture in a handle, or reach a handle's pixels.
HBITMAP CreateBitmapFromPixels(Bitmap pixels);
Bitmap* GetBitmapPixels(HBITMAP bitmap);

} // namespace fundara::platform

/*
 * Wraps Bitmap values in bitmap handles and reaches back into them. Compatible bitmaps ignore the
 * DC and are 32-bit and zero-filled. DIB sections accept only uncompressed 24- or 32-bit headers
 * and hand out a pointer to the object's own pixel words.
 */
#include "platform/gdi/BitmapObject.h"

#include <cstdlib>

namespace fundara::platform {

HBITMAP CreateBitmapFromPixels(Bitmap pixels) {
    return HandleCast<HBITMAP>(AddGdiObject(std::make_unique<BitmapObject>(std::move(pixels))));
}

Bitmap* GetBitmapPixels(HBITMAP bitmap) {
    BitmapObject* object = FindGdi<BitmapObject>(bitmap);
    return object ? &object->Pixels() : nullptr;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    return CreateBitmapFromPixels(Bitmap(width, height));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
    if (bits)
        *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS || info->bmiHeader.biCompression != BI_RGB)
        return nullptr;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // A negative height, which marks top-down rows, gives the same size as a positive one; rows
    // are always top-down here.
    const int width = int(header.biWidth), height = std::abs(int(header.biHeight));
    if (width <= 0 || height <= 0 || (header.biBitCount != 24 && header.biBitCount != 32))
        return nullptr;
    const PixelFormat format = header.biBitCount == 24 ? PixelFormat::Bits24 : PixelFormat::Bits32;
    auto object = std::make_unique<BitmapObject>(Bitmap(width, height, format), true);
    if (bits)
        *bits = object->Pixels().Data();
    return HandleCast<HBITMAP>(AddGdiObject(std::move(object)));
}

} // namespace fundara::platform

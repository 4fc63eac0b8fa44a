/*
 * Creates, destroys and draws icons that hold a colour bitmap and an AND mask of equal size.
 * CreateIconIndirect either pairs the two given bitmaps or, when there is no colour bitmap, splits
 * a double-height mask into halves. DrawIconEx stretches both halves to the asked size and
 * combines them with raster operations.
 */
#include "platform/gdi/Icon.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BlitCore.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Resample.h"

namespace fundara::platform {

HICON CreateIconIndirect(const ICONINFO* info) {
    const Bitmap* mask = info ? GetBitmapPixels(info->hbmMask) : nullptr;
    if (!mask)
        return nullptr;
    const Bitmap* color = GetBitmapPixels(info->hbmColor);
    // Colour and mask must match in size, because drawing lays both over the same rectangle.
    if (color && (color->Width() != mask->Width() || color->Height() != mask->Height()))
        return nullptr;
    if (color)
        return HandleCast<HICON>(AddGdiObject(std::make_unique<IconObject>(*color, *mask)));
    // For a 32×64 mask, half is 32: rows 0–31 become the AND mask and rows 32–63 the XOR image;
    // with an odd height such as 65, the last row is dropped.
    const int half = mask->Height() / 2;
    const Bitmap andMask = CutBitmap(*mask, RECT{0, 0, mask->Width(), half});
    const Bitmap xorImage = CutBitmap(*mask, RECT{0, half, mask->Width(), 2 * half});
    return HandleCast<HICON>(AddGdiObject(std::make_unique<IconObject>(xorImage, andMask)));
}

// The kind check keeps DestroyIcon from deleting a non-icon object through DeleteObject.
BOOL DestroyIcon(HICON icon) {
    if (!FindGdi<IconObject>(icon))
        return FALSE;
    return DeleteObject(icon);
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH background, UINT flags) {
    DeviceContext* context = FindDC(dc);
    const IconObject* object = FindGdi<IconObject>(icon);
    if (!context || !object)
        return FALSE;
    width = width > 0 ? width : object->Color().Width();
    height = height > 0 ? height : object->Color().Height();
    const RECT area{x, y, x + width, y + height};
    if (background)
        FillRect(dc, &area, background);
    const RECT target = context->ToTarget(area);
    // ANDing the mask blackens the pixels where it is black and leaves the screen where it is
    // white.
    if (flags & DI_MASK)
        BlendBitmap(*context, target, ResampleNearest(object->Mask(), width, height), POINT{}, SRCAND);
    // After the mask, the image is XORed so that it inverts the screen where the mask was white;
    // without DI_MASK it is copied outright. With neither flag only the background is drawn.
    if (flags & DI_IMAGE)
        BlendBitmap(*context, target, ResampleNearest(object->Color(), width, height), POINT{},
                    (flags & DI_MASK) ? SRCINVERT : SRCCOPY);
    return TRUE;
}

} // namespace fundara::platform

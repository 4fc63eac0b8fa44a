/*
 * Answers GetObject by finding which kind of GDI object a handle names and copying a fixed-size
 * description of it into the caller's buffer. Bitmaps get a BITMAP built from their pixel store;
 * brushes, pens and fonts hand over the logical structure they keep. All four go through one copy
 * helper.
 */
#include "platform/gdi/GetObject.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

#include <cstring>

namespace fundara::platform {

namespace {

// With a null buffer this answers the size needed, so a caller can size its buffer first; a buffer
// smaller than the description gets nothing written and 0 back.
template <typename Description>
int copyOut(const Description& description, int size, void* buffer) {
    if (!buffer)
        return int(sizeof(Description));
    if (size < int(sizeof(Description)))
        return 0;
    std::memcpy(buffer, &description, sizeof(Description));
    return int(sizeof(Description));
}

BITMAP describe(BitmapObject& bitmap) {
    Bitmap& pixels = bitmap.Pixels();
    BITMAP description;
    description.bmWidth = pixels.Width();
    description.bmHeight = pixels.Height();
    description.bmWidthBytes = pixels.Stride();
    description.bmBitsPixel = pixels.Format() == PixelFormat::Bits24 ? 24 : 32;
    description.bmBits = bitmap.Section() ? pixels.Data() : nullptr;
    return description;
}

} // namespace

int GetObject(HGDIOBJ object, int size, void* buffer) {
    if (auto* bitmap = FindGdi<BitmapObject>(object))
        return copyOut(describe(*bitmap), size, buffer);
    if (auto* brush = FindGdi<BrushObject>(object))
        return copyOut(brush->Logical(), size, buffer);
    if (auto* pen = FindGdi<PenObject>(object))
        return copyOut(pen->Logical(), size, buffer);
    if (auto* font = FindGdi<FontObject>(object))
        return copyOut(font->Logical(), size, buffer);
    return 0;
}

} // namespace fundara::platform

/*
 * Keeps image lists: strips of equal-size images, each stored with a mask in which white marks the
 * background. ImageList_Add cuts a wide bitmap into cells and blacks out their masked pixels, and
 * ImageList_AddMasked builds a mask from one colour and reuses Add. The drawing calls check the
 * index and leave the work to drawImage, which chooses between mask only, masked and
 * background-filled drawing from the style and the list's background colour.
 */
#include "platform/gdi/ImageList.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BlitCore.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RasterOp.h"

namespace fundara::platform {

namespace {

// Comparisons against this ignore the spare byte, so a mask pixel counts as white whatever that
// byte holds.
constexpr Pixel kWhite = 0x00FFFFFF;

Bitmap greyed(Bitmap image) {
    for (int y = 0; y < image.Height(); ++y)
        for (Pixel* p = image.Row(y); p != image.Row(y) + image.Width(); ++p) {
            const COLORREF c = ColorFromPixel(*p);
            // Weights of 30, 59 and 11 per cent, with 50 added so the division rounds: pure red
            // (255, 0, 0) gives (7650 + 50) / 100 = 77.
            const auto level = uint8_t((GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11 + 50) / 100);
            *p = PixelFromColor(RGB(level, level, level));
        }
    return image;
}

// Draws one image: through its mask (AND the mask, then OR the image, whose masked pixels are
// black), or opaquely on a background colour.
void drawImage(DeviceContext& context, const ImageListObject& list, const IMAGELISTDRAWPARAMS& params) {
    // The drawn area is always one cell of the list's size; cx, cy and the other size and colour
    // fields of params are not read here.
    const RECT target = context.ToTarget(RECT{params.x, params.y, params.x + list.Width(), params.y + list.Height()});
    const Bitmap image = (params.fState & ILS_SATURATE) ? greyed(list.Image(params.i)) : list.Image(params.i);
    const Bitmap& mask = list.Mask(params.i);
    // ILD_MASK draws the mask alone and ignores the image and the background.
    if (params.fStyle & ILD_MASK) {
        BlendBitmap(context, target, mask, POINT{}, SRCCOPY);
        return;
    }
    // A list created without ILC_MASK never takes this path, whatever the style asks.
    const bool transparent = list.Masked() && ((params.fStyle & ILD_TRANSPARENT) || list.Background() == CLR_NONE);
    if (transparent) {
        BlendBitmap(context, target, mask, POINT{}, SRCAND);
        BlendBitmap(context, target, image, POINT{}, SRCPAINT);
        return;
    }
    // The cell is filled with the background colour first, so the AND and OR that follow leave
    // that colour where the mask is white; an unmasked list skips the fill.
    if (list.Masked())
        PaintRect(context, target, Rop3Table(PATCOPY), PixelFromColor(list.Background()));
    BlendBitmap(context, target, mask, POINT{}, SRCAND);
    BlendBitmap(context, target, image, POINT{}, SRCPAINT);
}

} // namespace

// Images and masks grow together, so one index names both.
void ImageListObject::Append(Bitmap image, Bitmap mask) {
    images_.push_back(std::move(image));
    masks_.push_back(std::move(mask));
}

// The initial and grow counts are not used; the vectors grow as images are added.
HIMAGELIST ImageList_Create(int width, int height, UINT flags, int, int) {
    if (width <= 0 || height <= 0)
        return nullptr;
    return HandleCast<HIMAGELIST>(AddGdiObject(std::make_unique<ImageListObject>(width, height, flags)));
}

BOOL ImageList_Destroy(HIMAGELIST list) { return FindGdi<ImageListObject>(list) ? DeleteObject(list) : FALSE; }

int ImageList_GetImageCount(HIMAGELIST list) {
    const ImageListObject* object = FindGdi<ImageListObject>(list);
    return object ? object->Count() : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height) {
    const ImageListObject* object = FindGdi<ImageListObject>(list);
    if (!object || !width || !height)
        return FALSE;
    *width = object->Width();
    *height = object->Height();
    return TRUE;
}

// An unknown handle answers CLR_NONE, the same value a new list starts with.
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color) {
    ImageListObject* object = FindGdi<ImageListObject>(list);
    if (!object)
        return CLR_NONE;
    const COLORREF previous = object->Background();
    object->SetBackground(color);
    return previous;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
    ImageListObject* object = FindGdi<ImageListObject>(list);
    const Bitmap* pixels = GetBitmapPixels(image);
    const Bitmap* maskPixels = GetBitmapPixels(mask);
    // The image must be at least one cell wide, otherwise no cell could be cut and -1 is returned.
    if (!object || !pixels || pixels->Width() < object->Width())
        return -1;
    const int first = object->Count();
    // A 40-pixel-wide bitmap in a list of 16-pixel cells gives cells at left 0 and 16; the last 8
    // columns are dropped.
    for (int left = 0; left + object->Width() <= pixels->Width(); left += object->Width()) {
        const RECT part{left, 0, left + object->Width(), object->Height()};
        Bitmap imagePart = CutBitmap(*pixels, part);
        // Without a mask handle each cell gets a plain bitmap of the cell's size as its mask.
        Bitmap maskPart = maskPixels ? CutBitmap(*maskPixels, part) : Bitmap(object->Width(), object->Height());
        // Masked pixels of the image must be black so that OR-ing it leaves the background.
        for (int y = 0; y < imagePart.Height(); ++y)
            for (int x = 0; x < imagePart.Width(); ++x)
                if ((maskPart.At(x, y) & kWhite) == kWhite)
                    imagePart.Set(x, y, 0);
        // The list keeps the cut bitmaps, not the handles it was given.
        object->Append(std::move(imagePart), std::move(maskPart));
    }
    return first;
}

// The list handle is not checked here; ImageList_Add refuses a bad one with -1 and the temporary
// mask is still deleted.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF maskColor) {
    const Bitmap* pixels = GetBitmapPixels(image);
    if (!pixels)
        return -1;
    Bitmap mask(pixels->Width(), pixels->Height());
    for (int y = 0; y < pixels->Height(); ++y)
        for (int x = 0; x < pixels->Width(); ++x)
            mask.Set(x, y, pixels->ColorAt(x, y) == maskColor ? kWhite : 0);
    // The mask goes through a temporary handle because ImageList_Add takes handles; it can be
    // deleted afterwards since the list holds its own cut copies.
    HBITMAP maskHandle = CreateBitmapFromPixels(std::move(mask));
    const int first = ImageList_Add(list, image, maskHandle);
    DeleteObject(maskHandle);
    return first;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    // Fields not set here keep their defaults, so this never asks for ILS_SATURATE.
    IMAGELISTDRAWPARAMS params;
    params.himl = list;
    params.i = index;
    params.hdcDst = dc;
    params.x = x;
    params.y = y;
    params.fStyle = style;
    return ImageList_DrawIndirect(&params);
}

BOOL ImageList_DrawIndirect(const IMAGELISTDRAWPARAMS* params) {
    const ImageListObject* list = params ? FindGdi<ImageListObject>(params->himl) : nullptr;
    DeviceContext* context = params ? FindDC(params->hdcDst) : nullptr;
    // An index outside 0 to Count() - 1 draws nothing and answers FALSE.
    if (!list || !context || params->i < 0 || params->i >= list->Count())
        return FALSE;
    drawImage(*context, *list, *params);
    return TRUE;
}

} // namespace fundara::platform

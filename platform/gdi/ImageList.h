#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObject.h"

#include <vector>

namespace fundara::platform {

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr UINT ILD_MASK = 0x0010;

constexpr DWORD ILS_NORMAL = 0x0000;
constexpr DWORD ILS_SATURATE = 0x0004;

constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

// A strip of equal-sized images, each with a mask (white where the background shows).
class ImageListObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::ImageList;
    ImageListObject(int width, int height, UINT flags)
        : GdiObject(kKind), width_(width), height_(height), flags_(flags) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Masked() const { return flags_ & ILC_MASK; }
    COLORREF Background() const { return background_; }
    void SetBackground(COLORREF color) { background_ = color; }
    int Count() const { return int(images_.size()); }
    const Bitmap& Image(int index) const { return images_[size_t(index)]; }
    const Bitmap& Mask(int index) const { return masks_[size_t(index)]; }
    void Append(Bitmap image, Bitmap mask);

private:
    int width_;
    int height_;
    UINT flags_;
    COLORREF background_ = CLR_NONE;
    std::vector<Bitmap> images_;
    std::vector<Bitmap> masks_;
};

struct IMAGELISTDRAWPARAMS {
    DWORD cbSize = sizeof(IMAGELISTDRAWPARAMS);
    HIMAGELIST himl = nullptr;
    int i = 0;
    HDC hdcDst = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    int xBitmap = 0;
    int yBitmap = 0;
    COLORREF rgbBk = CLR_NONE;
    COLORREF rgbFg = CLR_NONE;
    UINT fStyle = ILD_NORMAL;
    DWORD dwRop = 0;
    DWORD fState = ILS_NORMAL;
    DWORD Frame = 0;
    COLORREF crEffect = 0;
};

HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height);
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
// Cuts the bitmap into images of the list's width; answers the index of the first, or -1.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
// The mask is made from the pixels of one colour, which become black in the image.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF maskColor);
// Drawn through its mask when ILD_TRANSPARENT is asked for, or when the list has no background
// colour; otherwise on the background colour.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
// ILS_SATURATE draws the image in greys, as a disabled command shows it.
BOOL ImageList_DrawIndirect(const IMAGELISTDRAWPARAMS* params);

} // namespace fundara::platform

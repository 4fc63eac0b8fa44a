/*
 * Keeps a platform image list of equal-sized pictures with masks, recreating it empty whenever the
 * size changes, and fires OnChange after changes to its contents or size. Add and AddMasked hand
 * bitmaps to the list, which answers the index of the first picture they became. For stored
 * layouts the list is written as a 4-byte little-endian length, a 24-bit BMP of all pictures side
 * by side and a BMP of their masks; reading recreates the list and adds both strips back. Since a
 * size change empties the list, Width and Height must be set before Bitmap.
 */
#include "framework/graphics/TImageList.h"

#include "framework/SysUtils.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/graphics/TBitmap.h"
#include "platform/Gdi.h"
#include "platform/LittleEndian.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BmpCodec.h"
#include "platform/gdi/ImageList.h"

#include <span>

namespace fundara::framework {

using namespace platform;

namespace {

// All pictures of the list side by side, or their masks.
Bitmap strip(const ImageListObject& list, bool masks) {
    // Three 16 by 16 pictures give a 48 by 16 strip, picture i starting at column i * 16.
    Bitmap joined(list.Width() * list.Count(), list.Height());
    for (int i = 0; i < list.Count(); ++i) {
        const Bitmap& part = masks ? list.Mask(i) : list.Image(i);
        for (int y = 0; y < list.Height(); ++y)
            for (int x = 0; x < list.Width(); ++x)
                joined.Set(i * list.Width() + x, y, part.At(x, y));
    }
    return joined;
}

void appendUint32(std::vector<uint8_t>& bytes, uint32_t value) {
    // Least significant byte first: 0x00000102 becomes 02 01 00 00, matching the little-endian
    // read in SetData.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(uint8_t(value >> shift));
}

} // namespace

FUNDARA_DEFINE_CLASS(TImageList, [] {
    return TClassBuilder<TImageList>("TImageList", &TComponent::StaticClass())
        .Creatable()
        .Integer("Width", "Integer", &TImageList::Width, &TImageList::SetWidth)
        .Integer("Height", "Integer", &TImageList::Height, &TImageList::SetHeight)
        .Bytes("Bitmap", &TImageList::Data, &TImageList::SetData)
        .Event("OnChange", &TImageList::OnChange)
        .Build();
})

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {
    // The list exists from construction on, at the default 16 by 16.
    Recreate();
}

TImageList::~TImageList() {
    ImageList_Destroy(handle_);
}

void TImageList::Recreate() {
    ImageList_Destroy(handle_);
    handle_ = ImageList_Create(width_, height_, ILC_MASK | ILC_COLOR32, 0, 4);
}

void TImageList::SetSize(int width, int height) {
    // A nonpositive side throws; an unchanged size keeps the pictures and fires nothing.
    if (width <= 0 || height <= 0)
        throw Exception("Invalid image size");
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    Recreate();
    Change();
}

int TImageList::Count() const {
    return ImageList_GetImageCount(handle_);
}

int TImageList::Add(TBitmap* Image, TBitmap* Mask) {
    // A null Image or a refused add answers -1 and fires no OnChange.
    const int first = Image ? ImageList_Add(handle_, Image->Handle(), Mask ? Mask->Handle() : nullptr) : -1;
    if (first >= 0)
        Change();
    return first;
}

int TImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
    const int first = Image ? ImageList_AddMasked(handle_, Image->Handle(), ColorToRGB(MaskColor)) : -1;
    if (first >= 0)
        Change();
    return first;
}

void TImageList::Clear() {
    Recreate();
    Change();
}

void TImageList::Draw(TCanvas& Canvas, int X, int Y, int Index, bool Enabled) const {
    IMAGELISTDRAWPARAMS params;
    params.himl = handle_;
    params.i = Index;
    params.hdcDst = Canvas.Handle();
    params.x = X;
    params.y = Y;
    params.fStyle = ILD_TRANSPARENT;
    params.fState = Enabled ? ILS_NORMAL : ILS_SATURATE;
    ImageList_DrawIndirect(&params);
}

// The byte count of the pictures' BMP, that BMP, then the masks' BMP.
std::vector<uint8_t> TImageList::Data() const {
    const ImageListObject* list = FindGdi<ImageListObject>(handle_);
    // An empty list stores no bytes, which SetData reads back as an empty list.
    if (!list || list->Count() == 0)
        return {};
    const std::vector<uint8_t> images = EncodeBmp24(strip(*list, false));
    const std::vector<uint8_t> masks = EncodeBmp24(strip(*list, true));
    std::vector<uint8_t> bytes;
    appendUint32(bytes, uint32_t(images.size()));
    bytes.insert(bytes.end(), images.begin(), images.end());
    bytes.insert(bytes.end(), masks.begin(), masks.end());
    return bytes;
}

void TImageList::SetData(const std::vector<uint8_t>& Value) {
    Recreate();
    if (Value.size() >= 4) {
        const std::span<const uint8_t> all(Value);
        const size_t imageBytes = LoadU32(Value.data());
        // Compared with the bytes after the length, which cannot overflow: 10 bytes with a length
        // of 7 leave only 6 and throw.
        if (imageBytes > Value.size() - 4)
            throw EReadError("Image list data is cut short");
        const HBITMAP images = CreateBitmapFromPixels(DecodeBmp(all.subspan(4, imageBytes)));
        const HBITMAP masks = CreateBitmapFromPixels(DecodeBmp(all.subspan(4 + imageBytes)));
        ImageList_Add(handle_, images, masks);
        DeleteObject(images);
        DeleteObject(masks);
    }
    Change();
}

void TImageList::Change() {
    if (OnChange)
        OnChange(this);
}

} // namespace fundara::framework

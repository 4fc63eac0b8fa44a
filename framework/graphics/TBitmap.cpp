/*
 * Keeps a picture as a platform bitmap handle. The handle's pixels are a platform::Bitmap reached
 * through GetBitmapPixels, and width, height and pixel access all read through it. Each load path
 * ends in LoadFromPixels and then Replace, which drops the canvas and the old handle before making
 * a new handle. The canvas is a memory context made on first use with the handle selected into it.
 * ReleaseCanvas selects the context's original bitmap back in before deleting the context. Draw
 * copies from that canvas, either leaving out the transparent colour or stretching plainly.
 */
#include "framework/graphics/TBitmap.h"

#include "framework/Resources.h"
#include "framework/SysUtils.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/classes/TStream.h"
#include "platform/Gdi.h"
#include "platform/gdi/BmpCodec.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

FUNDARA_DEFINE_CLASS(TBitmap,
                     [] { return TClassBuilder<TBitmap>("TBitmap", &TGraphic::StaticClass()).Build(); })

TBitmap::TBitmap() {
    // Starts from a default pixel bitmap, so Pixels has a bitmap to return before anything is
    // loaded.
    handle_ = CreateBitmapFromPixels(platform::Bitmap());
}

TBitmap::~TBitmap() {
    // The canvas goes first because its context still holds handle_, and it must give the handle
    // back before the handle is deleted.
    ReleaseCanvas();
    DeleteObject(handle_);
}

int TBitmap::Width() const {
    return Pixels().Width();
}
int TBitmap::Height() const {
    return Pixels().Height();
}

platform::Bitmap& TBitmap::Pixels() {
    return *GetBitmapPixels(handle_);
}
const platform::Bitmap& TBitmap::Pixels() const {
    return *GetBitmapPixels(handle_);
}

void TBitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height())
        return;
    // The new bitmap keeps the old pixel format.
    platform::Bitmap resized(width, height, Pixels().Format());
    // Only the overlap is copied. Growing 4x3 to 6x5 copies 3 rows of 4 pixels, and the rest stays
    // as constructed.
    for (int y = 0; y < std::min(height, Height()); ++y)
        std::copy_n(Pixels().Row(y), std::min(width, Width()), resized.Row(y));
    Replace(std::move(resized));
}

TColor TBitmap::TransparentColor() const {
    if (transparentMode_ == tmFixed)
        return transparentColor_;
    // An empty bitmap has no pixel to read, so it answers clDefault.
    if (Empty())
        return clDefault;
    // In tmAuto mode the colour comes from the bottom-left pixel: x 0, row Height() - 1.
    return TColor(Pixels().ColorAt(0, Height() - 1));
}

void TBitmap::SetTransparentColor(TColor Value) {
    transparentColor_ = Value;
    // Setting clDefault switches back to automatic mode, and any other colour fixes the mode.
    transparentMode_ = Value == clDefault ? tmAuto : tmFixed;
}

TCanvas* TBitmap::Canvas() {
    if (!canvas_) {
        // The context made from nullptr matches the screen. The bitmap that SelectObject returns
        // is kept so that ReleaseCanvas can select it back.
        canvas_ = std::make_unique<TCanvas>(CreateCompatibleDC(nullptr));
        canvasOldBitmap_ = SelectObject(canvas_->Handle(), handle_);
    }
    return canvas_.get();
}

void TBitmap::ReleaseCanvas() {
    if (!canvas_)
        return;
    // The original bitmap must be back in the context before DeleteDC, so that handle_ stays free
    // to delete later.
    SelectObject(canvas_->Handle(), canvasOldBitmap_);
    DeleteDC(canvas_->Handle());
    canvas_.reset();
}

// The pixels get a new handle: a memory context keeps the handle it holds, so the canvas is made
// again on its next use.
void TBitmap::Replace(platform::Bitmap pixels) {
    ReleaseCanvas();
    DeleteObject(handle_);
    handle_ = CreateBitmapFromPixels(std::move(pixels));
}

void TBitmap::LoadFromPixels(platform::Bitmap pixels) {
    // Only 24-bit pixels record pf24bit, and every other format is recorded as pf32bit.
    pixelFormat_ = pixels.Format() == PixelFormat::Bits24 ? pf24bit : pf32bit;
    Replace(std::move(pixels));
}

void TBitmap::LoadFromBytes(std::span<const uint8_t> bytes) {
    LoadFromPixels(DecodeBmp(bytes));
}

void TBitmap::LoadFromFile(const std::string& fileName) {
    TMemoryStream stream;
    stream.LoadFromFile(fileName);
    LoadFromBytes(stream.Memory());
}

void TBitmap::SaveToFile(const std::string& fileName) const {
    TMemoryStream stream;
    // Saving always writes 24-bit data, whatever PixelFormat holds.
    stream.WriteBuffer(EncodeBmp24(Pixels()));
    stream.SaveToFile(fileName);
}

void TBitmap::LoadFromResourceName(std::string_view name) {
    const ResourcePicture* picture = FindResource(name);
    if (!picture)
        throw Exception("Resource " + std::string(name) + " not found");
    // Resource pixels are stored row after row. With width 10, pixel (3, 2) is at index 2 * 10 + 3
    // = 23, and each pixel's top byte is masked off.
    platform::Bitmap pixels(picture->width, picture->height, PixelFormat::Bits24);
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
            pixels.Set(x, y, picture->pixels[size_t(y) * size_t(picture->width) + size_t(x)] & 0x00FFFFFF);
    LoadFromPixels(std::move(pixels));
}

void TBitmap::Assign(const TPersistent& Source) {
    const auto* bitmap = dynamic_cast<const TBitmap*>(&Source);
    if (!bitmap) {
        TGraphic::Assign(Source);
        return;
    }
    // Assigning to itself returns at once, because Replace would delete the very handle whose
    // pixels it copies.
    if (bitmap == this)
        return;
    pixelFormat_ = bitmap->pixelFormat_;
    transparentMode_ = bitmap->transparentMode_;
    transparentColor_ = bitmap->transparentColor_;
    SetTransparent(bitmap->Transparent());
    // Pixels() is copied into the by-value parameter before Replace deletes the old handle.
    Replace(bitmap->Pixels());
}

void TBitmap::Draw(TCanvas& canvas, const RECT& rect) {
    if (Empty())
        return;
    // Copies from the bitmap's own canvas, making that canvas if it does not exist yet.
    const HDC source = Canvas()->Handle();
    if (Transparent()) {
        // The whole bitmap is stretched into rect, and pixels of the transparent colour are left
        // out.
        TransparentBlt(canvas.Handle(), rect.left, rect.top, rect.Width(), rect.Height(), source, 0, 0,
                       Width(), Height(), UINT(ColorToRGB(TransparentColor())));
        return;
    }
    // Without transparency the whole bitmap is copied and scaled to fit rect.
    StretchBlt(canvas.Handle(), rect.left, rect.top, rect.Width(), rect.Height(), source, 0, 0, Width(),
               Height(), SRCCOPY);
}

} // namespace fundara::framework

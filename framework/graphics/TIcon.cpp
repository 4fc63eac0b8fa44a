/*
 * Turns one of the program's named pictures into a platform icon handle and draws it stretched
 * into a rectangle. Loading samples the picture into a colour bitmap and a mask, replaces any
 * earlier handle, records the picture's name and fires OnChange. Assign copies another icon by
 * loading the same name again at its width, so each icon has its own handle. The name is also the
 * stored Resource property, and setting it loads the picture at its own size.
 */
#include "framework/graphics/TIcon.h"

#include "framework/Resources.h"
#include "framework/SysUtils.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/graphics/TCanvas.h"
#include "platform/Gdi.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Icon.h"

namespace fundara::framework {

using namespace platform;

namespace {

// The picture's colours and its mask (white where transparent), sampled to the size asked for.
HICON iconFromPicture(const ResourcePicture& picture, int width, int height) {
    Bitmap color(width, height, PixelFormat::Bits24);
    Bitmap mask(width, height, PixelFormat::Bits24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Nearest-pixel sampling: a 32-pixel-wide picture made 16 wide reads source column 5 *
            // 32 / 16 = 10 for x = 5.
            const size_t sx = size_t(x * picture.width / width), sy = size_t(y * picture.height / height);
            const uint32_t pixel = picture.pixels[sy * size_t(picture.width) + sx];
            // Any nonzero alpha counts as opaque; a transparent pixel is black in the colour
            // bitmap and white in the mask, so the background shows there.
            const bool opaque = (pixel >> 24) != 0;
            color.Set(x, y, opaque ? (pixel & 0x00FFFFFF) : 0);
            mask.Set(x, y, opaque ? 0 : 0x00FFFFFF);
        }
    ICONINFO info;
    info.hbmColor = CreateBitmapFromPixels(std::move(color));
    info.hbmMask = CreateBitmapFromPixels(std::move(mask));
    const HICON icon = CreateIconIndirect(&info);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return icon;
}

} // namespace

FUNDARA_DEFINE_CLASS(TIcon, [] {
    return TClassBuilder<TIcon>("TIcon", &TGraphic::StaticClass())
        .String("Resource", &TIcon::Resource, &TIcon::SetResource, "string")
        .Build();
})

TIcon::~TIcon() {
    if (handle_)
        DestroyIcon(handle_);
}

void TIcon::LoadFromResourceName(std::string_view name, int width) {
    const ResourcePicture* picture = FindResource(name, width);
    if (!picture)
        throw Exception("Resource " + std::string(name) + " not found");
    const int w = width > 0 ? width : picture->width;
    const int h = width > 0 ? width : picture->height;
    // The new icon is made before the old handle is destroyed, so the old one stays until a
    // replacement exists.
    const HICON icon = iconFromPicture(*picture, w, h);
    if (handle_)
        DestroyIcon(handle_);
    handle_ = icon;
    width_ = w;
    height_ = h;
    resource_ = std::string(name);
    Changed();
}

void TIcon::Clear() {
    // Clearing an empty icon fires no OnChange.
    if (!handle_)
        return;
    DestroyIcon(handle_);
    handle_ = nullptr;
    width_ = height_ = 0;
    resource_.clear();
    Changed();
}

void TIcon::Assign(const TPersistent& Source) {
    const auto* icon = dynamic_cast<const TIcon*>(&Source);
    if (!icon) {
        TGraphic::Assign(Source);
        return;
    }
    if (icon == this)
        return;
    if (icon->Empty())
        Clear();
    else
        LoadFromResourceName(icon->resource_, icon->width_);
}

void TIcon::Draw(TCanvas& canvas, const RECT& rect) {
    if (handle_)
        DrawIconEx(canvas.Handle(), rect.left, rect.top, handle_, rect.Width(), rect.Height(), 0, nullptr,
                   DI_NORMAL);
}

void TIcon::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace fundara::framework

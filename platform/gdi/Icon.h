#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObject.h"

namespace fundara::platform {

struct ICONINFO {
    BOOL fIcon = TRUE;
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    HBITMAP hbmMask = nullptr;
    HBITMAP hbmColor = nullptr;
};

// An icon is a colour picture and an AND mask of the same size: where the mask is white the
// screen shows through (and is inverted by whatever colour lies there), where black the colour
// replaces it.
class IconObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Icon;
    IconObject(Bitmap color, Bitmap mask) : GdiObject(kKind), color_(std::move(color)), mask_(std::move(mask)) {}

    const Bitmap& Color() const { return color_; }
    const Bitmap& Mask() const { return mask_; }

private:
    Bitmap color_;
    Bitmap mask_;
};

constexpr UINT DI_MASK = 0x0001;
constexpr UINT DI_IMAGE = 0x0002;
constexpr UINT DI_NORMAL = DI_MASK | DI_IMAGE;

// The colour bitmap may be left out: the mask then holds the AND mask above the XOR image.
HICON CreateIconIndirect(const ICONINFO* info);
BOOL DestroyIcon(HICON icon);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// A width or height of 0 draws at the icon's own size; `background`, when given, fills the area
// first.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH background,
                UINT flags);

} // namespace fundara::platform

#include "platform/gdi/Icon.h"
#include "platform/host/Host.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

// The window keeps its icons as properties, so that they need no place in every window.
const char* propertyOf(WPARAM kind) {
    return kind == ICON_SMALL ? "fundara.icon.small" : "fundara.icon.big";
}

// Task bars take icons with an opacity per pixel; the X byte carries it: clear where the icon's
// mask lets the screen through, opaque where its colour covers it.
Bitmap taskBarPicture(const IconObject& icon) {
    const Bitmap& color = icon.Color();
    const Bitmap& mask = icon.Mask();
    Bitmap picture(color.Width(), color.Height());
    for (int y = 0; y < color.Height(); ++y)
        for (int x = 0; x < color.Width(); ++x) {
            const bool clear = mask.Contains(x, y) && (mask.At(x, y) & 0xFFFFFF) != 0;
            picture.Set(x, y, clear ? 0 : (color.At(x, y) | 0xFF000000u));
        }
    return picture;
}

// The small and the big icon, each falling back to the class's icon.
void tellHost(const Window& window) {
    const HICON classIcon = window.windowClass ? window.windowClass->icon : nullptr;
    std::vector<Bitmap> pictures;
    for (WPARAM kind : {ICON_SMALL, ICON_BIG}) {
        const auto own = static_cast<HICON>(GetProp(window.handle, propertyOf(kind)));
        if (const IconObject* icon = FindGdi<IconObject>(own ? own : classIcon))
            pictures.push_back(taskBarPicture(*icon));
    }
    if (!pictures.empty())
        CurrentHost().SetSurfaceIcon(window.handle, pictures);
}

} // namespace

void ShowIconOnHost(HWND hwnd) {
    if (const Window* window = FindWindowObject(hwnd); window && IsTopLevel(*window))
        tellHost(*window);
}

LRESULT DefaultSetIcon(HWND hwnd, WPARAM kind, LPARAM icon) {
    const HANDLE old = GetProp(hwnd, propertyOf(kind));
    SetProp(hwnd, propertyOf(kind), reinterpret_cast<HANDLE>(icon));
    ShowIconOnHost(hwnd);
    return reinterpret_cast<LRESULT>(old);
}

LRESULT DefaultGetIcon(HWND hwnd, WPARAM kind) {
    return reinterpret_cast<LRESULT>(GetProp(hwnd, propertyOf(kind)));
}

} // namespace fundara::platform

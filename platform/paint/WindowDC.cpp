#include "platform/gdi/DeviceContext.h"
#include "platform/paint/PaintApi.h"
#include "platform/paint/PaintTarget.h"

namespace fundara::platform {

namespace {

HDC contextOn(HWND hwnd, PaintArea area) {
    if (!hwnd)
        return CreateCompatibleDC(nullptr);
    const PaintTarget target = WindowPaintTarget(hwnd, area);
    if (!target.surface)
        return nullptr;
    // Whatever is drawn through the context is shown when painting is done.
    MarkSurfaceChanged(hwnd);
    return CreateSurfaceDC(*target.surface, target.origin, target.clip);
}

} // namespace

HDC GetDC(HWND hwnd) { return contextOn(hwnd, PaintArea::Client); }

HDC GetWindowDC(HWND hwnd) { return contextOn(hwnd, PaintArea::Window); }

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

} // namespace fundara::platform

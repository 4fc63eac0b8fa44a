/*
 * Sets and reads a window's shape region, keeping a copy in the Window record and passing it to
 * the host surface when the window is top-level.
 */
#include "platform/gdi/RegionApi.h"
#include "platform/host/Host.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
    Window* window = FindWindowObject(hwnd);
    const Region* shape = RegionFromHandle(region);
    // A non-null handle that names no region fails before anything changes; a null handle clears
    // the shape.
    if (!window || (region && !shape))
        return 0;
    // The window's area is exposed to its parent before the shape changes, so what the old shape
    // covered is repainted.
    if (redraw)
        ExposeParentArea(*window, window->window);
    if (shape)
        window->shape = *shape;
    else
        window->shape.reset();
    // On success the region handle is deleted, so the caller must not use it afterwards.
    DeleteObject(region);
    if (IsTopLevel(*window))
        CurrentHost().SetSurfaceOutline(hwnd, window->shape ? &*window->shape : nullptr);
    if (redraw)
        InvalidateArea(hwnd, nullptr, true, true);
    return 1;
}

int GetWindowRgn(HWND hwnd, HRGN region) {
    const Window* window = FindWindowObject(hwnd);
    Region* target = RegionFromHandle(region);
    if (!window || !target || !window->shape)
        return ERROR;
    *target = *window->shape;
    // Answers the copy's region kind; a window without a shape answers ERROR and leaves the target
    // untouched.
    return RegionKind(*target);
}

} // namespace fundara::platform

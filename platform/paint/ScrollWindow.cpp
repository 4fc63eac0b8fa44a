/*
 * Scrolls a window's client area by copying pixels within its own surface. The scroll and clip
 * rectangles are cut to the client area, all in client coordinates. The part of that area that
 * still holds pixels after the shift is the destination, and the rest is uncovered and may be
 * invalidated. The pending update region moves with the pixels, and children can be moved by the
 * same offset. ScrollWindow is ScrollWindowEx with invalidation and erasing, plus child movement
 * when the whole area scrolls.
 */
#include "platform/gdi/Raster.h"
#include "platform/gdi/RegionApi.h"
#include "platform/paint/PaintApi.h"
#include "platform/window/Internals.h"
#include "platform/window/ScrollApi.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

Region moved(Region region, int dx, int dy) {
    region.Offset(dx, dy);
    return region;
}

Region limitedTo(const RECT* rect, const Region& client) {
    return rect ? Region(*rect).Intersect(client) : client;
}

void copyPixels(HWND hwnd, const Region& destination, int dx, int dy) {
    HDC dc = GetDC(hwnd);
    if (!dc)
        return;
    for (const RECT& r : destination.Rects())
        BitBlt(dc, int(r.left), int(r.top), int(r.Width()), int(r.Height()), dc, int(r.left) - dx,
               int(r.top) - dy, SRCCOPY);
    ReleaseDC(hwnd, dc);
}

// What was waiting to be painted travels with the pixels it belongs to.
void moveUpdate(Window& window, const Region& source, const Region& destination, int dx, int dy) {
    // For example, with update (0,0)-(10,10), the whole client as source and dy 20, the update
    // becomes (0,20)-(10,30); any part shifted out of the destination is dropped.
    const Region travelling = moved(window.update.Intersect(source), dx, dy).Intersect(destination);
    // Update outside the source stays where it is, and only the update inside the source is
    // replaced by its moved copy.
    window.update = window.update.Subtract(source).Union(travelling);
}

void moveChildren(HWND hwnd, const RECT* scrollRect, int dx, int dy) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return;
    const std::vector<HWND> children = window->children;
    for (HWND child : children) {
        const Window* kid = FindWindowObject(child);
        // With a scroll rectangle, only children whose window rectangle touches it move; without
        // one, every child moves.
        if (!kid || (scrollRect && !Region(*scrollRect).Intersects(kid->window)))
            continue;
        // A child's window rectangle is in its parent's client coordinates, so adding dx and dy
        // moves it with the scrolled content.
        SetWindowPos(child, nullptr, int(kid->window.left) + dx, int(kid->window.top) + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int kindOf(const Region& region) {
    if (region.IsEmpty())
        return NULLREGION;
    // Counts as simple only when the region is exactly one rectangle.
    return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace

int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT* clipRect, HRGN updateRegion,
                   RECT* updateRect, UINT flags) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return ERROR;
    const Region client(RECT{0, 0, window->client.Width(), window->client.Height()});
    const Region visible = limitedTo(scrollRect, client).Intersect(limitedTo(clipRect, client));
    // For example, with visible (0,0)-(100,100) and dy 20, the moved area (0,20)-(100,120) cut to
    // the visible area gives destination (0,20)-(100,100), leaving (0,0)-(100,20) uncovered.
    const Region destination = moved(visible, dx, dy).Intersect(visible);
    const Region uncovered = visible.Subtract(destination);
    copyPixels(hwnd, destination, dx, dy);
    moveUpdate(*window, visible, destination, dx, dy);
    if (Region* out = RegionFromHandle(updateRegion))
        *out = uncovered;
    if (updateRect)
        *updateRect = uncovered.Bounds();
    if (flags & SW_INVALIDATE)
        InvalidateArea(hwnd, &uncovered, (flags & SW_ERASE) != 0, false);
    if (flags & SW_SCROLLCHILDREN)
        moveChildren(hwnd, scrollRect, dx, dy);
    return kindOf(uncovered);
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT* clipRect) {
    // Without a scroll rectangle the whole client scrolls, so the children move with it.
    const UINT flags = SW_INVALIDATE | SW_ERASE | (scrollRect ? 0 : SW_SCROLLCHILDREN);
    return ScrollWindowEx(hwnd, dx, dy, scrollRect, clipRect, nullptr, nullptr, flags) != ERROR;
}

} // namespace fundara::platform

/*
 * Works out which part of its root window's drawing surface a window may paint, as a Region in
 * surface coordinates. The helpers place a window's rectangles and shape at its
 * WindowOriginInSurface. visibleOutline walks up the parent chain, cutting the outline down by
 * each parent's client area and outline. Where WS_CLIPSIBLINGS is set, it also removes the
 * siblings listed before the window. WindowPaintTarget turns that clip into a PaintTarget on the
 * root's surface, and CurrentPaintTarget narrows it to the region being painted.
 */
#include "platform/paint/PaintTarget.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

Region offsetBy(Region region, LONG dx, LONG dy) {
    // The shape is relative to the window's own corner, so the copy is shifted by the origin
    // before outlineInSurface intersects it with the surface-coordinate rectangle.
    region.Offset(dx, dy);
    return region;
}

// A window's outline in surface coordinates.
Region outlineInSurface(const Window& window) {
    const POINT origin = WindowOriginInSurface(window);
    Region outline(RECT{origin.x, origin.y, origin.x + window.window.Width(), origin.y + window.window.Height()});
    if (window.shape)
        outline = outline.Intersect(offsetBy(*window.shape, origin.x, origin.y));
    return outline;
}

Region clientInSurface(const Window& window) {
    const POINT origin = WindowOriginInSurface(window);
    // dx and dy are the client area's offset inside the window frame: a window at left 100 with
    // client left 104 gives dx 4.
    const LONG dx = window.client.left - window.window.left, dy = window.client.top - window.window.top;
    return Region(RECT{origin.x + dx, origin.y + dy, origin.x + dx + window.client.Width(),
                       origin.y + dy + window.client.Height()});
}

Region siblingsAbove(const Window& window) {
    Region covered;
    for (HWND hwnd : SiblingsOf(window)) {
        // Siblings after the window itself in SiblingsOf are left out, so only those listed before
        // it cover it.
        if (hwnd == window.handle)
            break;
        if (const Window* sibling = FindWindowObject(hwnd); sibling && (sibling->style & WS_VISIBLE))
            covered = covered.Union(outlineInSurface(*sibling));
    }
    return covered;
}

Region visibleChildren(const Window& window) {
    Region covered;
    for (HWND hwnd : window.children)
        if (const Window* child = FindWindowObject(hwnd); child && (child->style & WS_VISIBLE))
            covered = covered.Union(outlineInSurface(*child));
    return covered;
}

// What of the window's outline its ancestors and the siblings it clips against leave visible.
Region visibleOutline(const Window& window) {
    Region visible = outlineInSurface(window);
    // The walk stops at the first top-level window in the chain, so a top-level window keeps its
    // whole outline.
    for (const Window* w = &window; w && !IsTopLevel(*w); w = FindWindowObject(w->parent)) {
        if (w->style & WS_CLIPSIBLINGS)
            visible = visible.Subtract(siblingsAbove(*w));
        const Window* parent = FindWindowObject(w->parent);
        visible = visible.Intersect(clientInSurface(*parent)).Intersect(outlineInSurface(*parent));
    }
    return visible;
}

POINT originOf(const Window& window, PaintArea area) {
    const POINT origin = WindowOriginInSurface(window);
    if (area == PaintArea::Window)
        return origin;
    return {origin.x + window.client.left - window.window.left, origin.y + window.client.top - window.window.top};
}

} // namespace

PaintTarget WindowPaintTarget(HWND hwnd, PaintArea area) {
    const Window* window = FindWindowObject(hwnd);
    if (!window || !IsShownOnScreen(*window))
        return {};
    Window* root = FindWindowObject(RootOf(hwnd));
    Region clip = visibleOutline(*window);
    if (area == PaintArea::Client)
        clip = clip.Intersect(clientInSurface(*window));
    if (window->style & WS_CLIPCHILDREN)
        clip = clip.Subtract(visibleChildren(*window));
    // originOf shifts the origin by the client offset for PaintArea::Client, while the clip stays
    // in surface coordinates.
    return {&root->surface, originOf(*window, area), clip};
}

PaintTarget CurrentPaintTarget(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    // Outside a painting pass the target is empty; inside one, only the part of the client target
    // also in window->painting remains.
    if (!window || !window->painting)
        return {};
    PaintTarget target = WindowPaintTarget(hwnd, PaintArea::Client);
    target.clip = target.clip.Intersect(*window->painting);
    return target;
}

void MarkSurfaceChanged(HWND hwnd) {
    if (Window* root = FindWindowObject(RootOf(hwnd)))
        root->surfaceChanged = true;
}

} // namespace fundara::platform

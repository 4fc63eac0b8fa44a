/*
 * Maintains each window's update region, erase flag and frame flag. InvalidateArea is the core: it
 * clips an area to the client and adds it to the update. Unless the window clips its children, it
 * also passes each visible child the part lying on it, recursing down the tree. The Invalidate and
 * Validate calls turn rectangles and region handles into areas, which are added through
 * InvalidateArea or subtracted from the update. InvalidateTree, ExposeParentArea and ResizeSurface
 * invalidate a subtree or the parent area under a rectangle, or resize a surface.
 */
#include "platform/gdi/RegionApi.h"
#include "platform/paint/PaintApi.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

RECT clientBox(const Window& window) {
    return {0, 0, window.client.Width(), window.client.Height()};
}

Region offsetBy(Region region, LONG dx, LONG dy) {
    region.Offset(dx, dy);
    return region;
}

// The window's own outline in its parent's client coordinates.
Region outlineInParent(const Window& window) {
    if (!window.shape)
        return Region(window.window);
    // The shape is in window coordinates, so it is shifted to the window's position and cut to the
    // window rectangle.
    return offsetBy(*window.shape, window.window.left, window.window.top).Intersect(Region(window.window));
}

// Children take their share of an invalid area of their parent (parent client coordinates): each
// gets what lies on it and is not hidden by a sibling above it that it clips against.
void shareWithChildren(const Window& parent, const Region& area, bool erase) {
    Region above;
    // Children are walked in list order, and each outline joins `above` only after that child's
    // own share is cut, so a child is clipped only against siblings earlier in the list.
    for (HWND hwnd : parent.children) {
        const Window* child = FindWindowObject(hwnd);
        if (!child || !(child->style & WS_VISIBLE))
            continue;
        Region part = area.Intersect(outlineInParent(*child));
        // Without WS_CLIPSIBLINGS, a child takes its whole part even where an earlier sibling
        // covers it, so both are invalidated there.
        if (child->style & WS_CLIPSIBLINGS)
            part = part.Subtract(above);
        // Every child's outline is added, even from a child that does not clip, so later clipping
        // siblings still avoid it.
        above = above.Union(outlineInParent(*child));
        if (part.IsEmpty())
            continue;
        // The child's client rectangle is in parent coordinates. For example, with client
        // (10,30)-(110,130) and part (0,0)-(50,50), the frame is marked, and the part becomes
        // (-10,-30)-(40,20), which InvalidateArea clips to (0,0)-(40,20).
        const bool touchesFrame = !part.Subtract(Region(child->client)).IsEmpty();
        const Region inClient = offsetBy(part, -child->client.left, -child->client.top);
        InvalidateArea(hwnd, &inClient, erase, touchesFrame);
    }
}

void addToUpdate(Window& window, const Region& area, bool erase) {
    if (area.IsEmpty())
        return;
    window.update = window.update.Union(area);
    // The erase request only accumulates here; removeFromUpdate clears it once nothing is left.
    window.eraseNeeded |= erase;
}

void removeFromUpdate(Window& window, const Region* area) {
    // A null area validates everything.
    window.update = area ? window.update.Subtract(*area) : Region();
    // An erase is kept only while something remains to paint.
    if (window.update.IsEmpty())
        window.eraseNeeded = false;
}

Region regionOrWhole(const Window& window, const RECT* rect) {
    return rect ? Region(*rect).Intersect(Region(clientBox(window))) : Region(clientBox(window));
}

} // namespace

void InvalidateArea(HWND hwnd, const Region* area, bool erase, bool frame) {
    Window* window = FindWindowObject(hwnd);
    // A window that IsShownOnScreen rejects collects no update, and its children get nothing
    // through it.
    if (!window || !IsShownOnScreen(*window))
        return;
    const Region client(clientBox(*window));
    const Region part = area ? area->Intersect(client) : client;
    addToUpdate(*window, part, erase);
    window->frameNeedsPaint |= frame;
    // With WS_CLIPCHILDREN, a parent's invalid area never reaches its children.
    if (!(window->style & WS_CLIPCHILDREN))
        shareWithChildren(*window, part, erase);
}

// A window that appears, changes size or moves inside its top-level shows all of itself anew:
// its visible children too, even those its update area would not reach (WS_CLIPCHILDREN).
void InvalidateTree(HWND hwnd) {
    // Passing true for the last argument also marks the frame.
    InvalidateArea(hwnd, nullptr, true, true);
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return;
    // Hidden children are skipped together with their subtrees.
    for (HWND child : window->children)
        if (const Window* kid = FindWindowObject(child); kid && (kid->style & WS_VISIBLE))
            InvalidateTree(child);
}

void ExposeParentArea(const Window& child, const RECT& windowRect) {
    const Window* parent = FindWindowObject(child.parent);
    if (!parent)
        return;
    // The rectangle is taken as parent client coordinates and is erased there.
    const Region area(windowRect);
    InvalidateArea(parent->handle, &area, true, false);
}

void ResizeSurface(Window& window) {
    const LONG width = window.window.Width(), height = window.window.Height();
    // The surface is reallocated only when its size differs, but it is marked changed either way
    // so it is presented again.
    if (window.surface.Width() != width || window.surface.Height() != height)
        window.surface.SetSize(width, height);
    window.surfaceChanged = true;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return FALSE;
    const Region area = regionOrWhole(*window, rect);
    InvalidateArea(hwnd, &area, erase, false);
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    const Region* area = RegionFromHandle(region);
    // A handle that names no region invalidates the whole client area.
    if (!area)
        return InvalidateRect(hwnd, nullptr, erase);
    if (!IsWindow(hwnd))
        return FALSE;
    // The region is used as given; InvalidateArea clips it to the client.
    InvalidateArea(hwnd, area, erase, false);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return FALSE;
    const Region area = regionOrWhole(*window, rect);
    // A null rectangle validates everything, though an area is still computed.
    removeFromUpdate(*window, rect ? &area : nullptr);
    return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN region) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return FALSE;
    // A handle that names no region validates the whole update.
    removeFromUpdate(*window, RegionFromHandle(region));
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return FALSE;
    if (rect)
        *rect = window->update.Bounds();
    // FALSE means there is nothing to paint; the rectangle is written either way.
    return window->update.IsEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL) {
    const Window* window = FindWindowObject(hwnd);
    Region* target = RegionFromHandle(region);
    if (!window || !target)
        return ERROR;
    *target = window->update;
    return RegionKind(*target);
}

} // namespace fundara::platform

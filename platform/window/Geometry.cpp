/*
 * Maps points between a window's client area, its parent and the screen, and finds the window
 * under a point. The conversions all rest on the on-screen origins from ClientOriginOnScreen and
 * WindowOriginOnScreen. The search walks a sibling list in order, where the first visible match
 * wins. It descends into a window's children only when the point lies in its client rectangle,
 * converting the point into that client's coordinates, and answers the window itself when no child
 * holds it.
 */
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

POINT screenOriginOf(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    return window ? ClientOriginOnScreen(*window) : POINT{};
}

// The point (parent client coordinates) lies on the window: in its rectangle and in its shape.
bool covers(const Window& window, POINT p) {
    if (!inside(window.window, p))
        return false;
    // The shape is tested relative to the window's top left. Without a shape, the whole rectangle
    // counts.
    return !window.shape || window.shape->Contains(p.x - window.window.left, p.y - window.window.top);
}

bool excluded(HWND hwnd, const std::vector<HWND>& skip) { return std::find(skip.begin(), skip.end(), hwnd) != skip.end(); }

HWND deepestAt(const std::vector<HWND>& siblings, POINT p, const std::vector<HWND>& skip) {
    for (HWND hwnd : siblings) {
        const Window* window = FindWindowObject(hwnd);
        if (!window || !(window->style & WS_VISIBLE) || excluded(hwnd, skip) || !covers(*window, p))
            continue;
        // Only child windows are skipped when disabled; a disabled top-level window can still be
        // found. A skipped window lets the search go on to later siblings.
        if (!IsTopLevel(*window) && (window->style & WS_DISABLED))
            continue;
        const POINT inClient{p.x - window->client.left, p.y - window->client.top};
        if (inside(window->client, p))
            if (HWND child = deepestAt(window->children, inClient, skip))
                return child;
        // A point in the frame, or in the client with no child under it, answers the window
        // itself.
        return hwnd;
    }
    return nullptr;
}

} // namespace

// Top-level windows are searched with the screen point as it stands.
HWND FindWindowAt(POINT screen, const std::vector<HWND>& skip) { return deepestAt(System().topLevels, screen, skip); }

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    const Window* window = FindWindowObject(hwnd);
    if (!window || !rect)
        return FALSE;
    const POINT origin = WindowOriginOnScreen(*window);
    *rect = {origin.x, origin.y, origin.x + window->window.Width(), origin.y + window->window.Height()};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    const Window* window = FindWindowObject(hwnd);
    if (!window || !rect)
        return FALSE;
    *rect = {0, 0, window->client.Width(), window->client.Height()};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    if (!IsWindow(hwnd) || !point)
        return FALSE;
    const POINT origin = screenOriginOf(hwnd);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    if (!IsWindow(hwnd) || !point)
        return FALSE;
    const POINT origin = screenOriginOf(hwnd);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    // An unknown or null handle yields origin (0, 0), so it maps as the screen. With from at (100,
    // 50) and to at (30, 20), every point moves by (70, 30), and that offset is packed into the
    // result.
    const POINT a = screenOriginOf(from), b = screenOriginOf(to);
    const LONG dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return int(MAKELPARAM(dx, dy));
}

HWND WindowFromPoint(POINT screenPoint) { return FindWindowAt(screenPoint, {}); }

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
    const Window* window = FindWindowObject(parent);
    // The point must lie in the parent's client area. Only direct children are checked, by
    // rectangle and shape, with the first one in list order winning. A client point on no child
    // answers the parent.
    if (!window || !inside({0, 0, window->client.Width(), window->client.Height()}, clientPoint))
        return nullptr;
    for (HWND hwnd : window->children)
        if (const Window* child = FindWindowObject(hwnd); child && covers(*child, clientPoint))
            return hwnd;
    return parent;
}

} // namespace fundara::platform

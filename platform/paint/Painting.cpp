/*
 * Produces WM_PAINT for the queue and carries out painting. FindPaintMessage walks top-level
 * windows and their children depth first for the first visible window with an update region or a
 * pending frame. On the way, it sends WM_NCPAINT to windows whose frame alone is invalid.
 * BeginPaint moves the update region into the window's painting area, clears it and marks the
 * surface changed; EndPaint drops the painting area. PresentChangedSurfaces hands marked surfaces
 * to the host, and UpdateWindow paints a whole subtree by sending rather than queuing.
 */
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RegionApi.h"
#include "platform/host/Host.h"
#include "platform/message/MessageApi.h"
#include "platform/message/QueueSources.h"
#include "platform/paint/PaintApi.h"
#include "platform/paint/PaintTarget.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

bool needsPaint(const Window& window) { return !window.update.IsEmpty() || window.frameNeedsPaint; }

// A window whose frame alone is invalid gets its WM_NCPAINT at once; there is nothing to WM_PAINT.
void paintFrameNow(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    if (!window || !window->frameNeedsPaint)
        return;
    // The flag is cleared before sending, so a nested call made during WM_NCPAINT does not send it
    // again.
    window->frameNeedsPaint = false;
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
    MarkSurfaceChanged(hwnd);
}

HWND findInvalid(const std::vector<HWND>& windows, HWND filter) {
    for (HWND hwnd : windows) {
        const Window* window = FindWindowObject(hwnd);
        // A hidden window is skipped together with its whole subtree.
        if (!window || !(window->style & WS_VISIBLE))
            continue;
        const bool matches = !filter || hwnd == filter || IsChild(filter, hwnd);
        // Only a window whose update is empty gets its frame painted here; a window with an update
        // keeps its frame pending for BeginPaint.
        if (matches && window->update.IsEmpty())
            paintFrameNow(hwnd);
        // The window may be gone after WM_NCPAINT, so the earlier pointer is not reused.
        window = FindWindowObject(hwnd);
        if (window && matches && needsPaint(*window))
            return hwnd;
        // Children are searched even when their parent did not match, so a filter naming a child
        // still finds it under an unmatched top-level window.
        if (window)
            if (HWND child = findInvalid(window->children, filter))
                return child;
    }
    return nullptr;
}

// Converts a client-coordinate area into surface coordinates and cuts it to the visible part. For
// example, with the client origin at (10,30) in the surface, the area (0,0)-(50,20) becomes
// (10,30)-(60,50) before clipping.
Region surfaceArea(const Window& window, const Region& clientArea) {
    const PaintTarget target = WindowPaintTarget(window.handle, PaintArea::Client);
    Region area = clientArea;
    area.Offset(target.origin.x, target.origin.y);
    return area.Intersect(target.clip);
}

void paintTree(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    if (!window || !(window->style & WS_VISIBLE))
        return;
    if (!window->update.IsEmpty())
        SendMessage(hwnd, WM_PAINT, 0, 0);
    else
        paintFrameNow(hwnd);
    window = FindWindowObject(hwnd);
    if (!window)
        return;
    // The list is copied because painting a child may create or destroy windows, which would
    // change the list being walked.
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        paintTree(child);
}

} // namespace

bool FindPaintMessage(HWND filter, MSG* msg) {
    const HWND hwnd = findInvalid(System().topLevels, filter);
    if (!hwnd)
        return false;
    *msg = MSG{};
    msg->hwnd = hwnd;
    msg->message = WM_PAINT;
    msg->time = GetTickCount();
    msg->pt = System().mouse.cursor;
    return true;
}

void PresentChangedSurfaces() {
    for (HWND hwnd : System().topLevels) {
        Window* window = FindWindowObject(hwnd);
        // A hidden surface keeps its flag, so it is presented on the first pass after it is shown.
        if (!window || !window->surfaceChanged || !(window->style & WS_VISIBLE))
            continue;
        window->surfaceChanged = false;
        CurrentHost().PresentSurface(hwnd, window->surface);
    }
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    paintFrameNow(hwnd);
    Window* window = FindWindowObject(hwnd);
    if (!window || !paint)
        return nullptr;
    *paint = PAINTSTRUCT{};
    // The erase flag is read before the flags are cleared below, since WM_ERASEBKGND is sent only
    // after that.
    const bool erase = window->eraseNeeded;
    paint->rcPaint = window->update.Bounds();
    // The painting area is set before CurrentPaintTarget, so the context is clipped to what was
    // invalid.
    window->painting = surfaceArea(*window, window->update);
    // The update is cleared before the procedure draws, so anything invalidated while drawing
    // starts a new update instead of being lost.
    window->update = Region();
    window->eraseNeeded = false;
    MarkSurfaceChanged(hwnd);
    const PaintTarget target = CurrentPaintTarget(hwnd);
    if (target.surface)
        paint->hdc = CreateSurfaceDC(*target.surface, target.origin, target.clip);
    if (erase)
        paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, WPARAM(paint->hdc), 0) ? FALSE : TRUE;
    return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    Window* window = FindWindowObject(hwnd);
    // The context is deleted even when the window no longer exists.
    if (paint && paint->hdc)
        DeleteDC(paint->hdc);
    if (!window)
        return FALSE;
    window->painting.reset();
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    if (!IsWindow(hwnd))
        return FALSE;
    paintTree(hwnd);
    return TRUE;
}

} // namespace fundara::platform

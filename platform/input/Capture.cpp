/*
 * Keeps the mouse capture, leave tracking and cursor shape in the shared system state and answers
 * queries about them. Every capture change goes through changeCapture, which notifies the window
 * losing capture. SetCursor is the only function here that calls the host, and it passes the
 * cursor handle's value as the pointer shape number.
 */
#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

void changeCapture(HWND to) {
    // The new owner is stored before WM_CAPTURECHANGED is sent, so the losing window's handler
    // sees the new capture. Setting the same window again sends nothing.
    const HWND old = std::exchange(System().focus.capture, to);
    if (old && old != to)
        SendMessage(old, WM_CAPTURECHANGED, 0, LPARAM(to));
}

} // namespace

HWND SetCapture(HWND hwnd) {
    const HWND old = System().focus.capture;
    // An invalid handle leaves capture unchanged, but the current owner is still returned.
    if (IsWindow(hwnd))
        changeCapture(hwnd);
    return old;
}

BOOL ReleaseCapture() {
    changeCapture(nullptr);
    return TRUE;
}

HWND GetCapture() {
    return System().focus.capture;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
    if (!track)
        return FALSE;
    MouseState& mouse = System().mouse;
    if (track->dwFlags & TME_QUERY) {
        // Reports only the active request: TME_LEAVE, plus TME_NONCLIENT as set, or no flags and a
        // null window when nothing is tracked.
        track->dwFlags = mouse.tracking ? (TME_LEAVE | (mouse.trackingNonClient ? TME_NONCLIENT : 0)) : 0;
        track->hwndTrack = mouse.tracking;
        return TRUE;
    }
    if (track->dwFlags & TME_CANCEL) {
        // Cancels only when the given window is the one being tracked.
        if (mouse.tracking == track->hwndTrack)
            mouse.tracking = nullptr;
        return TRUE;
    }
    if (!(track->dwFlags & TME_LEAVE) || !IsWindow(track->hwndTrack))
        return FALSE;
    mouse.tracking = track->hwndTrack;
    mouse.trackingNonClient = (track->dwFlags & TME_NONCLIENT) != 0;
    // Checked at once, so a request made while the mouse is already elsewhere posts its leave
    // message now.
    CheckMouseLeave();
    return TRUE;
}

BOOL GetCursorPos(POINT* point) {
    if (!point)
        return FALSE;
    *point = System().mouse.cursor;
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = std::exchange(System().mouse.shape, cursor);
    // The host is called only when the shape changes to a non-null cursor; a null cursor is
    // recorded but never sent to the host.
    if (cursor != previous && cursor)
        CurrentHost().SetPointerShape(int(reinterpret_cast<uintptr_t>(cursor)));
    return previous;
}

HCURSOR GetCursor() {
    return System().mouse.shape;
}

HCURSOR LoadCursor(HINSTANCE instance, const char* name) {
    const auto id = reinterpret_cast<uintptr_t>(name);
    // Only the built-in cursors resolve, and only with no instance; their handle is the ID itself,
    // e.g. IDC_HAND gives handle 32649.
    return !instance && id >= 32512 && id <= 32649 ? reinterpret_cast<HCURSOR>(id) : nullptr;
}

// Clears every mouse record that names the window, without sending WM_CAPTURECHANGED.
void ForgetMouseStateOf(HWND hwnd) {
    MouseState& mouse = System().mouse;
    if (mouse.tracking == hwnd)
        mouse.tracking = nullptr;
    if (mouse.lastClick.hwnd == hwnd)
        mouse.lastClick = {};
    if (System().focus.capture == hwnd)
        System().focus.capture = nullptr;
}

} // namespace fundara::platform

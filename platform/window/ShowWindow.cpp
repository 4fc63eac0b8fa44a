/*
 * Carries out ShowWindow's commands as hide, show, minimise, maximise and restore. Each one
 * adjusts the window's minimise and maximise style bits and then places the window with
 * SetWindowPos. The normal rectangle is saved only while the window is neither minimised nor
 * maximised, so restore can return to it. A minimise from the maximised state is recorded, and a
 * restore from it then maximises again. WM_SHOWWINDOW goes out before a hidden window is shown or
 * a visible one is hidden.
 */
#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/Internals.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

// Minimised windows park far off the screen, as the classic desktop with a task bar does.
constexpr LONG parkingSpot = -32000;

UINT showFlags(const Window& window, bool activate) {
    // SWP_SHOWWINDOW is added only for a window not yet visible.
    UINT flags = (window.style & WS_VISIBLE) ? 0 : SWP_SHOWWINDOW;
    // Child windows, and any call told not to activate, keep their z-order and activation.
    if (!activate || !IsTopLevel(window))
        flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    return flags;
}

void announceShow(HWND hwnd, const Window& window) {
    if (!(window.style & WS_VISIBLE))
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
}

void rememberNormal(Window& window) {
    // Minimising a maximised window therefore keeps the rectangle saved before it was maximised.
    if (!(window.style & (WS_MINIMIZE | WS_MAXIMIZE)))
        window.normal = window.window;
}

void moveTo(HWND hwnd, const RECT& rect, UINT flags) {
    // SWP_FRAMECHANGED is added because changing the minimise or maximise bits can change the
    // frame.
    SetWindowPos(hwnd, HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(), flags | SWP_FRAMECHANGED);
}

BOOL hide(HWND hwnd, const Window& window) {
    // Hiding a window that is already hidden answers FALSE, which is also the was-visible answer.
    if (!(window.style & WS_VISIBLE))
        return FALSE;
    SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void show(HWND hwnd, const Window& window, bool activate) {
    if (window.style & WS_VISIBLE)
        return;
    announceShow(hwnd, window);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | showFlags(window, activate));
}

void minimize(HWND hwnd, Window& window, bool activate) {
    // A window that is minimised but hidden still continues, so it gets shown.
    if (IsMinimized(window) && (window.style & WS_VISIBLE))
        return;
    rememberNormal(window);
    // This must be read before the next line clears WS_MAXIMIZE.
    window.restoreToMaximized = (window.style & WS_MAXIMIZE) != 0;
    window.style = (window.style & ~WS_MAXIMIZE) | WS_MINIMIZE;
    announceShow(hwnd, window);
    // With a 160 by 24 minimised size this is (-32000, -32000) to (-31840, -31976).
    const RECT parked{parkingSpot, parkingSpot, parkingSpot + GetSystemMetrics(SM_CXMINIMIZED),
                      parkingSpot + GetSystemMetrics(SM_CYMINIMIZED)};
    const UINT flags = showFlags(window, activate);
    DropFocusFrom(hwnd, true);
    moveTo(hwnd, parked, flags);
    CurrentHost().MinimizeSurface(hwnd, true);
    // When the window is not to be activated but is active, activation passes to another window.
    if (!activate && GetActiveWindow() == hwnd)
        ActivateOtherWindow(hwnd);
}

RECT maximizedRect(HWND hwnd) {
    const MINMAXINFO info = QueryMinMaxInfo(hwnd);
    // Built from the maximised position and size that QueryMinMaxInfo answers.
    return {info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
            info.ptMaxPosition.y + info.ptMaxSize.y};
}

void leaveMinimized(HWND hwnd, Window& window) {
    if (IsMinimized(window))
        CurrentHost().MinimizeSurface(hwnd, false);
}

void maximize(HWND hwnd, Window& window) {
    if ((window.style & WS_MAXIMIZE) && (window.style & WS_VISIBLE))
        return;
    rememberNormal(window);
    leaveMinimized(hwnd, window);
    window.style = (window.style & ~WS_MINIMIZE) | WS_MAXIMIZE;
    announceShow(hwnd, window);
    moveTo(hwnd, maximizedRect(hwnd), showFlags(window, true));
}

void restore(HWND hwnd, Window& window, bool activate) {
    // A window minimised from the maximised state returns to maximised.
    if (IsMinimized(window) && window.restoreToMaximized) {
        maximize(hwnd, window);
        return;
    }
    // A window already in the normal state is only shown.
    if (!(window.style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        show(hwnd, window, activate);
        return;
    }
    // This must run before the bits are cleared, since it tests IsMinimized.
    leaveMinimized(hwnd, window);
    window.style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    announceShow(hwnd, window);
    moveTo(hwnd, window.normal, showFlags(window, activate));
}

} // namespace

BOOL ShowWindow(HWND hwnd, int command) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return FALSE;
    // Read before the command runs and answered for every command except SW_HIDE.
    const BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
    switch (command) {
    case SW_HIDE:
        return hide(hwnd, *window);
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        minimize(hwnd, *window, false);
        break;
    case SW_SHOWMINIMIZED:
        minimize(hwnd, *window, true);
        break;
    case SW_SHOWMAXIMIZED:
        maximize(hwnd, *window);
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        restore(hwnd, *window, true);
        break;
    case SW_SHOWNOACTIVATE:
        restore(hwnd, *window, false);
        break;
    case SW_SHOWNA:
        show(hwnd, *window, false);
        break;
    default:
        // Any command not listed shows the window and activates it.
        show(hwnd, *window, true);
        break;
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    return window && IsShownOnScreen(*window);
}

BOOL IsIconic(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    return window && IsMinimized(*window);
}

BOOL IsZoomed(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    // Only the style bit is tested, so a hidden maximised window still counts as zoomed.
    return window && (window->style & WS_MAXIMIZE);
}

} // namespace fundara::platform

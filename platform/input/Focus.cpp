/*
 * Keeps track of keyboard focus and whether windows are enabled. SetFocus checks the target, lets
 * CBT hooks refuse it and activates its top-level root first. Only after that does moveFocus swap
 * the focus and send WM_KILLFOCUS and WM_SETFOCUS. Activation and disabling call back into this
 * file to move focus into an activated root or drop it from a window.
 */
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

bool holdsFocus(HWND hwnd) {
    const HWND focus = System().focus.focus;
    // True when focus is on the window itself or on any of its descendants.
    return focus && (focus == hwnd || IsChild(hwnd, focus));
}

// The focus variable changes first, so that both handlers see the new state.
void moveFocus(HWND from, HWND to) {
    System().focus.focus = to;
    if (from)
        SendMessage(from, WM_KILLFOCUS, WPARAM(to), 0);
    // WM_SETFOCUS is skipped if the WM_KILLFOCUS handler has already moved focus elsewhere.
    if (to && System().focus.focus == to)
        SendMessage(to, WM_SETFOCUS, WPARAM(from), 0);
}

bool activateRootOf(HWND hwnd) {
    const HWND root = RootOf(hwnd);
    return root == System().focus.active || ActivateWindow(root, ActivationCause::Program);
}

} // namespace

HWND SetFocus(HWND hwnd) {
    const HWND old = System().focus.focus;
    // Setting the current focus again sends nothing, and this includes null when nothing has
    // focus.
    if (hwnd == old)
        return old;
    if (hwnd) {
        const Window* window = FindWindowObject(hwnd);
        if (!window || (window->style & WS_DISABLED))
            return nullptr;
        if (CallCbtHooks(HCBT_SETFOCUS, WPARAM(hwnd), LPARAM(old)) != 0 || !activateRootOf(hwnd))
            return nullptr;
    }
    // Read again because the hooks and the activation above may already have moved focus.
    const HWND current = System().focus.focus;
    if (current != hwnd)
        moveFocus(current, hwnd);
    return old;
}

HWND GetFocus() { return System().focus.focus; }

void DropFocusFrom(HWND hwnd, bool tellWindows) {
    if (!holdsFocus(hwnd))
        return;
    if (!tellWindows) {
        System().focus.focus = nullptr;
        return;
    }
    const Window* window = FindWindowObject(hwnd);
    // A child passes focus to its parent; a top-level window leaves nothing focused.
    moveFocus(System().focus.focus, window && !IsTopLevel(*window) ? window->parent : nullptr);
}

BOOL IsWindowEnabled(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    return window && !(window->style & WS_DISABLED);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return FALSE;
    const BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    // Nothing changes when the window is already in the requested state; the return value says
    // whether it was disabled before.
    if (bool(enable) == !wasDisabled)
        return wasDisabled;
    if (enable) {
        window->style &= ~WS_DISABLED;
    } else {
        // WM_CANCELMODE is sent first so the window can end any mode it is in. The window is then
        // looked up again, since the handler may destroy it.
        SendMessage(hwnd, WM_CANCELMODE, 0, 0);
        if ((window = FindWindowObject(hwnd)))
            window->style |= WS_DISABLED;
        if (holdsFocus(hwnd))
            SetFocus(nullptr);
        if (GetCapture() == hwnd)
            ReleaseCapture();
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

void MoveFocusInto(HWND root) {
    if (holdsFocus(root) || !IsWindow(root))
        return;
    // A minimised root takes no focus; focus is cleared instead.
    moveFocus(System().focus.focus, IsIconic(root) ? nullptr : root);
}

} // namespace fundara::platform

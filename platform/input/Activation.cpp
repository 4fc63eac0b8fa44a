/*
 * Moves activation among top-level windows and keeps the top-level list in owner order.
 * ActivateWindow stores the new active handle in the shared focus state before sending any
 * message. It then deactivates the old window and sends WM_ACTIVATEAPP to every top level when
 * activation starts or ends. Finally it activates the new window, which raises it, tells the host
 * and moves focus into it. The front of the top-level list is the topmost window, and
 * KeepOwnedAboveOwners and RestackOnHost keep that list and the host's stacking in step.
 */
#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

void tellApplication(bool active) {
    // Iterates a copy, so the loop stays valid even if a handler changes the top-level list.
    const std::vector<HWND> windows = System().topLevels;
    for (HWND hwnd : windows)
        SendMessage(hwnd, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

void deactivate(HWND old, HWND next) {
    if (!IsWindow(old))
        return;
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    // The low word is WA_INACTIVE and the high word the minimised flag; lParam carries the window
    // gaining activation.
    SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)), LPARAM(next));
}

void raise(HWND hwnd) {
    // Restacks only when the window is not already at the front; the flags leave position, size
    // and activation unchanged.
    if (!System().topLevels.empty() && System().topLevels.front() != hwnd)
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void activate(HWND hwnd, HWND old, ActivationCause cause) {
    raise(hwnd);
    CurrentHost().ActivateSurface(hwnd);
    SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
    const WORD state = cause == ActivationCause::Click ? WA_CLICKACTIVE : WA_ACTIVE;
    SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(state, IsIconic(hwnd)), LPARAM(old));
    // A WM_ACTIVATE handler may have activated another window, so focus moves in only if this one
    // is still active.
    if (System().focus.active == hwnd)
        MoveFocusInto(hwnd);
}

bool canTakeActivation(HWND hwnd, HWND leaving) {
    const Window* window = FindWindowObject(hwnd);
    // Only a visible, enabled, not minimised window other than the one leaving qualifies; a null
    // or unknown handle fails the lookup.
    return window && hwnd != leaving && (window->style & WS_VISIBLE) && !(window->style & WS_DISABLED) &&
           !IsMinimized(*window);
}

} // namespace

bool ActivateWindow(HWND hwnd, ActivationCause cause) {
    FocusState& state = System().focus;
    if (hwnd == state.active)
        return true;
    const Window* window = FindWindowObject(hwnd);
    // Null is allowed and means nothing becomes active; any other handle must be a top-level
    // window.
    if (hwnd && (!window || !IsTopLevel(*window)))
        return false;
    CBTACTIVATESTRUCT cbt{cause == ActivationCause::Click, state.active};
    // A hook returning nonzero vetoes the activation; deactivating to null is not offered to
    // hooks.
    if (hwnd && CallCbtHooks(HCBT_ACTIVATE, WPARAM(hwnd), LPARAM(&cbt)) != 0)
        return false;
    const HWND old = state.active;
    state.active = hwnd;
    deactivate(old, hwnd);
    // WM_ACTIVATEAPP goes out only when the application as a whole gains or loses activation, that
    // is, from none to some or from some to none.
    if (!old || !hwnd)
        tellApplication(hwnd != nullptr);
    if (hwnd)
        activate(hwnd, old, cause);
    else
        SetFocus(nullptr);
    return true;
}

void ActivateOtherWindow(HWND leaving) {
    const Window* window = FindWindowObject(leaving);
    // Prefers the owner, then the first eligible window in top-level order (topmost first), and
    // otherwise activates nothing.
    if (window && canTakeActivation(window->owner, leaving)) {
        ActivateWindow(window->owner, ActivationCause::Program);
        return;
    }
    for (HWND hwnd : System().topLevels)
        if (canTakeActivation(hwnd, leaving)) {
            ActivateWindow(hwnd, ActivationCause::Program);
            return;
        }
    ActivateWindow(nullptr, ActivationCause::Program);
}

void KeepOwnedAboveOwners() {
    auto& list = System().topLevels;
    // Repeats until a full pass moves nothing; each move restarts the scan because erasing and
    // inserting shift the indices.
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t i = 0; i < list.size() && !moved; ++i) {
            const Window* window = FindWindowObject(list[i]);
            auto owner = window ? std::find(list.begin(), list.end(), window->owner) : list.end();
            // Skips windows with no owner in the list, and windows whose owner lies after them,
            // since those already sit above their owner.
            if (owner == list.end() || size_t(owner - list.begin()) > i)
                continue;
            const HWND hwnd = list[i];
            list.erase(list.begin() + std::ptrdiff_t(i));
            // Reinserted just before its owner, so it sits directly above it. Example: in [B, A]
            // where B owns A, A at index 1 finds its owner at 0 and moves, giving [A, B].
            list.insert(std::find(list.begin(), list.end(), window->owner), hwnd);
            moved = true;
        }
    }
}

void RestackOnHost() {
    HWND above = nullptr;
    // Each surface is restacked below the one before it; the first is passed null for above.
    for (HWND hwnd : System().topLevels) {
        CurrentHost().RestackSurface(hwnd, above);
        above = hwnd;
    }
}

HWND SetActiveWindow(HWND hwnd) {
    const HWND old = System().focus.active;
    // Returns the previous active window on success and null when the activation is refused.
    return ActivateWindow(hwnd, ActivationCause::Program) ? old : nullptr;
}

HWND GetActiveWindow() { return System().focus.active; }
HWND GetForegroundWindow() { return System().focus.active; }
BOOL SetForegroundWindow(HWND hwnd) { return ActivateWindow(hwnd, ActivationCause::Program) ? TRUE : FALSE; }

} // namespace fundara::platform

/*
 * Tears a window down in stages. DestroyWindow refuses unknown windows, windows already being
 * destroyed and a CBT hook veto; it then tells the ancestors, hides the window, hands activation
 * on and destroys the top-level windows it owns. Next, sendDestroy sends WM_DESTROY down the tree,
 * parents first, and release sends WM_NCDESTROY back up, children first. Only after a window's
 * WM_NCDESTROY do forget and unlink drop its menus, timers, mouse and focus state, queued
 * messages, list entry and table entry. Both passes look the window up again after each message,
 * since a handler may already have freed it.
 */
#include "platform/controls/Menu.h"
#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

void hide(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    // An already hidden window is left alone. A top-level window hides through SetWindowPos with
    // SWP_NOACTIVATE, and DestroyWindow picks the next active window itself right after.
    if (!window || !(window->style & WS_VISIBLE))
        return;
    if (IsTopLevel(*window))
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    else
        ShowWindow(hwnd, SW_HIDE);
}

void destroyOwnedWindows(HWND owner) {
    // DestroyWindow changes the window lists, so the owned handles are gathered before any of them
    // is destroyed.
    std::vector<HWND> owned;
    for (HWND top : System().topLevels)
        if (const Window* window = FindWindowObject(top); window && window->owner == owner)
            owned.push_back(top);
    for (HWND hwnd : owned)
        DestroyWindow(hwnd);
}

// WM_DESTROY reaches a window before its children.
void sendDestroy(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return;
    // Setting this first makes a DestroyWindow call made from a WM_DESTROY handler return FALSE
    // instead of starting a second teardown.
    window->destroying = true;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    // The handler may have freed the window. The children are copied because a handler may change
    // the list while it is being walked.
    window = FindWindowObject(hwnd);
    if (!window)
        return;
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        sendDestroy(child);
}

void unlink(const Window& window) {
    auto& siblings = SiblingsOf(window);
    // Removes the handle from the list that SiblingsOf answers. A top-level window's host surface
    // goes with it.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    if (IsTopLevel(window))
        CurrentHost().DestroySurface(window.handle);
}

void forget(HWND hwnd) {
    if (Window* window = FindWindowObject(hwnd)) {
        DestroyMenu(window->systemMenu);
        DestroyMenu(window->menu);
    }
    KillTimersOf(hwnd);
    ForgetMouseStateOf(hwnd);
    DropFocusFrom(hwnd, false);
    // Messages posted to the handle, or queued as input for it, are dropped so none reaches a
    // stale handle.
    auto& posted = System().queue.posted;
    posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const MSG& m) { return m.hwnd == hwnd; }),
                 posted.end());
    auto& input = System().queue.input;
    input.erase(std::remove_if(input.begin(), input.end(), [&](const MSG& m) { return m.hwnd == hwnd; }), input.end());
}

// WM_NCDESTROY reaches the children before their parent; then the handles go stale.
void release(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return;
    const std::vector<HWND> children = window->children;
    // Children are released first, from a copy, because each release removes a child from this
    // list.
    for (HWND child : children)
        release(child);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    // If the window outlived its WM_NCDESTROY handler, its state, its list entry and its table
    // entry are removed. The children were already removed by their own release.
    if ((window = FindWindowObject(hwnd))) {
        forget(hwnd);
        unlink(*window);
        System().windows.Remove(reinterpret_cast<uintptr_t>(hwnd));
    }
}

} // namespace

BOOL DestroyWindow(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    if (!window || window->destroying)
        return FALSE;
    // A nonzero hook answer cancels the destruction before any message is sent.
    if (CallCbtHooks(HCBT_DESTROYWND, WPARAM(hwnd), 0) != 0)
        return FALSE;
    NotifyParentsOf(hwnd, WM_DESTROY);
    hide(hwnd);
    if (GetActiveWindow() == hwnd)
        ActivateOtherWindow(hwnd);
    // Owned top-level windows are destroyed before their owner sees WM_DESTROY.
    destroyOwnedWindows(hwnd);
    sendDestroy(hwnd);
    release(hwnd);
    return TRUE;
}

void AbandonCreation(HWND hwnd, bool linked) {
    // linked tells whether the window already sits in the window lists. A linked window goes
    // through release and so sees WM_NCDESTROY; an unlinked one only leaves the window table.
    if (linked) {
        release(hwnd);
        return;
    }
    System().windows.Remove(reinterpret_cast<uintptr_t>(hwnd));
}

} // namespace fundara::platform

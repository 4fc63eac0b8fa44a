/*
 * Moves, sizes, restacks, shows and hides windows through a single path in SetWindowPos. The
 * request is first trimmed of parts that change nothing, offered to the procedure in
 * WM_WINDOWPOSCHANGING, then turned into new window and client rectangles, asking WM_NCCALCSIZE
 * when the size or frame changes. The rectangles and visibility are then stored, the host surface
 * of a top-level window is updated, areas are invalidated, activation is handled and
 * WM_WINDOWPOSCHANGED reports the final WINDOWPOS. The window is looked up again after every sent
 * message because a handler may destroy it.
 */
#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/FrameGeometry.h"
#include "platform/window/Internals.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

// Compares against the window rectangle's width and height.
bool sameSize(const RECT& a, int cx, int cy) { return a.Width() == cx && a.Height() == cy; }

// Drops the parts of a request that change nothing, so that the messages tell what really changes.
void normalizeFlags(const Window& window, WINDOWPOS& pos) {
    const bool visible = (window.style & WS_VISIBLE) != 0;
    if (visible)
        pos.flags &= ~SWP_SHOWWINDOW;
    else
        pos.flags &= ~SWP_HIDEWINDOW;
    // A window at 10,10 to 110,60 asked for cx 100 and cy 50 gets SWP_NOSIZE, even if the caller
    // did not ask for it.
    if (sameSize(window.window, pos.cx, pos.cy))
        pos.flags |= SWP_NOSIZE;
    if (window.window.left == pos.x && window.window.top == pos.y)
        pos.flags |= SWP_NOMOVE;
    if (pos.hwndInsertAfter == window.handle)
        pos.flags |= SWP_NOZORDER;
    // Child windows are never activated by this path.
    if (!IsTopLevel(window))
        pos.flags |= SWP_NOACTIVATE;
    // The caller's numbers are replaced by the current ones. BringWindowToTop's 0,0,0,0 thus
    // becomes the window's own rectangle.
    if (pos.flags & SWP_NOSIZE) {
        pos.cx = window.window.Width();
        pos.cy = window.window.Height();
    }
    if (pos.flags & SWP_NOMOVE) {
        pos.x = window.window.left;
        pos.y = window.window.top;
    }
}

RECT newClientRect(HWND hwnd, const RECT& newWindow, const RECT& oldWindow, const RECT& oldClient, WINDOWPOS& pos) {
    // With no size or frame change the client area only follows the move. A window moved from
    // 10,10 to 30,15 shifts a client left,top of 14,40 to 34,45.
    if ((pos.flags & SWP_NOSIZE) && !(pos.flags & SWP_FRAMECHANGED)) {
        RECT client = oldClient;
        const LONG dx = newWindow.left - oldWindow.left, dy = newWindow.top - oldWindow.top;
        return {client.left + dx, client.top + dy, client.right + dx, client.bottom + dy};
    }
    // rgrc holds the new window, the old window and the old client. The procedure writes the new
    // client into rgrc[0].
    NCCALCSIZE_PARAMS params{{newWindow, oldWindow, oldClient}, &pos};
    SendMessage(hwnd, WM_NCCALCSIZE, TRUE, LPARAM(&params));
    return params.rgrc[0];
}

void restack(Window& window, HWND insertAfter) {
    auto& siblings = SiblingsOf(window);
    // The window is always among its siblings, so the erase finds it. The list runs top of the
    // z-order first.
    siblings.erase(std::find(siblings.begin(), siblings.end(), window.handle));
    if (insertAfter == HWND_BOTTOM) {
        siblings.push_back(window.handle);
    } else {
        auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
        // Goes just below insertAfter, or to the top when insertAfter is not a sibling.
        siblings.insert(after == siblings.end() ? siblings.begin() : after + 1, window.handle);
    }
    // Only top-level order reaches the host. Owned windows are kept above their owners before the
    // host is told the new order.
    if (IsTopLevel(window)) {
        KeepOwnedAboveOwners();
        RestackOnHost();
    }
}

void syncHost(Window& window, UINT flags) {
    if (!IsTopLevel(window))
        return;
    Host& host = CurrentHost();
    if (!(flags & SWP_NOSIZE))
        ResizeSurface(window);
    if (!(flags & SWP_NOSIZE) || !(flags & SWP_NOMOVE))
        host.MoveSurface(window.handle, window.window);
    if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))
        host.ShowSurface(window.handle, (flags & SWP_SHOWWINDOW) != 0);
}

void redraw(Window& window, const RECT& oldWindow, UINT flags) {
    // The window counts as changed when it was resized, had its frame changed or was shown.
    const bool changed = !(flags & SWP_NOSIZE) || (flags & (SWP_FRAMECHANGED | SWP_SHOWWINDOW));
    const bool moved = !(flags & SWP_NOMOVE);
    // A child that moves, resizes or hides uncovers the parent area under its old rectangle. A
    // top-level window has its own surface instead.
    if (!IsTopLevel(window) && (moved || changed || (flags & SWP_HIDEWINDOW)))
        ExposeParentArea(window, oldWindow);
    // SWP_NOREDRAW and hidden windows skip self-invalidation, but the parent exposure above has
    // already happened.
    if ((flags & SWP_NOREDRAW) || !(window.style & WS_VISIBLE))
        return;
    // A top-level window that only moves is not repainted, because its surface moves with it.
    if (changed || (moved && !IsTopLevel(window)))
        InvalidateTree(window.handle);
}

void apply(Window& window, const WINDOWPOS& pos, const RECT& newWindow, const RECT& newClient) {
    window.window = newWindow;
    window.client = newClient;
    if (pos.flags & SWP_SHOWWINDOW)
        window.style |= WS_VISIBLE;
    if (pos.flags & SWP_HIDEWINDOW)
        window.style &= ~WS_VISIBLE;
    // Restacking comes after the rectangles are stored, so restack and the host see the new
    // geometry.
    if (!(pos.flags & SWP_NOZORDER))
        restack(window, pos.hwndInsertAfter);
}

void markClientChanges(WINDOWPOS& pos, const RECT& oldClient, const RECT& newClient) {
    // Compared after WM_NCCALCSIZE, so the client rect the procedure settled on decides these
    // flags.
    if (oldClient.Width() == newClient.Width() && oldClient.Height() == newClient.Height())
        pos.flags |= SWP_NOCLIENTSIZE;
    if (oldClient.left == newClient.left && oldClient.top == newClient.top)
        pos.flags |= SWP_NOCLIENTMOVE;
}

// A hidden window hands activation to the next window, then the focus goes where that leaves it.
void afterHide(HWND hwnd) {
    // Activation moves on before the focus is dropped, so the focus lands within the newly active
    // window.
    if (GetActiveWindow() == hwnd)
        ActivateOtherWindow(hwnd);
    DropFocusFrom(hwnd, true);
}

} // namespace

// Resizable frames and overlapped top-level windows qualify. A WS_POPUP without WS_THICKFRAME does
// not.
bool WantsMinMaxInfo(DWORD style) { return (style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD)); }

MINMAXINFO QueryMinMaxInfo(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    MINMAXINFO info;
    if (!window)
        return info;
    const RECT work = CurrentHost().WorkArea();
    const SIZE frame = FrameBorderSize(window->style, window->exStyle);
    // The frame is placed just outside the work area. With a work area of 0,0 to 1920,1040 and a
    // frame of 4 by 4, the maximised size is 1928 by 1048 at -4,-4.
    info.ptMaxSize = {work.Width() + 2 * frame.cx, work.Height() + 2 * frame.cy};
    info.ptMaxPosition = {work.left - frame.cx, work.top - frame.cy};
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    // The procedure may change any field before the filled structure is answered.
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, LPARAM(&info));
    return info;
}

RECT CalculateClientRect(HWND hwnd, const RECT& windowRect) {
    RECT rect = windowRect;
    // With wParam FALSE the procedure gets a single rectangle, the window rect, and turns it into
    // the client rect in place.
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, LPARAM(&rect));
    return rect;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return FALSE;
    // The fields follow WINDOWPOS order: hwnd, insertAfter, x, y, cx, cy, flags.
    WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
    normalizeFlags(*window, pos);
    if (!(pos.flags & SWP_NOSENDCHANGING))
        SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    // WM_WINDOWPOSCHANGING may have destroyed the window; its handler may also have edited pos,
    // which is used from here on.
    if (!(window = FindWindowObject(hwnd)))
        return FALSE;
    const RECT oldWindow = window->window, oldClient = window->client;
    // A negative size is clamped to zero width or height: cx of -5 gives right equal to left.
    const RECT newWindow{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
    const RECT newClient = newClientRect(hwnd, newWindow, oldWindow, oldClient, pos);
    // WM_NCCALCSIZE can also destroy the window.
    if (!(window = FindWindowObject(hwnd)))
        return FALSE;
    apply(*window, pos, newWindow, newClient);
    markClientChanges(pos, oldClient, newClient);
    syncHost(*window, pos.flags);
    redraw(*window, oldWindow, pos.flags);
    // Children never reach activation, because normalizeFlags gives them SWP_NOACTIVATE; hidden
    // windows skip it too.
    if (!(pos.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)))
        ActivateWindow(hwnd, ActivationCause::Program);
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
    // Activation and focus move away only after WM_WINDOWPOSCHANGED reports the hide.
    if (pos.flags & SWP_HIDEWINDOW)
        afterHide(hwnd);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    // MoveWindow never restacks or activates; repaint FALSE only skips invalidation.
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    return SetWindowPos(hwnd, nullptr, x, y, width, height, flags);
}

// HWND_TOP is nullptr, which restack never finds among the siblings, so the window goes to the
// top.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

} // namespace fundara::platform

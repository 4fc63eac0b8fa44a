/*
 * Default handling of the frame's messages. Each handler rebuilds the layout from the window's
 * current size, styles and menu, so calculation, hit testing and painting agree. A press on the
 * frame becomes a WM_SYSCOMMAND, or caption button, menu bar or scroll bar tracking, according to
 * its hit code. DefaultSysCommand turns commands into ShowWindow calls, WM_CLOSE, the move and
 * size loop, or the menus. The key-down, key-up and character handlers share altAloneFor to spot
 * Alt pressed and released on its own.
 */
#include "platform/controls/Menu.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/window/FrameGeometry.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

#include <utility>

namespace fundara::platform {

namespace {

POINT pointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

WPARAM commandForButton(HWND hwnd, LRESULT hit) {
    if (hit == HTCLOSE)
        return SC_CLOSE;
    if (hit == HTMINBUTTON)
        return SC_MINIMIZE;
    // Any other code is the maximise button, which restores a zoomed window and maximises any
    // other.
    return IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
}

// Sizing borders map onto the sizing command's edge codes 1..8 in the order HTLEFT..HTBOTTOMRIGHT.
bool isSizingBorder(LRESULT hit) {
    // HTLEFT becomes edge 1 and HTBOTTOMRIGHT edge 8. RunMoveSizeLoop reads the edge from the
    // command's low four bits.
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT;
}

// Alt pressed and released with no other key between selects the menu bar.
HWND altAloneFor = nullptr;

} // namespace

FrameLayout WindowFrameLayout(const Window& window) {
    return ComputeFrameLayout({window.window.Width(), window.window.Height()}, window.style, window.exStyle,
                              window.menu != nullptr);
}

LRESULT DefaultNcCalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    const Window* window = FindWindowObject(hwnd);
    // With wParam set, rgrc[0] is rewritten; otherwise the plain RECT is. Either way, the result
    // is the client rectangle in the same coordinates as the window rectangle passed in.
    RECT* rect =
        wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    if (!window || !rect)
        return 0;
    // A minimised window gets an empty client rectangle at its top left.
    if (IsMinimized(*window)) {
        *rect = {rect->left, rect->top, rect->left, rect->top};
        return 0;
    }
    // For {100, 50, 400, 350} with a layout client of {4, 23, 296, 296}, the answer is {104, 73,
    // 396, 346}.
    const RECT client = ComputeFrameLayout({rect->Width(), rect->Height()}, window->style, window->exStyle,
                                           window->menu != nullptr)
                            .client;
    *rect = {rect->left + client.left, rect->top + client.top, rect->left + client.right,
             rect->top + client.bottom};
    return 0;
}

LRESULT DefaultNcHitTest(HWND hwnd, LPARAM lParam) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return HTNOWHERE;
    const POINT origin = WindowOriginOnScreen(*window);
    const POINT screen = pointOf(lParam);
    const POINT local{screen.x - origin.x, screen.y - origin.y};
    // A minimised window is all caption, so a press anywhere on it starts a move.
    if (IsMinimized(*window))
        return HTCAPTION;
    return FrameHitTest(WindowFrameLayout(*window), window->style, local);
}

LRESULT DefaultNcLButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
    const auto code = LRESULT(hit);
    // The low bits carry the hit code. DefaultSysCommand masks them off with 0xFFF0.
    if (code == HTCAPTION)
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE + WPARAM(HTCAPTION), lParam);
    else if (code == HTCLOSE || code == HTMINBUTTON || code == HTMAXBUTTON)
        TrackCaptionButton(hwnd, code, pointOf(lParam));
    else if (isSizingBorder(code))
        SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE + WPARAM(code - HTLEFT + 1), lParam);
    else if (code == HTSYSMENU)
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + WPARAM(HTSYSMENU), lParam);
    else if (code == HTMENU)
        TrackMenuBarAt(hwnd, pointOf(lParam));
    else if (code == HTVSCROLL || code == HTHSCROLL)
        TrackScrollBar(hwnd, code, pointOf(lParam));
    return 0;
}

LRESULT DefaultNcLButtonDblClk(HWND hwnd, WPARAM hit, LPARAM lParam) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return 0;
    if (LRESULT(hit) == HTVSCROLL || LRESULT(hit) == HTHSCROLL) // a quick second press scrolls again
        TrackScrollBar(hwnd, LRESULT(hit), pointOf(lParam));
    else if (LRESULT(hit) == HTSYSMENU)
        SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
    else if (LRESULT(hit) == HTMENU) // the second press of a quick pair opens the menu as the first did
        TrackMenuBarAt(hwnd, pointOf(lParam));
    else if (LRESULT(hit) == HTCAPTION && (window->style & WS_MAXIMIZEBOX))
        SendMessage(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) || IsIconic(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
    return 0;
}

LRESULT DefaultSysCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        SendMessage(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_MAXIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        break;
    case SC_MOVE:
    case SC_SIZE:
        RunMoveSizeLoop(hwnd, command, pointOf(lParam));
        break;
    case SC_MOUSEMENU:
        TrackSystemMenu(hwnd);
        break;
    case SC_KEYMENU:
        // lParam is the key: a space opens the system menu, 0 (from F10 or a lone Alt) selects the
        // bar's first item, and any other character opens the item that underlines it.
        if (lParam == ' ')
            TrackSystemMenu(hwnd);
        else
            TrackMenuBarByKey(hwnd, char32_t(lParam));
        break;
    default:
        break;
    }
    return 0;
}

LRESULT DefaultSysKeyDown(HWND hwnd, WPARAM key, LPARAM lParam) {
    // Bit 29 of the key data is set while Alt is held.
    const bool alt = (DWORD(lParam) & (1u << 29)) != 0;
    const HWND root = RootOf(hwnd);
    // Any key other than Alt clears the pending lone-Alt state, so Alt followed by another key
    // never opens the bar.
    altAloneFor = key == VK_MENU ? root : nullptr;
    // Alt+F4 posts the close command to the top-level window unless its class has CS_NOCLOSE.
    if (key == VK_F4 && alt && !(GetClassLong(root, GCL_STYLE) & CS_NOCLOSE))
        PostMessage(root, WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (key == VK_F10)
        SendMessage(root, WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

LRESULT DefaultSysKeyUp(HWND hwnd, WPARAM key) {
    const HWND root = RootOf(hwnd);
    // Exchanging clears the state, so one Alt release selects the bar at most once, and only for
    // the top-level window that saw the Alt press.
    if (key == VK_MENU && std::exchange(altAloneFor, nullptr) == root)
        SendMessage(root, WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

// The title bar shows the new state: its frame is painted again.
LRESULT DefaultNcActivate(HWND hwnd, WPARAM active) {
    Window* window = FindWindowObject(hwnd);
    if (window)
        window->frameActive = active != FALSE;
    if (window && (window->style & WS_CAPTION) == WS_CAPTION) {
        // An empty area with the frame flag set invalidates the frame alone.
        const Region frameOnly;
        InvalidateArea(hwnd, &frameOnly, false, true);
    }
    return TRUE;
}

// Alt+Space opens the system menu of the window's top-level window, Alt and a letter the item of
// its menu bar that underlines the letter.
LRESULT DefaultSysChar(HWND hwnd, WPARAM character) {
    const HWND root = RootOf(hwnd);
    // A character typed with Alt cancels the lone Alt, so its release does not also select the
    // bar.
    altAloneFor = nullptr;
    // A space needs WS_SYSMENU; any other character needs a menu bar.
    if (character == ' ' ? (GetWindowLong(root, GWL_STYLE) & WS_SYSMENU) != 0 : GetMenu(root) != nullptr)
        SendMessage(root, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(character));
    return 0;
}

WPARAM CaptionButtonCommand(HWND hwnd, LRESULT hit) {
    return commandForButton(hwnd, hit);
}

} // namespace fundara::platform

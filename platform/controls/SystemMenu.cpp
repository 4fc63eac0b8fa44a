// The system menu: the window commands as a popup menu, opened by a click on the small icon at the
// left of the title bar or by Alt+Space, with the items that make no sense for the window's
// present state greyed.

#include "platform/controls/Menu.h"
#include "platform/controls/MenuTracking.h"
#include "platform/message/MessageApi.h"
#include "platform/window/FrameGeometry.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

HMENU makeSystemMenu() {
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(menu, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | MF_DEFAULT, SC_CLOSE, "&Close\tAlt+F4");
    return menu;
}

void enable(HMENU menu, WPARAM command, bool enabled) {
    EnableMenuItem(menu, UINT(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void matchState(HWND hwnd, HMENU menu) {
    const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    const bool minimized = IsIconic(hwnd), maximized = IsZoomed(hwnd), normal = !minimized && !maximized;
    enable(menu, SC_RESTORE, !normal);
    enable(menu, SC_MOVE, !maximized);
    enable(menu, SC_SIZE, normal && (style & WS_THICKFRAME));
    enable(menu, SC_MINIMIZE, !minimized && (style & WS_MINIMIZEBOX));
    enable(menu, SC_MAXIMIZE, !maximized && (style & WS_MAXIMIZEBOX));
    enable(menu, SC_CLOSE, !(GetClassLong(hwnd, GCL_STYLE) & CS_NOCLOSE));
}

// Below the small icon, where a click or Alt+Space opens the menu.
POINT belowIcon(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return {};
    const FrameLayout layout = WindowFrameLayout(*window);
    const POINT origin = WindowOriginOnScreen(*window);
    return {origin.x + layout.systemMenu.left, origin.y + layout.caption.bottom};
}

} // namespace

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return nullptr;
    if (revert) {
        DestroyMenu(window->systemMenu);
        window->systemMenu = nullptr;
        return nullptr;
    }
    if (!IsMenu(window->systemMenu))
        window->systemMenu = makeSystemMenu();
    return window->systemMenu;
}

void TrackSystemMenu(HWND hwnd) {
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu)
        return;
    matchState(hwnd, menu);
    if (const UINT command = RunPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, belowIcon(hwnd), hwnd))
        PostMessage(hwnd, WM_SYSCOMMAND, command, 0);
}

} // namespace fundara::platform

/*
 * Implements the Desktop fixture. Construction and destruction both reset the window system, so
 * each test starts from an empty desktop and leaves one behind, with the fixture's host installed
 * in between. The other helpers wrap class registration, CreateWindowEx and client-to-screen
 * conversion.
 */
#include "tests/platform/window/Desktop.h"

namespace fundara::platform::testing {

Desktop::Desktop() {
    ResetWindowSystem();
    InstallHost(&host);
}

Desktop::~Desktop() {
    // Windows are destroyed while the host is still installed, before it is removed.
    ResetWindowSystem();
    InstallHost(nullptr);
}

void Desktop::Pump() {
    MSG msg;
    // PM_REMOVE takes each message out, and the loop ends as soon as the queue is empty, so Pump
    // never waits.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void Desktop::RegisterLogged(const char* name, MessageLog& log, UINT style) {
    WNDCLASS windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = log.Procedure();
    windowClass.lpszClassName = name;
    // A failed ASSERT in a void helper ends only this function; the calling test goes on.
    ASSERT_NE(RegisterClass(windowClass), 0);
}

HWND Desktop::CreateTopLevel(const char* className, RECT bounds, DWORD style, DWORD exStyle) {
    return CreateWindowEx(exStyle, className, "Top", style, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                          nullptr, nullptr, nullptr, nullptr);
}

HWND Desktop::CreateChild(const char* className, HWND parent, RECT bounds, int id, DWORD style) {
    // A child's id travels in the menu parameter of CreateWindowEx.
    return CreateWindowEx(0, className, "Child", style, bounds.left, bounds.top, bounds.Width(), bounds.Height(), parent,
                          reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
}

POINT Desktop::OnClient(HWND hwnd, LONG x, LONG y) {
    POINT point{x, y};
    ClientToScreen(hwnd, &point);
    return point;
}

} // namespace fundara::platform::testing

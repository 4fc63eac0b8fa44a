#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

// The display's requests reach the window as the system commands its own frame buttons send, so
// that a window may refuse or handle them as it does a click on its caption.
void queueSystemCommand(HWND hwnd, WPARAM command) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = WM_SYSCOMMAND;
    msg.wParam = command;
    msg.time = GetTickCount();
    msg.pt = System().mouse.cursor;
    System().queue.input.push_back(msg);
}

// A disabled window (the owner of a modal dialog) is not activated; the display's focus goes back to
// the window that is active.
void activateFromDisplay(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    if (!window || !IsTopLevel(*window) || IsMinimized(*window))
        return;
    if (IsWindowEnabled(hwnd))
        ActivateWindow(hwnd, ActivationCause::Program);
    else if (const HWND active = GetActiveWindow())
        CurrentHost().ActivateSurface(active);
}

// Focus moving between two of our own surfaces also passes through here; only the window that is
// still active loses the activation, so a switch the platform made itself changes nothing.
void deactivateFromDisplay(HWND hwnd) {
    if (hwnd && hwnd == GetActiveWindow())
        ActivateWindow(nullptr, ActivationCause::Program);
}

// The window manager already shows the new state; only a window not yet in it is told.
void minimizeFromDisplay(HWND hwnd, bool minimize) {
    if ((IsIconic(hwnd) != FALSE) != minimize)
        queueSystemCommand(hwnd, minimize ? SC_MINIMIZE : SC_RESTORE);
}

} // namespace

void RouteSurfaceEvent(const HostEvent& event) {
    if (!IsWindow(event.window))
        return;
    switch (event.kind) {
    case HostEvent::Kind::Activate:
        activateFromDisplay(event.window);
        break;
    case HostEvent::Kind::Deactivate:
        deactivateFromDisplay(event.window);
        break;
    case HostEvent::Kind::Close:
        queueSystemCommand(event.window, SC_CLOSE);
        break;
    case HostEvent::Kind::Minimize:
        minimizeFromDisplay(event.window, true);
        break;
    case HostEvent::Kind::Restore:
        minimizeFromDisplay(event.window, false);
        break;
    default:
        break;
    }
}

} // namespace fundara::platform

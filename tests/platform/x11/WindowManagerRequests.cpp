/*
 * Plays a window manager's part on a test display. Each call opens its own Xlib connection to the
 * named display, sends a close request or writes or deletes a property, and then closes the
 * connection, which flushes the request to the server. When the display cannot be opened, the call
 * does nothing.
 */
#include "tests/platform/x11/WindowManagerRequests.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdlib>

namespace fundara::testing {

namespace {

::Window windowOf(const std::string& windowId) {
    // Base 0 reads decimal, 0x hexadecimal or leading-zero octal ids; text that is not a number
    // gives window 0.
    return ::Window(std::strtoul(windowId.c_str(), nullptr, 0));
}

} // namespace

void RequestClose(const std::string& display, const std::string& windowId) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowOf(windowId);
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // The WM_PROTOCOLS message carries the WM_DELETE_WINDOW atom in its first word and a timestamp
    // in its second, the ICCCM form of a close request.
    event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(connection, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(connection);
}

// WM_STATE holds the state (1 normal, 3 iconic) and the icon window (none here).
void RecordWindowState(const std::string& display, const std::string& windowId, WindowState state) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return;
    const Atom wmState = XInternAtom(connection, "WM_STATE", False);
    const long value[2] = {state == WindowState::Iconic ? 3 : 1, 0};
    XChangeProperty(connection, windowOf(windowId), wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value), 2);
    XCloseDisplay(connection);
}

void PublishWorkArea(const std::string& display, const std::optional<WorkArea>& area) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return;
    const Atom workArea = XInternAtom(connection, "_NET_WORKAREA", False);
    const ::Window root = DefaultRootWindow(connection);
    if (area) {
        const long value[4] = {area->x, area->y, area->width, area->height};
        XChangeProperty(connection, root, workArea, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(value), 4);
    } else {
        // Deleting the property leaves the root with no work area published.
        XDeleteProperty(connection, root, workArea);
    }
    XCloseDisplay(connection);
}

} // namespace fundara::testing

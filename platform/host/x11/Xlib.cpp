#include "platform/host/x11/Xlib.h"

#include <array>
#include <cstdio>

namespace fundara::platform::x11 {

namespace {

bool trapped = false;

int recordError(Display*, XErrorEvent*) {
    trapped = true;
    return 0;
}

int reportError(Display* display, XErrorEvent* error) {
    char text[160] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "fundara: X request %d failed: %s\n", int(error->request_code), text);
    return 0;
}

} // namespace

Atoms Atoms::Intern(Display* display) {
    std::array names{"WM_PROTOCOLS",    "WM_DELETE_WINDOW", "WM_STATE",    "_MOTIF_WM_HINTS",
                     "_NET_WM_NAME",    "_NET_WM_ICON",     "_NET_WM_PID", "_NET_SUPPORTING_WM_CHECK",
                     "UTF8_STRING",     "CLIPBOARD",        "TARGETS",     "INCR",
                     "FUNDARA_TRANSFER"};
    std::array<Atom, names.size()> atoms{};
    XInternAtoms(display, const_cast<char**>(names.data()), int(names.size()), False, atoms.data());
    return {atoms[0], atoms[1], atoms[2], atoms[3],  atoms[4],  atoms[5], atoms[6],
            atoms[7], atoms[8], atoms[9], atoms[10], atoms[11], atoms[12]};
}

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    trapped = false;
    previous_ = XSetErrorHandler(recordError);
}

ErrorTrap::~ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

bool ErrorTrap::Failed() {
    XSync(display_, False);
    return trapped;
}

void InstallLenientErrorHandler() {
    XSetErrorHandler(reportError);
}

} // namespace fundara::platform::x11

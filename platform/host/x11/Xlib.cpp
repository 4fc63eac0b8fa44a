/*
 * Interns the host's atoms in one request and provides two X error handlers: a trap that records
 * failures for a scope, and a lenient handler that prints them and carries on. ErrorTrap syncs
 * before installing its handler, so errors from earlier requests are not counted. It syncs again
 * in Failed and on destruction, so errors for requests made under the trap have arrived before
 * anyone looks.
 */
#include "platform/host/x11/Xlib.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <utility>

namespace fundara::platform::x11 {

namespace {

// Set by recordError and cleared by each ErrorTrap constructor. Xlib error handlers take no user
// data, so the flag lives at file level.
bool trapped = false;

// Returning 0 lets Xlib carry on; the failure is only noted.
int recordError(Display*, XErrorEvent*) {
    trapped = true;
    return 0;
}

// Prints the failed request's major opcode and Xlib's text for the error code, then returns so the
// program continues.
int reportError(Display* display, XErrorEvent* error) {
    char text[160] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "fundara: X request %d failed: %s\n", int(error->request_code), text);
    return 0;
}

} // namespace

// Each name beside the member it fills, so that the two lists cannot drift apart.
Atoms Atoms::Intern(Display* display) {
    constexpr std::pair<const char*, Atom Atoms::*> table[] = {
        {"WM_PROTOCOLS", &Atoms::wmProtocols},
        {"WM_DELETE_WINDOW", &Atoms::wmDeleteWindow},
        {"WM_STATE", &Atoms::wmState},
        {"_MOTIF_WM_HINTS", &Atoms::motifWmHints},
        {"_NET_WM_NAME", &Atoms::netWmName},
        {"_NET_WM_ICON", &Atoms::netWmIcon},
        {"_NET_WM_PID", &Atoms::netWmPid},
        {"_NET_SUPPORTING_WM_CHECK", &Atoms::netSupportingWmCheck},
        {"_NET_WORKAREA", &Atoms::netWorkArea},
        {"UTF8_STRING", &Atoms::utf8String},
        {"CLIPBOARD", &Atoms::clipboard},
        {"TARGETS", &Atoms::targets},
        {"INCR", &Atoms::incr},
        {"FUNDARA_TRANSFER", &Atoms::transfer},
    };
    constexpr size_t count = std::size(table);
    std::array<char*, count> names{};
    for (size_t i = 0; i < count; ++i)
        names[i] = const_cast<char*>(table[i].first);
    std::array<Atom, count> values{};
    // With only_if_exists False, every name gets an atom, created on the server if needed, so no
    // member is left as None.
    XInternAtoms(display, names.data(), int(count), False, values.data());
    Atoms atoms{};
    for (size_t i = 0; i < count; ++i)
        atoms.*(table[i].second) = values[i];
    return atoms;
}

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    // Cleared after the sync, so errors from requests made before the trap cannot set it.
    trapped = false;
    previous_ = XSetErrorHandler(recordError);
}

ErrorTrap::~ErrorTrap() {
    // Syncs before restoring the previous handler, so errors from requests made under the trap
    // still reach recordError.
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

#pragma once

// The one place that includes Xlib, for the x11 host's own source files only: Xlib's headers
// define names such as Window, Display, Font, Bool, None, True and Status that clash with ours,
// so no header outside this folder may include this one.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>

namespace fundara::platform::x11 {

// Every atom the host uses, interned in one round trip when the display opens.
struct Atoms {
    Atom wmProtocols;
    Atom wmDeleteWindow;
    Atom wmState;
    Atom motifWmHints;
    Atom netWmName;
    Atom netWmIcon;
    Atom netWmPid;
    Atom netSupportingWmCheck;
    Atom netWorkArea;
    Atom utf8String;
    Atom clipboard;
    Atom targets;
    Atom incr;
    Atom transfer;

    static Atoms Intern(Display* display);
};

// X errors are expected where a window may vanish under us or a request may be refused (MIT-SHM on
// a remote display, focus on a window a window manager unmapped): they are recorded here instead
// of ending the program, and the code that cares checks them after a sync.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    // Syncs, then answers whether a request since the trap was set failed.
    bool Failed();

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};

// Installed for the host's lifetime: reports a failed request on standard error and goes on.
void InstallLenientErrorHandler();

} // namespace fundara::platform::x11

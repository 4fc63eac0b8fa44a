#pragma once

// The host for a real display. This header is all the rest of the program sees of the x11 host:
// Xlib's own headers stay inside this folder's source files.

#include "platform/host/Host.h"

#include <memory>

namespace fundara::platform {

// Opens the X11 display that DISPLAY names. Throws Exception with a message for the user when
// DISPLAY is not set or the display cannot be opened or used.
std::unique_ptr<Host> OpenDisplayHost();

} // namespace fundara::platform

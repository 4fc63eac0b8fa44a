#pragma once

// What an X11 key event means to the platform: the virtual key and the PC scan code a US keyboard
// sends for the key. It holds the X keysym values themselves, so it needs no Xlib header and is
// tested without a display.

#include "platform/input/KeyboardLayout.h"

#include <cstdint>

namespace fundara::platform {

struct KeyTranslation {
    UINT virtualKey = 0; // 0: no key of the US keyboard lies there
    ScanCode scan;
};

// `base` is the key's keysym without modifiers, `typed` the keysym Shift and the lock keys made of
// it, and `keycode` the server's key number (evdev numbering: the scan code plus 8). Keys are
// named by their unshifted meaning, so Shift+1 is still the key '1'; the keypad is named by what
// Num Lock makes of it. A key the table does not know is named by where it lies.
KeyTranslation TranslateKey(uint32_t base, uint32_t typed, unsigned keycode);

} // namespace fundara::platform

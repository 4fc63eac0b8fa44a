#pragma once

// What a PC keyboard with the US layout sends for a key: its scan code (set 1) and the character
// it types. Hosts that have no layout of their own (the headless one) use it to make key events.

#include "platform/ApiTypes.h"

namespace fundara::platform {

struct ScanCode {
    UINT code = 0;
    bool extended = false;
};

struct KeyModifiers {
    bool shift = false;
    bool capsLock = false;
    bool numLock = true;
};

ScanCode ScanCodeForKey(UINT virtualKey);
// 0 when the key types nothing (arrows, function keys, modifiers).
char32_t CharacterForKey(UINT virtualKey, KeyModifiers modifiers);

} // namespace fundara::platform

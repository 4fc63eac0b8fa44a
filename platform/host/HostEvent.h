#pragma once

#include "platform/ApiTypes.h"

namespace fundara::platform {

enum class MouseButton { Left, Right, Middle };

// One piece of input as a display delivers it: positions in screen coordinates, keys as a virtual
// key with the PC scan code and the character the host's keyboard layout made of it (0 for none).
// The display's own window management arrives too, for the surface named by `window`: the user
// focused another program or this one, asked to close it, or minimised or restored it from the
// task bar.
struct HostEvent {
    enum class Kind {
        MouseMove,
        ButtonDown,
        ButtonUp,
        Wheel,
        KeyDown,
        KeyUp,
        Activate,
        Deactivate,
        Close,
        Minimize,
        Restore
    };
    Kind kind = Kind::MouseMove;
    POINT screen;
    MouseButton button = MouseButton::Left;
    int wheelDelta = 0;
    UINT virtualKey = 0;
    UINT scanCode = 0;
    bool extendedKey = false;
    char32_t character = 0;
    HWND window = nullptr;
};

} // namespace fundara::platform

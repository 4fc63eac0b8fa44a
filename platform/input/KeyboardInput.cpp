/*
 * Turns host key events into queued key messages and keeps the 256-entry key state table read by
 * GetKeyState and the related functions. RouteHostEvent is the single entry point; it sorts host
 * events by kind into key, surface and mouse routing. Each key event updates both the sided key
 * and its generic one before the message is built, so the message sees the new modifier state.
 */
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/message/QueueSources.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

constexpr BYTE keyDown = 0x80;
constexpr BYTE keyToggled = 0x01;

// Left and right modifier keys also count as the generic one, which is what messages carry.
UINT genericKey(UINT virtualKey) {
    switch (virtualKey) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return virtualKey;
    }
}

void setKey(UINT virtualKey, bool down) {
    // Each state byte uses bit 0x80 for held and bit 0x01 for toggled. The toggle flips only on a
    // fresh press, not on auto-repeat while the key is already down.
    BYTE& state = System().keys[virtualKey & 0xFF];
    if (down && !(state & keyDown))
        state ^= keyToggled;
    state = down ? BYTE(state | keyDown) : BYTE(state & ~keyDown);
}

bool isDown(UINT virtualKey) { return (System().keys[virtualKey] & keyDown) != 0; }

// Repeat count 1, scan code in bits 16-23, extended key in bit 24, Alt in bit 29, previous state in
// bit 30 and the transition in bit 31.
LPARAM keyData(const HostEvent& event, bool wasDown, bool alt) {
    const bool down = event.kind == HostEvent::Kind::KeyDown;
    DWORD data = 1 | ((event.scanCode & 0xFF) << 16);
    data |= event.extendedKey ? (1u << 24) : 0;
    data |= alt ? (1u << 29) : 0;
    // Bit 30 is set for repeats and for every key-up. Example: scan code 0x1E pressed fresh gives
    // 0x001E0001, and its release gives 0xC01E0001.
    data |= (wasDown || !down) ? (1u << 30) : 0;
    data |= down ? 0 : (1u << 31);
    return LPARAM(data);
}

} // namespace

void RouteKeyEvent(const HostEvent& event) {
    const UINT key = genericKey(event.virtualKey);
    const bool down = event.kind == HostEvent::Kind::KeyDown;
    // Read before setKey, so bit 30 of lParam reports whether the key was already down.
    const bool wasDown = isDown(key);
    setKey(event.virtualKey, down);
    setKey(key, down);
    const bool alt = isDown(VK_MENU), control = isDown(VK_CONTROL);
    HWND target = GetFocus();
    // The WM_SYS messages are used when nothing has focus, for Alt and F10 themselves, and for
    // keys pressed with Alt held but not Control. For example, Alt+F gives WM_SYSKEYDOWN, but
    // Ctrl+Alt+F gives WM_KEYDOWN.
    const bool system = !target || key == VK_MENU || key == VK_F10 || (alt && !control);
    // With no focus the active window receives the key. With neither, the event is dropped, but
    // only after the key state has been updated.
    target = target ? target : GetActiveWindow();
    if (!target)
        return;
    MSG msg;
    msg.hwnd = target;
    msg.message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    msg.wParam = key;
    msg.lParam = keyData(event, wasDown, alt);
    msg.time = GetTickCount();
    msg.pt = System().mouse.cursor;
    // The typed character travels with the key-down message only.
    msg.lPrivate = down ? DWORD(event.character) : 0;
    System().queue.input.push_back(msg);
}

void RouteHostEvent(const HostEvent& event) {
    // Depends on the order of the kinds: every kind from Activate on is a surface event, and the
    // rest that are not keys are mouse events.
    if (event.kind == HostEvent::Kind::KeyDown || event.kind == HostEvent::Kind::KeyUp)
        RouteKeyEvent(event);
    else if (event.kind >= HostEvent::Kind::Activate)
        RouteSurfaceEvent(event);
    else
        RouteMouseEvent(event);
}

SHORT GetKeyState(int virtualKey) {
    const BYTE state = System().keys[size_t(virtualKey) & 0xFF];
    // Gives 0x8000 when the key is held, plus 0x0001 when it is toggled; the index is masked to 0
    // to 255.
    return SHORT(((state & keyDown) ? 0x8000 : 0) | (state & keyToggled));
}

SHORT GetAsyncKeyState(int virtualKey) { return SHORT((System().keys[size_t(virtualKey) & 0xFF] & keyDown) ? 0x8000 : 0); }

BOOL GetKeyboardState(BYTE* state256) {
    if (!state256)
        return FALSE;
    for (size_t i = 0; i < 256; ++i)
        state256[i] = System().keys[i];
    return TRUE;
}

} // namespace fundara::platform

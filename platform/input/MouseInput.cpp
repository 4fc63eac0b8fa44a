/*
 * Turns host mouse events into queued mouse messages. RouteMouseEvent records the cursor and sends
 * the wheel to the focused or active window. Otherwise it updates button state and finds the
 * window under the pointer, by hit testing or, while a window holds the capture, by geometry
 * alone. It then posts any due leave message and builds a client or non-client message for the
 * target. A press on an inactive root may first activate it through WM_MOUSEACTIVATE and may be
 * swallowed, and a press close in time and place to the previous one becomes a double click.
 */
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/message/QueueSources.h"
#include "platform/window/Internals.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowApi.h"

#include <cstdlib>

namespace fundara::platform {

namespace {

constexpr UINT doubleClickTime = 500;

struct ButtonMessages {
    UINT down;
    UINT up;
    UINT virtualKey;
};

// Any button other than right and middle is treated as the left one.
ButtonMessages messagesOf(MouseButton button) {
    switch (button) {
    case MouseButton::Right:
        return {WM_RBUTTONDOWN, WM_RBUTTONUP, VK_RBUTTON};
    case MouseButton::Middle:
        return {WM_MBUTTONDOWN, WM_MBUTTONUP, VK_MBUTTON};
    default:
        return {WM_LBUTTONDOWN, WM_LBUTTONUP, VK_LBUTTON};
    }
}

// Client messages and their non-client twins lie at a fixed distance.
UINT nonClient(UINT message) { return message - WM_MOUSEMOVE + WM_NCMOUSEMOVE; }
// Relies on each button's double-click message following its down message by two, e.g.
// WM_LBUTTONDOWN + 2.
UINT doubleClick(UINT downMessage) { return downMessage + 2; }

WPARAM keyFlags() {
    const auto& keys = System().keys;
    WPARAM flags = 0;
    // Builds the MK_ flags from the held bit of the three buttons, Shift and Control in the key
    // table.
    for (auto [key, flag] : {std::pair{VK_LBUTTON, MK_LBUTTON}, std::pair{VK_RBUTTON, MK_RBUTTON},
                             std::pair{VK_MBUTTON, MK_MBUTTON}, std::pair{VK_SHIFT, MK_SHIFT},
                             std::pair{VK_CONTROL, MK_CONTROL}})
        if (keys[key] & 0x80)
            flags |= flag;
    return flags;
}

MouseHit underCapture(POINT screen) {
    // Under capture no WM_NCHITTEST is sent: the hit is HTCLIENT inside the client rectangle and
    // HTBORDER anywhere else in the window.
    const HWND hwnd = FindWindowAt(screen, {});
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return {};
    const POINT origin = ClientOriginOnScreen(*window);
    const bool inClient = screen.x >= origin.x && screen.y >= origin.y && screen.x < origin.x + window->client.Width() &&
                          screen.y < origin.y + window->client.Height();
    return {hwnd, inClient ? HTCLIENT : HTBORDER};
}

bool isDoubleClick(HWND hwnd, UINT downMessage, const MSG& msg) {
    const MouseState::Click& last = System().mouse.lastClick;
    const Window* window = FindWindowObject(hwnd);
    // Non-client presses may always double-click; client presses may do so only when the window's
    // class has CS_DBLCLKS.
    const bool allowed = downMessage >= WM_NCMOUSEMOVE && downMessage <= WM_NCMBUTTONDBLCLK
                             ? true
                             : window && (window->windowClass->style & CS_DBLCLKS);
    // A double click needs the same window and message as the last press, no more than 500 ms
    // later, and within half the double-click size on each axis. Example: with SM_CXDOUBLECLK at
    // 4, a move of 2 pixels still counts but 3 does not.
    return allowed && last.hwnd == hwnd && last.message == downMessage && msg.time - last.time <= doubleClickTime &&
           std::abs(msg.pt.x - last.screen.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(msg.pt.y - last.screen.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

UINT clickMessage(HWND hwnd, UINT downMessage, const MSG& msg) {
    MouseState::Click& last = System().mouse.lastClick;
    if (isDoubleClick(hwnd, downMessage, msg)) {
        // Cleared after a double click, so a third press starts a new pair rather than giving
        // another double click.
        last = {};
        return doubleClick(downMessage);
    }
    last = {hwnd, downMessage, msg.time, msg.pt};
    return downMessage;
}

// Answers whether the click goes on to the window (it may be eaten by the activation).
bool activateByClick(const MouseHit& target, UINT message) {
    const HWND root = RootOf(target.hwnd);
    // Clicks inside the active root are never offered WM_MOUSEACTIVATE.
    if (root == GetActiveWindow())
        return true;
    const LRESULT answer =
        SendMessage(target.hwnd, WM_MOUSEACTIVATE, WPARAM(root), MAKELPARAM(int(target.hit), int(message)));
    // Any other answer, such as MA_NOACTIVATE, leaves activation as it is.
    if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT)
        ActivateWindow(root, ActivationCause::Click);
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

void updateButtonState(const HostEvent& event) {
    // The index is the button's virtual key; only the held bit changes, since buttons have no
    // toggle.
    BYTE& state = System().keys[messagesOf(event.button).virtualKey];
    if (event.kind == HostEvent::Kind::ButtonDown)
        state |= 0x80;
    else
        state &= BYTE(~0x80);
}

UINT baseMessage(const HostEvent& event) {
    switch (event.kind) {
    case HostEvent::Kind::ButtonDown:
        return messagesOf(event.button).down;
    case HostEvent::Kind::ButtonUp:
        return messagesOf(event.button).up;
    default:
        return WM_MOUSEMOVE;
    }
}

MSG makeMessage(const MouseHit& target, UINT message, POINT screen) {
    MSG msg;
    msg.hwnd = target.hwnd;
    msg.time = GetTickCount();
    msg.pt = screen;
    // Under capture every message is a client one for the capturing window, whatever the hit.
    // Client messages carry key flags and client coordinates; non-client ones carry the hit code
    // and screen coordinates.
    const bool client = target.hit == HTCLIENT || GetCapture() == target.hwnd;
    msg.message = client ? message : nonClient(message);
    if (client) {
        POINT local = screen;
        ScreenToClient(target.hwnd, &local);
        msg.wParam = keyFlags();
        msg.lParam = MAKELPARAM(local.x, local.y);
    } else {
        msg.wParam = WPARAM(target.hit);
        msg.lParam = MAKELPARAM(screen.x, screen.y);
    }
    return msg;
}

void routeWheel(const HostEvent& event) {
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    if (!target)
        return;
    MSG msg;
    msg.hwnd = target;
    msg.message = WM_MOUSEWHEEL;
    // The high word holds the wheel delta and the low word the key flags; lParam holds screen
    // coordinates, not client ones.
    msg.wParam = MAKEWPARAM(int(keyFlags()), event.wheelDelta);
    msg.lParam = MAKELPARAM(event.screen.x, event.screen.y);
    msg.time = GetTickCount();
    msg.pt = event.screen;
    System().queue.input.push_back(msg);
}

bool rootDisabled(HWND hwnd) { return !IsWindowEnabled(RootOf(hwnd)); }

} // namespace

MouseHit HitTestAt(POINT screen) {
    std::vector<HWND> transparent;
    // Windows that answer HTTRANSPARENT are excluded and the search repeats to find what lies
    // beneath; the result is null when no window is left.
    while (const HWND hwnd = FindWindowAt(screen, transparent)) {
        const LRESULT hit = SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        if (hit != HTTRANSPARENT)
            return {hwnd, hit};
        transparent.push_back(hwnd);
    }
    return {};
}

void CheckMouseLeave() {
    MouseState& mouse = System().mouse;
    if (!mouse.tracking)
        return;
    // The mouse is still over when it is on the tracked window and in the tracked area, client or
    // non-client; otherwise one leave message is posted and tracking ends.
    const bool over = mouse.under == mouse.tracking &&
                      (mouse.trackingNonClient ? mouse.underHit != HTCLIENT : mouse.underHit == HTCLIENT);
    if (over)
        return;
    PostMessage(mouse.tracking, mouse.trackingNonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    mouse.tracking = nullptr;
}

void RouteMouseEvent(const HostEvent& event) {
    MouseState& mouse = System().mouse;
    mouse.cursor = event.screen;
    if (event.kind == HostEvent::Kind::Wheel) {
        routeWheel(event);
        return;
    }
    if (event.kind != HostEvent::Kind::MouseMove)
        updateButtonState(event);
    const HWND capture = GetCapture();
    // Under capture the hit test uses geometry alone, but the message still goes to the capture
    // window.
    const MouseHit under = capture ? underCapture(event.screen) : HitTestAt(event.screen);
    mouse.under = under.hwnd;
    mouse.underHit = under.hit;
    CheckMouseLeave();
    const MouseHit target = capture ? MouseHit{capture, HTCLIENT} : under;
    // Events over nothing, over HTNOWHERE or HTERROR, or into a disabled root are dropped, though
    // the cursor, button state and leave tracking have already been updated.
    if (!target.hwnd || target.hit == HTNOWHERE || target.hit == HTERROR || rootDisabled(target.hwnd))
        return;
    const UINT message = baseMessage(event);
    MSG msg = makeMessage(target, message, event.screen);
    if (event.kind == HostEvent::Kind::ButtonDown) {
        // Activation by click happens only without capture; a press swallowed by an ANDEAT answer
        // queues nothing.
        if (!capture && !activateByClick(target, message))
            return;
        // Applied to the final client or non-client message, so a double click stays in the right
        // family of messages.
        msg.message = clickMessage(target.hwnd, msg.message, msg);
    }
    if (!capture)
        SendMessage(target.hwnd, WM_SETCURSOR, WPARAM(target.hwnd), MAKELPARAM(int(target.hit), int(message)));
    System().queue.input.push_back(msg);
}

UINT GetDoubleClickTime() { return doubleClickTime; }

} // namespace fundara::platform

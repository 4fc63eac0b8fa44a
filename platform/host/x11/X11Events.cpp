/*
 * Turns Xlib events into the platform's queue of HostEvents and waits on the display connection.
 * NextEvent reads X events through the input method's filter into dispatch until at least one
 * HostEvent is pending, then hands them out one at a time in arrival order. dispatch records the
 * newest server timestamp and lets the clipboard take its events first. It then routes the rest by
 * the surface owning the X window to handlers that each queue zero or more events. Before
 * blocking, WaitForEvent brings the pointer grab in line with the mouse capture.
 */
#include "platform/host/x11/KeyTranslation.h"
#include "platform/host/x11/X11Host.h"
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/text/TextEncoding.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <limits>
#include <poll.h>

namespace fundara::platform::x11 {

namespace {

// One wheel click moves this many units: positive for Button4, negative for Button5.
constexpr int wheelStep = 120;
// The key that stands for characters an input method commits beyond the first of one key press.
constexpr UINT VK_PACKET = 0xE7;
// WM_STATE's first long is compared with this value to tell a minimised window.
constexpr long iconicState = 3;

POINT rootPoint(int x, int y) {
    return {LONG(x), LONG(y)};
}

// Only the three ordinary buttons map to mouse buttons. Wheel buttons are handled before this is
// asked, and any other number yields nothing.
std::optional<MouseButton> buttonOf(unsigned int button) {
    switch (button) {
    case Button1:
        return MouseButton::Left;
    case Button2:
        return MouseButton::Middle;
    case Button3:
        return MouseButton::Right;
    default:
        return std::nullopt;
    }
}

// Focus moved by a grab (a window manager's move, a menu of another program) or only to follow
// the pointer says nothing about which window the user is working in.
bool changesActivation(const XFocusChangeEvent& change) {
    return change.mode != NotifyGrab && change.mode != NotifyUngrab && change.detail != NotifyPointer &&
           change.detail != NotifyInferior;
}

HostEvent windowEvent(HostEvent::Kind kind, HWND hwnd) {
    HostEvent event;
    event.kind = kind;
    event.window = hwnd;
    return event;
}

// Keeps the newest server timestamp from the event kinds that carry one; the host later passes it
// to the clipboard's Set and Get.
void updateTime(Time& last, const XEvent& event) {
    switch (event.type) {
    case KeyPress:
    case KeyRelease:
        last = event.xkey.time;
        break;
    case ButtonPress:
    case ButtonRelease:
        last = event.xbutton.time;
        break;
    case MotionNotify:
        last = event.xmotion.time;
        break;
    case PropertyNotify:
        last = event.xproperty.time;
        break;
    default:
        break;
    }
}

} // namespace

std::optional<HostEvent> X11Host::NextEvent() {
    // Reading stops as soon as one event is queued, so later X events wait on the connection.
    // Events the input method consumes (XFilterEvent true) never reach dispatch.
    while (pending_.empty() && XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (!XFilterEvent(&event, None))
            dispatch(event);
    }
    if (pending_.empty())
        return std::nullopt;
    const HostEvent event = pending_.front();
    pending_.pop_front();
    return event;
}

// While the program holds the mouse capture, a click outside its windows must reach it too (an
// open menu closes on it), so the pointer is grabbed for the capture's top-level surface. Events on
// the program's own windows still go to them (owner_events) and are routed by their root points.
void X11Host::followCapture() {
    // GA_ROOT gives the capture window's top-level window, the one that has a surface.
    const HWND capture = GetCapture();
    const HWND top = capture ? GetAncestor(capture, GA_ROOT) : nullptr;
    // While the capture stays under the same top-level window nothing is redone, so the grab is
    // not renewed on every wait.
    if (top == grabbed_)
        return;
    // The old grab is released before any new one, and also when the capture ends.
    if (grabbed_)
        XUngrabPointer(display_, CurrentTime);
    const Surface* surface = top ? find(top) : nullptr;
    constexpr unsigned pointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    const bool grabbed =
        surface && XGrabPointer(display_, surface->window, True, pointerEvents, GrabModeAsync, GrabModeAsync,
                                None, None, CurrentTime) == GrabSuccess;
    // grabbed_ stays null when the server refuses the grab, so the next wait tries again.
    grabbed_ = grabbed ? top : nullptr;
}

void X11Host::WaitForEvent(std::optional<uint64_t> deadline) {
    followCapture();
    // Flushed so that requests made since the last wait reach the server before blocking. XPending
    // is checked because Xlib may already hold read events that poll cannot see.
    XFlush(display_);
    if (!pending_.empty() || XPending(display_))
        return;
    const uint64_t now = Now();
    const uint64_t longest = std::numeric_limits<int>::max();
    // Milliseconds until the deadline on the Now() clock: 0 if it has passed, capped at INT_MAX,
    // and -1 (wait without limit) when there is none. For example, deadline 5000 at now 4200 waits
    // 800 ms.
    const int timeout = deadline ? int(std::min(*deadline > now ? *deadline - now : 0, longest)) : -1;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    // Only readability is awaited; the next NextEvent reads the events themselves.
    poll(&connection, 1, timeout);
}

void X11Host::dispatch(XEvent& event) {
    // Taken before the clipboard sees the event, so property changes the clipboard handles still
    // update the time.
    updateTime(lastTime_, event);
    if (clipboard_.Handle(event))
        return;
    // Events on windows that have no surface are dropped.
    const HWND hwnd = handleOf(event.xany.window);
    if (!hwnd)
        return;
    switch (event.type) {
    case KeyPress:
    case KeyRelease:
        onKey(event.xkey, hwnd);
        break;
    case ButtonPress:
        // Button and motion events are routed by their root coordinates, so they take no handle.
        onButton(event.xbutton, true);
        break;
    case ButtonRelease:
        onButton(event.xbutton, false);
        break;
    case MotionNotify:
        onMotion(event.xmotion);
        break;
    case FocusIn:
    case FocusOut:
        onFocus(event.xfocus, hwnd);
        break;
    case ClientMessage:
        onClientMessage(event.xclient, hwnd);
        break;
    case PropertyNotify:
        onStateChange(event.xproperty, hwnd);
        break;
    case MapNotify:
        onMap(hwnd, true);
        break;
    case UnmapNotify:
        onMap(hwnd, false);
        break;
    case Expose:
        onExpose(event.xexpose, hwnd);
        break;
    default:
        break;
    }
}

void X11Host::onKey(XKeyEvent& key, HWND hwnd) {
    KeySym typed = NoSymbol;
    char ignored[8];
    // This lookup is used only for the keysym after Shift and the lock keys. Its characters are
    // discarded; the text comes from typedText.
    XLookupString(&key, ignored, sizeof ignored, &typed, nullptr);
    // Group 0, level 0: the keysym with no modifiers, which names the key.
    const KeySym base = XkbKeycodeToKeysym(display_, KeyCode(key.keycode), 0, 0);
    const KeyTranslation translation = TranslateKey(uint32_t(base), uint32_t(typed), key.keycode);
    HostEvent event;
    event.kind = key.type == KeyPress ? HostEvent::Kind::KeyDown : HostEvent::Kind::KeyUp;
    event.screen = rootPoint(key.x_root, key.y_root);
    event.virtualKey = translation.virtualKey;
    event.scanCode = translation.scan.code;
    event.extendedKey = translation.scan.extended;
    // Releases carry no text.
    const std::u32string text = key.type == KeyPress ? typedText(key, hwnd) : std::u32string();
    // Delete types DEL on X11 but no character on the classic keyboard.
    if (!text.empty() && translation.virtualKey != VK_DELETE)
        event.character = text[0];
    queue(event);
    // A press that commits three characters queues the key's own down with the first character,
    // then two down/up pairs; each down carries one further character and each up carries none.
    for (size_t i = 1; i < text.size(); ++i) {
        HostEvent packet{HostEvent::Kind::KeyDown, event.screen};
        packet.virtualKey = VK_PACKET;
        packet.character = text[i];
        queue(packet);
        packet.kind = HostEvent::Kind::KeyUp;
        packet.character = 0;
        queue(packet);
    }
}

// With an input context the text is UTF-8 and counts only when the status says characters came
// back. Without one, XLookupString's bytes are read as Latin-1.
std::u32string X11Host::typedText(XKeyEvent& key, HWND hwnd) {
    char buffer[64] = {};
    KeySym keysym = NoSymbol;
    Status status = 0;
    const Surface* surface = find(hwnd);
    if (surface && surface->inputContext) {
        const int length =
            Xutf8LookupString(surface->inputContext, &key, buffer, sizeof buffer - 1, &keysym, &status);
        const bool hasText = status == XLookupChars || status == XLookupBoth;
        // Other statuses, such as XBufferOverflow or XLookupKeySym, give no text.
        return hasText ? DecodeUtf8(std::string(buffer, size_t(length))) : std::u32string();
    }
    const int length = XLookupString(&key, buffer, sizeof buffer - 1, &keysym, nullptr);
    return DecodeLatin1(std::string(buffer, size_t(length)));
}

void X11Host::onButton(const XButtonEvent& button, bool down) {
    const POINT screen = rootPoint(button.x_root, button.y_root);
    // Buttons 4 and 5 are the wheel: a press becomes one Wheel event and the matching release is
    // dropped.
    if (button.button == Button4 || button.button == Button5) {
        if (down)
            queue({HostEvent::Kind::Wheel, screen, MouseButton::Left,
                   button.button == Button4 ? wheelStep : -wheelStep});
        return;
    }
    if (const auto which = buttonOf(button.button))
        queue({down ? HostEvent::Kind::ButtonDown : HostEvent::Kind::ButtonUp, screen, *which});
}

// Only the newest of the motions waiting one after another matters; a motion after a button
// change stays behind it.
void X11Host::onMotion(XMotionEvent motion) {
    // Only consecutive motions on the same window are merged, so a button event between them ends
    // the merge and keeps its place.
    XEvent next;
    while (XPending(display_) && XPeekEvent(display_, &next) && next.type == MotionNotify &&
           next.xmotion.window == motion.window) {
        XNextEvent(display_, &next);
        motion = next.xmotion;
    }
    // Set here because dispatch recorded only the first motion's time, not the merged one's.
    lastTime_ = motion.time;
    queue({HostEvent::Kind::MouseMove, rootPoint(motion.x_root, motion.y_root)});
}

void X11Host::onFocus(const XFocusChangeEvent& change, HWND hwnd) {
    const Surface* surface = find(hwnd);
    // The input context follows every focus change, including those that changesActivation filters
    // out below.
    if (surface && surface->inputContext)
        (change.type == FocusIn ? XSetICFocus : XUnsetICFocus)(surface->inputContext);
    if (!changesActivation(change))
        return;
    queue(
        windowEvent(change.type == FocusIn ? HostEvent::Kind::Activate : HostEvent::Kind::Deactivate, hwnd));
}

void X11Host::onClientMessage(const XClientMessageEvent& message, HWND hwnd) {
    // Only a WM_PROTOCOLS message asking for WM_DELETE_WINDOW becomes a Close; other client
    // messages are ignored.
    if (message.message_type != atoms_.wmProtocols || Atom(message.data.l[0]) != atoms_.wmDeleteWindow)
        return;
    queue(windowEvent(HostEvent::Kind::Close, hwnd));
}

// The window manager records minimising and restoring in WM_STATE.
void X11Host::onStateChange(const XPropertyEvent& property, HWND hwnd) {
    Surface* surface = find(hwnd);
    // Deleted properties are ignored, so only a new WM_STATE value can change the state.
    if (!surface || property.atom != atoms_.wmState || property.state != PropertyNewValue)
        return;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads at most two longs of type WM_STATE; only the first, the state, is used.
    XGetWindowProperty(display_, surface->window, atoms_.wmState, 0, 2, False, atoms_.wmState, &type, &format,
                       &count, &after, &data);
    const bool iconic = data && count > 0 && reinterpret_cast<const long*>(data)[0] == iconicState;
    if (data)
        XFree(data);
    // Only a real change is reported, so the same state written twice queues nothing.
    if (iconic == surface->iconic)
        return;
    surface->iconic = iconic;
    queue(windowEvent(iconic ? HostEvent::Kind::Minimize : HostEvent::Kind::Restore, hwnd));
}

void X11Host::onMap(HWND hwnd, bool mapped) {
    Surface* surface = find(hwnd);
    if (!surface)
        return;
    surface->mapped = mapped;
    // Completes an activation asked for while the window was unmapped. The pending request is
    // cleared so it happens once.
    if (mapped && focusWhenMapped_ == hwnd) {
        focusWhenMapped_ = nullptr;
        focus(*surface);
    }
}

void X11Host::onExpose(const XExposeEvent& expose, HWND hwnd) {
    // Each Expose rectangle is sent on its own; the event's count is not used to merge them.
    if (Surface* surface = find(hwnd))
        surface->image->Repaint(surface->window, gc_, expose.x, expose.y, expose.width, expose.height);
}

} // namespace fundara::platform::x11

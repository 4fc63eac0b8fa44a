/*
 * Retrieves, sends and posts messages. GetMessage and PeekMessage both go through retrieve, which
 * asks its sources in a fixed order: posted messages, routed host input, a pending quit, paint,
 * then due timers. The first source that yields a message wins, and a removed message becomes the
 * one GetMessagePos and GetMessageTime report. When nothing matches, GetMessage waits on the host
 * until an event arrives or the next timer is due. SendMessage and DispatchMessage push a flag
 * around each procedure call, and the innermost flag answers InSendMessage.
 */
#include "platform/host/Host.h"
#include "platform/message/MessageApi.h"
#include "platform/message/QueueSources.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"

namespace fundara::platform {

namespace {

struct Filter {
    HWND hwnd;
    UINT min;
    UINT max;
};

// Marks the message as sent or posted for InSendMessage while its procedure runs.
class Delivery {
public:
    // The flag is pushed in the constructor and popped in the destructor, so sends nested inside a
    // dispatched message stack up and the innermost delivery is on top.
    explicit Delivery(bool sent) { System().queue.sentDeliveries.push_back(sent); }
    ~Delivery() { System().queue.sentDeliveries.pop_back(); }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
};

// Takes the first matching message rather than the front one, so a filtered retrieval leaves
// earlier, non-matching messages queued in their order.
bool takeFrom(std::deque<MSG>& queue, const Filter& filter, MSG* msg, bool remove) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!MessageMatchesFilter(*it, filter.hwnd, filter.min, filter.max))
            continue;
        *msg = *it;
        if (remove)
            queue.erase(it);
        // The function returns right after erase, so the invalidated iterator is never advanced.
        return true;
    }
    return false;
}

// Routes host events one at a time, so that each is hit-tested against the windows as the
// messages before it left them.
bool takeInput(const Filter& filter, MSG* msg, bool remove) {
    auto& input = System().queue.input;
    // Host events are drawn only while the input queue is empty, and one event may add no message,
    // so drawing continues until one does or the host has none. Queued input that fails the filter
    // stops any further drawing.
    while (input.empty()) {
        auto event = CurrentHost().NextEvent();
        if (!event)
            return false;
        RouteHostEvent(*event);
    }
    return takeFrom(input, filter, msg, remove);
}

bool takeQuit(const Filter& filter, MSG* msg, bool remove) {
    QueueState& queue = System().queue;
    // Only the message range is checked here; filter.hwnd does not hold back the quit.
    if (!queue.quitPosted || (filter.max != 0 && (WM_QUIT < filter.min || WM_QUIT > filter.max)))
        return false;
    *msg = MSG{};
    msg->message = WM_QUIT;
    msg->wParam = WPARAM(queue.exitCode);
    if (remove)
        queue.quitPosted = false;
    return true;
}

bool takePaint(const Filter& filter, MSG* msg) {
    if (filter.max != 0 && (WM_PAINT < filter.min || WM_PAINT > filter.max))
        return false;
    if (FindPaintMessage(filter.hwnd, msg))
        return true;
    // The surfaces go to the host only when no window is left to paint, so one presentation
    // follows a run of WM_PAINTs rather than each of them.
    PresentChangedSurfaces();
    return false;
}

bool takeTimer(const Filter& filter, MSG* msg, bool remove) {
    if (filter.max != 0 && (WM_TIMER < filter.min || WM_TIMER > filter.max))
        return false;
    return TakeDueTimer(filter.hwnd, msg, remove);
}

bool retrieve(MSG* msg, const Filter& filter, bool remove) {
    // The || chain short-circuits, so each source is asked only when every earlier one had
    // nothing. Paint and timers therefore wait until posted messages and input matching the filter
    // are drained.
    const bool found = takeFrom(System().queue.posted, filter, msg, remove) || takeInput(filter, msg, remove) ||
                       takeQuit(filter, msg, remove) || takePaint(filter, msg) || takeTimer(filter, msg, remove);
    // Only a removed message updates the last message, so a peek leaves GetMessagePos and
    // GetMessageTime unchanged.
    if (found && remove)
        System().queue.last = *msg;
    return found;
}

MSG stamped(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetTickCount();
    msg.pt = System().mouse.cursor;
    return msg;
}

} // namespace

bool MessageMatchesFilter(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax) {
    if (filter && msg.hwnd != filter && !IsChild(filter, msg.hwnd))
        return false;
    // Both bounds are inclusive: with 0x100..0x108, messages 0x100 and 0x108 both match.
    return (filterMin == 0 && filterMax == 0) || (msg.message >= filterMin && msg.message <= filterMax);
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* window = FindWindowObject(hwnd);
    // For a handle that names no window, no procedure runs and the answer is 0.
    if (!window)
        return 0;
    Delivery delivery(true);
    return CallWindowProc(window->procedure, hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null hwnd is accepted and queues a message with no window; only a non-null handle that
    // names no window is refused.
    if (hwnd && !IsWindow(hwnd))
        return FALSE;
    System().queue.posted.push_back(stamped(hwnd, message, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    System().queue.quitPosted = true;
    System().queue.exitCode = exitCode;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    const Filter filter{hwnd, filterMin, filterMax};
    // The wait is bounded by the next timer due time, so a pending timer wakes the loop even when
    // the host sends nothing.
    while (!retrieve(msg, filter, true))
        CurrentHost().WaitForEvent(NextTimerDue());
    // A WM_QUIT is still written to msg; only the answer becomes FALSE.
    return msg->message != WM_QUIT;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    return retrieve(msg, Filter{hwnd, filterMin, filterMax}, (removeFlags & PM_REMOVE) != 0);
}

LRESULT DispatchMessage(const MSG* msg) {
    // A timer message whose lParam carries a callback goes to that callback instead of the window
    // procedure, with the message time as its last argument.
    if (msg->message == WM_TIMER && msg->lParam) {
        const auto callback = reinterpret_cast<TIMERPROC>(msg->lParam);
        callback(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    const Window* window = FindWindowObject(msg->hwnd);
    if (!window)
        return 0;
    Delivery delivery(false);
    return CallWindowProc(window->procedure, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessagePos() {
    const POINT pt = System().queue.last.pt;
    // MAKELPARAM packs the point; for example, x 100 and y 200 give 0x00C80064.
    return DWORD(MAKELPARAM(pt.x, pt.y));
}

LONG GetMessageTime() { return LONG(System().queue.last.time); }

DWORD GetTickCount() { return DWORD(CurrentHost().Now()); }

BOOL InSendMessage() {
    const auto& deliveries = System().queue.sentDeliveries;
    // The innermost delivery decides, so a SendMessage nested inside a dispatched message answers
    // TRUE until it returns.
    return deliveries.empty() || deliveries.back();
}

} // namespace fundara::platform

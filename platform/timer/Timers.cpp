/*
 * Keeps every timer in the shared System().timers list, keyed by window and id. SetTimer adds or
 * restarts entries, and KillTimer and KillTimersOf remove them. The message loop polls
 * TakeDueTimer for the earliest due timer and NextTimerDue for how long it may wait. Due times are
 * absolute readings of the host clock.
 */
#include "platform/timer/Timers.h"

#include "platform/host/Host.h"
#include "platform/message/MessageApi.h"
#include "platform/message/QueueSources.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

Timer* findTimer(HWND hwnd, UINT_PTR id) {
    auto& timers = System().timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return it == timers.end() ? nullptr : &*it;
}

// A null filter matches every timer; otherwise only timers of the filter window itself or of
// windows IsChild places under it match.
bool matches(const Timer& timer, HWND filter) { return !filter || timer.hwnd == filter || IsChild(filter, timer.hwnd); }

} // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC callback) {
    if (hwnd && !IsWindow(hwnd))
        return 0;
    // Intervals below USER_TIMER_MINIMUM are raised to it, so a 0 ms timer waits 10 ms.
    const UINT interval = std::max(elapse, USER_TIMER_MINIMUM);
    const uint64_t due = CurrentHost().Now() + interval;
    Timer* existing = findTimer(hwnd, id);
    // A window-less timer not already known under this id gets a fresh id from the shared counter;
    // setting one again with the id it was given keeps that id.
    if (!hwnd && !existing)
        id = System().nextTimerId++;
    if (existing)
        *existing = {hwnd, id, interval, due, callback};
    else
        System().timers.push_back({hwnd, id, interval, due, callback});
    // A window timer answers its id but at least 1, so id 0 does not read as failure; the stored
    // id stays 0.
    return hwnd ? std::max<UINT_PTR>(id, 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& timers = System().timers;
    const auto removed = std::erase_if(timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return removed ? TRUE : FALSE;
}

void KillTimersOf(HWND hwnd) {
    std::erase_if(System().timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

bool TakeDueTimer(HWND filter, MSG* msg, bool remove) {
    const uint64_t now = CurrentHost().Now();
    Timer* next = nullptr;
    for (Timer& timer : System().timers)
        if (timer.due <= now && matches(timer, filter) && (!next || timer.due < next->due))
            next = &timer;
    if (!next)
        return false;
    *msg = MSG{};
    msg->hwnd = next->hwnd;
    msg->message = WM_TIMER;
    msg->wParam = next->id;
    // The callback travels in lParam so that DispatchMessage can call it.
    msg->lParam = reinterpret_cast<LPARAM>(next->callback);
    msg->time = DWORD(now);
    msg->pt = System().mouse.cursor;
    // Reschedules from now, not from the old due time: interval 100, due 1000, taken at 1350 gives
    // next due 1450, one firing. A peek leaves the timer due.
    if (remove)
        next->due = now + next->interval;
    return true;
}

std::optional<uint64_t> NextTimerDue() {
    std::optional<uint64_t> next;
    for (const Timer& timer : System().timers)
        next = next ? std::min(*next, timer.due) : timer.due;
    return next;
}

} // namespace fundara::platform

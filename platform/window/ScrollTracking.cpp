#include "platform/message/MessageApi.h"
#include "platform/timer/Timers.h"
#include "platform/window/Internals.h"
#include "platform/window/ScrollApi.h"
#include "platform/window/WindowApi.h"

#include <cstdlib>

namespace fundara::platform {

namespace {

// Held on an arrow or the track, the request repeats: once after a pause, then quickly.
constexpr UINT firstRepeatDelay = 400;
constexpr UINT repeatInterval = 50;
constexpr int linesPerNotch = 3;

// One press on one bar of one window. The window may change or go while it handles a request, so
// its state is looked up afresh each time.
struct BarPress {
    HWND hwnd;
    bool vertical;

    int Bar() const { return vertical ? SB_VERT : SB_HORZ; }

    ScrollBarState* State() const {
        Window* window = FindWindowObject(hwnd);
        return window ? &window->scrollBars[size_t(Bar())] : nullptr;
    }

    ScrollBarParts Parts() const {
        const Window* window = FindWindowObject(hwnd);
        if (!window)
            return {};
        const FrameLayout layout = WindowFrameLayout(*window);
        return ScrollBarPartsOf(vertical ? layout.verticalScrollBar : layout.horizontalScrollBar, vertical,
                                window->scrollBars[size_t(Bar())]);
    }

    POINT ToWindow(POINT screen) const {
        const Window* window = FindWindowObject(hwnd);
        const POINT origin = window ? WindowOriginOnScreen(*window) : POINT{};
        return {screen.x - origin.x, screen.y - origin.y};
    }

    LONG Along(POINT point) const { return vertical ? point.y : point.x; }

    void Send(WORD code, int pos = 0) const {
        SendMessage(hwnd, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), 0);
    }

    void Redraw() const {
        const Region frameOnly;
        InvalidateArea(hwnd, &frameOnly, false, true);
    }

    void ShowPressed(int part) const {
        ScrollBarState* state = State();
        if (!state || state->pressedPart == part)
            return;
        state->pressedPart = part;
        Redraw();
    }
};

bool isArrow(int part) {
    return part == SCROLL_PART_FIRST_ARROW || part == SCROLL_PART_LAST_ARROW;
}

WORD requestFor(int part) {
    switch (part) {
    case SCROLL_PART_FIRST_ARROW:
        return SB_LINEUP;
    case SCROLL_PART_LAST_ARROW:
        return SB_LINEDOWN;
    case SCROLL_PART_PAGE_BEFORE:
        return SB_PAGEUP;
    default:
        return SB_PAGEDOWN;
    }
}

bool arrowDisabled(const ScrollBarState& state, int part) {
    return (part == SCROLL_PART_FIRST_ARROW && (state.disabledArrows & ESB_DISABLE_LTUP)) ||
           (part == SCROLL_PART_LAST_ARROW && (state.disabledArrows & ESB_DISABLE_RTDN));
}

// The request repeats while the mouse stays on the part pressed; paging stops once the thumb
// has come under the mouse, since the part there is no longer the track beside it.
void repeatWhileHeld(const BarPress& press, int part) {
    const WORD request = requestFor(part);
    if (isArrow(part))
        press.ShowPressed(part);
    press.Send(request);
    SetTimer(press.hwnd, TRACKING_TIMER_ID, firstRepeatDelay, nullptr);
    FollowMouse(press.hwnd, [&](const MSG& msg) {
        const bool onPart = ScrollBarPartAt(press.Parts(), press.vertical, press.ToWindow(msg.pt)) == part;
        if (isArrow(part))
            press.ShowPressed(onPart ? part : 0);
        if (msg.message != WM_TIMER)
            return;
        if (onPart)
            press.Send(request);
        SetTimer(press.hwnd, TRACKING_TIMER_ID, repeatInterval, nullptr);
    });
    KillTimer(press.hwnd, TRACKING_TIMER_ID);
    press.ShowPressed(0);
}

// The thumb follows the mouse at the spot where it was grabbed; each new position it comes to is
// reported as it is reached and once more when the button comes up. A drag given up with Escape
// ends where it began.
void dragThumb(const BarPress& press, POINT grabbed) {
    const ScrollBarParts start = press.Parts();
    const LONG trackStart = press.vertical ? start.track.top : start.track.left;
    const LONG grip = press.Along(grabbed) - (press.vertical ? start.thumb.top : start.thumb.left);
    const ScrollBarState* before = press.State();
    const int original = before ? before->pos : 0;
    if (ScrollBarState* state = press.State()) {
        state->tracking = true;
        state->trackPos = original;
    }
    const bool completed = FollowMouse(press.hwnd, [&](const MSG& msg) {
        ScrollBarState* state = press.State();
        if (!state || msg.message == WM_TIMER)
            return;
        const LONG offset = press.Along(press.ToWindow(msg.pt)) - trackStart - grip;
        const int pos = ScrollPosForThumbOffset(press.Parts(), press.vertical, *state, offset);
        if (pos == state->trackPos)
            return;
        state->trackPos = pos;
        press.Redraw();
        press.Send(SB_THUMBTRACK, pos);
    });
    if (const ScrollBarState* state = press.State())
        press.Send(SB_THUMBPOSITION, completed ? state->trackPos : original);
    if (ScrollBarState* state = press.State()) {
        state->tracking = false;
        press.Redraw();
    }
}

} // namespace

void TrackScrollBar(HWND hwnd, LRESULT hit, POINT screen) {
    const BarPress press{hwnd, hit == HTVSCROLL};
    const ScrollBarState* state = press.State();
    const POINT grabbed = press.ToWindow(screen);
    const int part = ScrollBarPartAt(press.Parts(), press.vertical, grabbed);
    if (!state || part == 0 || state->disabledArrows == ESB_DISABLE_BOTH || arrowDisabled(*state, part))
        return;
    if (part == SCROLL_PART_THUMB)
        dragThumb(press, grabbed);
    else
        repeatWhileHeld(press, part);
    if (IsWindow(hwnd))
        press.Send(SB_ENDSCROLL);
}

bool ScrollByWheel(HWND hwnd, WPARAM wParam) {
    const BarPress press{hwnd, true};
    ScrollBarState* state = press.State();
    if (!state || !(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL))
        return false;
    state->wheelCarry += GET_WHEEL_DELTA_WPARAM(wParam);
    const int notches = state->wheelCarry / WHEEL_DELTA;
    state->wheelCarry -= notches * WHEEL_DELTA;
    if (notches == 0)
        return true;
    for (int line = 0; line < std::abs(notches) * linesPerNotch && IsWindow(hwnd); ++line)
        press.Send(notches > 0 ? SB_LINEUP : SB_LINEDOWN);
    if (IsWindow(hwnd))
        press.Send(SB_ENDSCROLL);
    return true;
}

} // namespace fundara::platform

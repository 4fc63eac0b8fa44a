/*
 * Keeps each window's horizontal and vertical scroll-bar state and applies the scroll API to it.
 * SetScrollInfo is where range, page and position change. SetScrollPos and SetScrollRange build a
 * SCROLLINFO and pass it through it, so they share its clamping and show or hide rules. Showing
 * and hiding set or clear WS_HSCROLL or WS_VSCROLL and send a frame change. Enabling arrows only
 * rewrites the state and repaints the frame.
 */
#include "platform/window/Internals.h"
#include "platform/window/ScrollApi.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <cstdint>

namespace fundara::platform {

namespace {

DWORD styleOf(int bar) {
    switch (bar) {
    case SB_HORZ:
        return WS_HSCROLL;
    case SB_VERT:
        return WS_VSCROLL;
    case SB_BOTH:
        return WS_HSCROLL | WS_VSCROLL;
    default:
        return 0;
    }
}

ScrollBarState* stateOf(HWND hwnd, int bar) {
    Window* window = FindWindowObject(hwnd);
    // Only SB_HORZ and SB_VERT have their own state; SB_BOTH or any other value gives null, so
    // those calls fail.
    return window && (bar == SB_HORZ || bar == SB_VERT) ? &window->scrollBars[size_t(bar)] : nullptr;
}

void redrawFrame(HWND hwnd) {
    const Region frameOnly;
    InvalidateArea(hwnd, &frameOnly, false, true);
}

void clampPosition(ScrollBarState& state) {
    state.pos = std::clamp(state.pos, state.min, state.MaxPos());
}

// A bar whose page covers its range (or whose range is empty) has nothing to scroll.
bool hasSomethingToScroll(const ScrollBarState& state) {
    // Example: range 0..99 with page 100 has nothing to scroll, while page 99 does. Page 0 counts
    // as scrollable whenever max > min.
    return state.max > state.min && int64_t(state.page) <= int64_t(state.max) - state.min;
}

void showOrDisableForRange(HWND hwnd, int bar, ScrollBarState& state, bool disableInstead) {
    const bool needed = hasSomethingToScroll(state);
    // This overwrites any arrows set earlier by EnableScrollBar.
    if (disableInstead)
        state.disabledArrows = needed ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
    // With SIF_DISABLENOSCROLL the bar stays shown and only its arrows change; otherwise it is
    // shown exactly when needed.
    ShowScrollBar(hwnd, bar, needed || disableInstead);
}

} // namespace

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
    ScrollBarState* state = stateOf(hwnd, bar);
    if (!state || !info)
        return 0;
    if (info->fMask & SIF_RANGE) {
        state->min = info->nMin;
        // An nMax below nMin collapses the range to a single value at nMin.
        state->max = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE)
        state->page = UINT(std::min<int64_t>(info->nPage, int64_t(state->max) - state->min + 1));
    if (info->fMask & SIF_POS)
        state->pos = info->nPos;
    // Clamping runs on every call, so a narrowed range or widened page pulls pos back too.
    // Example: range 0..99, page 10, nPos 95 leaves pos at 90, and 90 is answered.
    clampPosition(*state);
    const int pos = state->pos;
    // Visibility changes only when range or page is set; setting SIF_POS alone never shows or
    // hides a bar.
    if (info->fMask & (SIF_RANGE | SIF_PAGE))
        showOrDisableForRange(hwnd, bar, *state, (info->fMask & SIF_DISABLENOSCROLL) != 0);
    // A hidden bar has nothing to draw again; showing or hiding one redraws the frame by itself.
    if (redraw && IsWindow(hwnd) && (DWORD(GetWindowLong(hwnd, GWL_STYLE)) & styleOf(bar)))
        redrawFrame(hwnd);
    return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    const ScrollBarState* state = stateOf(hwnd, bar);
    if (!state || !info)
        return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = state->min;
        info->nMax = state->max;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = state->page;
    if (info->fMask & SIF_POS)
        info->nPos = state->pos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = state->tracking ? state->trackPos : state->pos;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    // The old position is read before the change; a window or bar without state answers 0.
    const int previous = GetScrollPos(hwnd, bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
    const ScrollBarState* state = stateOf(hwnd, bar);
    return state ? state->pos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    // The check happens here because SetScrollInfo answers a position, not success.
    if (!stateOf(hwnd, bar))
        return FALSE;
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    const ScrollBarState* state = stateOf(hwnd, bar);
    if (!state || !minPos || !maxPos)
        return FALSE;
    *minPos = state->min;
    *maxPos = state->max;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    const DWORD bits = styleOf(bar);
    if (!bits || !IsWindow(hwnd))
        return FALSE;
    const auto style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    const DWORD wanted = show ? (style | bits) : (style & ~bits);
    // If the style already matches, nothing is sent.
    if (wanted != style) {
        SetWindowLong(hwnd, GWL_STYLE, LONG(wanted));
        // SWP_FRAMECHANGED makes the frame be laid out again, so the client area shrinks or grows
        // around the bar.
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    bool changed = false;
    // SB_BOTH matches both bars through their style bits; any other value matches only its own
    // bar.
    for (const int one : {SB_HORZ, SB_VERT}) {
        ScrollBarState* state = stateOf(hwnd, one);
        if (!state || !(styleOf(int(bar)) & styleOf(one)) ||
            state->disabledArrows == (arrows & ESB_DISABLE_BOTH))
            continue;
        // Only the two arrow bits of the request are kept.
        state->disabledArrows = arrows & ESB_DISABLE_BOTH;
        changed = true;
    }
    if (changed)
        redrawFrame(hwnd);
    // Repeating the same request answers FALSE, since nothing changes.
    return changed ? TRUE : FALSE;
}

} // namespace fundara::platform

#pragma once

// The scroll bars a window gets from WS_VSCROLL and WS_HSCROLL: their range, page and position,
// showing and enabling them, and moving the client area's pixels and children when it scrolls.
// The default window procedure paints the bars in the frame and turns presses on them into
// WM_VSCROLL / WM_HSCROLL; the window's own procedure decides where it scrolls to.

#include "platform/ApiTypes.h"

namespace fundara::platform {

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_BOTH = 3;

// The request codes of WM_VSCROLL / WM_HSCROLL (low word of wParam).
constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINELEFT = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_LINERIGHT = 1;
constexpr WORD SB_PAGEUP = 2;
constexpr WORD SB_PAGELEFT = 2;
constexpr WORD SB_PAGEDOWN = 3;
constexpr WORD SB_PAGERIGHT = 3;
constexpr WORD SB_THUMBPOSITION = 4;
constexpr WORD SB_THUMBTRACK = 5;
constexpr WORD SB_TOP = 6;
constexpr WORD SB_LEFT = 6;
constexpr WORD SB_BOTTOM = 7;
constexpr WORD SB_RIGHT = 7;
constexpr WORD SB_ENDSCROLL = 8;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// Sets what fMask names, keeps the position within [nMin, nMax - max(nPage, 1) + 1] and answers
// it. A change of range or page hides a bar that has nothing left to scroll (or, with
// SIF_DISABLENOSCROLL, disables it) and shows it again once it has.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
// nTrackPos is the thumb's position while the user drags it, the position otherwise.
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
// Answers the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
// Adds or removes WS_VSCROLL / WS_HSCROLL; the client area follows.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);

constexpr UINT ESB_ENABLE_BOTH = 0;
constexpr UINT ESB_DISABLE_LTUP = 1;
constexpr UINT ESB_DISABLE_RTDN = 2;
constexpr UINT ESB_DISABLE_BOTH = 3;
// Greys the arrows named; a bar with both arrows disabled has no thumb and takes no presses.
// Answers FALSE when nothing changed.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);

constexpr UINT SW_SCROLLCHILDREN = 0x0001;
constexpr UINT SW_INVALIDATE = 0x0002;
constexpr UINT SW_ERASE = 0x0004;
// Moves the client pixels of `scrollRect` (the whole client area when null) by (dx, dy), never
// drawing outside it or `clipRect`, and moves the window's pending update region along. What the
// move uncovers is answered in `updateRegion` / `updateRect` and, with SW_INVALIDATE, made
// invalid (erased first with SW_ERASE). SW_SCROLLCHILDREN moves the children that lie in the
// scrolled area too. Answers the uncovered region's kind, or ERROR.
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT* clipRect, HRGN updateRegion,
                   RECT* updateRect, UINT flags);
// Invalidates and erases what is uncovered; without a scroll rectangle the children move too.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT* clipRect);

} // namespace fundara::platform

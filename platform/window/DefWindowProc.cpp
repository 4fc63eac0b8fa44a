/*
 * Gives windows their default message behaviour. DefWindowProc routes each message to a handler
 * here or to the Default* routines for frame, icon and system-key work, and answers 0 for any
 * message it does not list. Text messages read and write the window object's text and mirror
 * top-level titles to the host. Position messages clamp sizes to the min/max info and report
 * WM_MOVE and WM_SIZE. Mouse activation, cursor, wheel and context-menu messages ask the parent
 * first.
 */
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/paint/PaintApi.h"
#include "platform/window/ClassicFrame.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <cstring>

namespace fundara::platform {

namespace {

// Top-level windows carry their text to the display's task bar.
void tellHostTitle(const Window& window) {
    if (IsTopLevel(window))
        CurrentHost().SetSurfaceTitle(window.handle, window.text);
}

LRESULT onNcCreate(HWND hwnd, LPARAM lParam) {
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    // Only a non-null name is copied; the icon is shown on the host in every case.
    if (Window* window = FindWindowObject(hwnd); window && cs && cs->lpszName) {
        window->text = cs->lpszName;
        tellHostTitle(*window);
    }
    ShowIconOnHost(hwnd);
    return TRUE;
}

LRESULT onGetText(HWND hwnd, WPARAM size, LPARAM lParam) {
    const Window* window = FindWindowObject(hwnd);
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!window || !buffer || size == 0)
        return 0;
    // Copies at most size-1 bytes and ends them with a terminator: a 5-byte buffer for "Settings"
    // receives "Sett" and answers 4. A zero size or null buffer copies nothing and answers 0.
    const size_t length = std::min(window->text.size(), size_t(size) - 1);
    std::memcpy(buffer, window->text.data(), length);
    buffer[length] = '\0';
    return LRESULT(length);
}

LRESULT onGetTextLength(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    // Length in bytes of the stored narrow text, without the terminator; 0 for an unknown handle.
    return window ? LRESULT(window->text.size()) : 0;
}

// A new caption means a new title bar.
LRESULT onSetText(HWND hwnd, LPARAM lParam) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return FALSE;
    const auto* text = reinterpret_cast<const char*>(lParam);
    // A null text pointer clears the caption.
    window->text = text ? text : "";
    tellHostTitle(*window);
    // Both bits of WS_CAPTION (border and dialog frame) must be set before the title bar is
    // repainted.
    if ((window->style & WS_CAPTION) == WS_CAPTION) {
        const Region frameOnly;
        InvalidateArea(hwnd, &frameOnly, false, true);
    }
    return TRUE;
}

LRESULT onWindowPosChanging(HWND hwnd, LPARAM lParam) {
    auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
    const Window* window = FindWindowObject(hwnd);
    // No clamping when the size is not changing, the window is minimized, or its style does not
    // ask for min/max info.
    if (!window || (pos->flags & SWP_NOSIZE) || IsMinimized(*window) || !WantsMinMaxInfo(window->style))
        return 0;
    const MINMAXINFO info = QueryMinMaxInfo(hwnd);
    // As at creation, a maximum below the minimum is raised to it so that clamp's bounds stay
    // ordered.
    pos->cx = std::clamp(pos->cx, int(info.ptMinTrackSize.x),
                         int(std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x)));
    pos->cy = std::clamp(pos->cy, int(info.ptMinTrackSize.y),
                         int(std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y)));
    return 0;
}

WPARAM sizeKind(DWORD style) {
    if (style & WS_MINIMIZE)
        return SIZE_MINIMIZED;
    return (style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

LRESULT onWindowPosChanged(HWND hwnd, LPARAM lParam) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return 0;
    // Reads the client rectangle the move has already set; the flags decide which of the two
    // notifications are sent.
    const RECT client = window->client;
    const DWORD style = window->style;
    // WM_MOVE carries the client origin and WM_SIZE the client size, with SIZE_MINIMIZED taking
    // precedence over SIZE_MAXIMIZED.
    if (!(pos->flags & SWP_NOCLIENTMOVE))
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    if (!(pos->flags & SWP_NOCLIENTSIZE))
        SendMessage(hwnd, WM_SIZE, sizeKind(style), MAKELPARAM(client.Width(), client.Height()));
    return 0;
}

LRESULT onActivate(HWND hwnd, WPARAM wParam) {
    // On any activation other than WA_INACTIVE, focus moves to the window itself unless it is
    // minimized.
    if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hwnd))
        SetFocus(hwnd);
    return 0;
}

// Children let their parent decide first.
LRESULT askParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* window = FindWindowObject(hwnd);
    // A window without a parent answers 0 here.
    return window && window->parent ? SendMessage(window->parent, message, wParam, lParam) : 0;
}

LRESULT onMouseActivate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    const LRESULT parentAnswer = askParent(hwnd, WM_MOUSEACTIVATE, wParam, lParam);
    // A parent's nonzero answer wins; with no parent, or a zero answer, the window activates.
    return parentAnswer ? parentAnswer : MA_ACTIVATE;
}

const char* cursorForHit(LRESULT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        // Edges and corners get the matching sizing arrow; every other hit code gets the plain
        // arrow.
        return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
        return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return IDC_SIZENESW;
    default:
        return IDC_ARROW;
    }
}

LRESULT onSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // A parent that handles WM_SETCURSOR by answering nonzero ends the default handling here.
    if (askParent(hwnd, WM_SETCURSOR, wParam, lParam))
        return TRUE;
    // The hit code is the low word of lParam read as signed 16 bits, so negative codes such as
    // HTERROR stay negative.
    const LRESULT hit = LRESULT(int16_t(LOWORD(WPARAM(lParam))));
    const Window* window = FindWindowObject(hwnd);
    // In the client area the class cursor is used when there is one; otherwise the hit code picks
    // a stock cursor.
    if (hit == HTCLIENT && window && window->windowClass->cursor) {
        SetCursor(window->windowClass->cursor);
        return TRUE;
    }
    SetCursor(LoadCursor(nullptr, cursorForHit(hit)));
    // Answers TRUE outside the client and FALSE in a client area without a class cursor.
    return hit != HTCLIENT;
}

LRESULT onPaint(HWND hwnd) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
    return 0;
}

LRESULT onNcPaint(HWND hwnd) {
    if (const Window* window = FindWindowObject(hwnd))
        PaintClassicFrame(hwnd, window->frameActive);
    return 0;
}

// The class background brush fills the client area; without one the window erases nothing.
LRESULT onEraseBackground(HWND hwnd, WPARAM dc) {
    const Window* window = FindWindowObject(hwnd);
    // Answers 0 without drawing when the class has no background brush.
    if (!window || !window->windowClass->background)
        return 0;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(HDC(dc), &client, window->windowClass->background);
    return 1;
}

LRESULT onCancelMode(HWND hwnd) {
    // Releases mouse capture only when this window holds it.
    if (GetCapture() == hwnd)
        ReleaseCapture();
    return 0;
}

// Controls ask their parent for colours; a parent that does not answer gives the classic ones: edits
// on the window colour, everything else on the button face.
LRESULT onControlColor(UINT message, WPARAM dc) {
    // Edits and list boxes get COLOR_WINDOW; message boxes, buttons, dialogs, scroll bars and
    // statics get COLOR_3DFACE.
    const int background =
        message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_3DFACE;
    SetTextColor(HDC(dc), GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(HDC(dc), GetSysColor(background));
    // The answer is the system brush of the same background colour, which the caller fills with.
    return LRESULT(GetSysColorBrush(background));
}

LRESULT onClose(HWND hwnd) {
    // The default response to a close request destroys the window at once.
    DestroyWindow(hwnd);
    return 0;
}

} // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return onNcCreate(hwnd, lParam);
    case WM_SETICON:
        return DefaultSetIcon(hwnd, wParam, lParam);
    case WM_GETICON:
        return DefaultGetIcon(hwnd, wParam);
    case WM_NCCALCSIZE:
        return DefaultNcCalcSize(hwnd, wParam, lParam);
    case WM_NCHITTEST:
        return DefaultNcHitTest(hwnd, lParam);
    case WM_NCLBUTTONDOWN:
        return DefaultNcLButtonDown(hwnd, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        return DefaultNcLButtonDblClk(hwnd, wParam, lParam);
    case WM_NCACTIVATE:
        return DefaultNcActivate(hwnd, wParam);
    case WM_SYSCOMMAND:
        return DefaultSysCommand(hwnd, wParam, lParam);
    case WM_SYSKEYDOWN:
        return DefaultSysKeyDown(hwnd, wParam, lParam);
    case WM_SYSKEYUP:
        return DefaultSysKeyUp(hwnd, wParam);
    case WM_SYSCHAR:
        return DefaultSysChar(hwnd, wParam);
    case WM_GETTEXT:
        return onGetText(hwnd, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return onGetTextLength(hwnd);
    case WM_SETTEXT:
        return onSetText(hwnd, lParam);
    case WM_WINDOWPOSCHANGING:
        return onWindowPosChanging(hwnd, lParam);
    case WM_WINDOWPOSCHANGED:
        return onWindowPosChanged(hwnd, lParam);
    case WM_ACTIVATE:
        return onActivate(hwnd, wParam);
    case WM_MOUSEACTIVATE:
        return onMouseActivate(hwnd, wParam, lParam);
    case WM_SETCURSOR:
        return onSetCursor(hwnd, wParam, lParam);
    case WM_MOUSEWHEEL:
        // When ScrollByWheel takes the wheel the answer is 0; otherwise the message goes to the
        // parent, and with no parent the answer is 0.
        return ScrollByWheel(hwnd, wParam) ? 0 : askParent(hwnd, message, wParam, lParam);
    case WM_CONTEXTMENU:
        // A parent that passes this on to DefWindowProc forwards it one more level, so it climbs
        // until some window handles it.
        return askParent(hwnd, message, wParam, lParam);
    case WM_PAINT:
        return onPaint(hwnd);
    case WM_NCPAINT:
        return onNcPaint(hwnd);
    case WM_ERASEBKGND:
        return onEraseBackground(hwnd, wParam);
    case WM_CANCELMODE:
        return onCancelMode(hwnd);
    case WM_CLOSE:
        return onClose(hwnd);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return onControlColor(message, wParam);
    default:
        // Every other message gets no action and an answer of 0.
        return 0;
    }
}

} // namespace fundara::platform

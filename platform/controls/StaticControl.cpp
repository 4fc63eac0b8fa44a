// The "STATIC" class: a label (word-wrapped and aligned by SS_LEFT, SS_CENTER, SS_RIGHT) or an
// icon (SS_ICON). It takes no input: clicks fall through to its parent unless SS_NOTIFY.

#include "platform/controls/ClassStateOf.h"
#include "platform/controls/ControlParent.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/SystemClasses.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/paint/PaintApi.h"
#include "platform/window/WindowApi.h"

#include <string>

namespace fundara::platform {

namespace {

// As the fourth value under SS_TYPEMASK, this selects a left-aligned label that does not wrap.
constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;

// Attached to each window at WM_NCCREATE; icon serves SS_ICON controls and font comes from
// WM_SETFONT, with null meaning FontOrDefault's font.
struct StaticState : ClassState {
    HICON icon = nullptr;
    HFONT font = nullptr;
};

// Null when no state is attached, which is why each handler below checks before use.
StaticState* staticOf(HWND hwnd) {
    return StateOf<StaticState>(hwnd);
}
DWORD styleOf(HWND hwnd) {
    return DWORD(GetWindowLong(hwnd, GWL_STYLE));
}
// Marks the whole client area for painting; onPaint fills the background itself each time.
void repaint(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
}

// For example, SS_CENTER | SS_NOPREFIX gives DT_CENTER | DT_WORDBREAK | DT_NOPREFIX; any type
// value not listed, SS_LEFT among them, falls to the left-aligned, word-wrapped default.
UINT textFormat(DWORD style) {
    const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        return DT_CENTER | DT_WORDBREAK | prefix;
    case SS_RIGHT:
        return DT_RIGHT | DT_WORDBREAK | prefix;
    case SS_LEFTNOWORDWRAP:
        return DT_LEFT | prefix;
    default:
        return DT_LEFT | DT_WORDBREAK | prefix;
    }
}

void paintText(HWND hwnd, const StaticState& state, HDC dc, RECT client) {
    // The buffer is one longer than the text for the terminator, then cut to the count
    // GetWindowText actually copied.
    std::string text(size_t(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(size_t(GetWindowText(hwnd, text.data(), int(text.size()))));
    // Transparent, so the background onPaint has just filled shows between the letters.
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, FontOrDefault(state.font));
    // An enabled label keeps the DC's text colour as it stands after the parent was asked for
    // colours; only a disabled one is forced to grey.
    if (!IsWindowEnabled(hwnd))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text.c_str(), -1, &client, textFormat(styleOf(hwnd)));
}

LRESULT onNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The state is attached before default processing, so every later message finds it.
    AttachState(hwnd, std::make_unique<StaticState>());
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT onNcHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // HTTRANSPARENT passes a click on to the window beneath; with SS_NOTIFY the default hit test
    // keeps it here.
    return (styleOf(hwnd) & SS_NOTIFY) ? DefWindowProc(hwnd, WM_NCHITTEST, wParam, lParam) : HTTRANSPARENT;
}

LRESULT onPaint(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    // The parent's answer to WM_CTLCOLORSTATIC is the brush for the whole client area; as this
    // paints every pixel, WM_ERASEBKGND can report the erase as done without doing it.
    FillRect(dc, &client, AskParentForColors(hwnd, WM_CTLCOLORSTATIC, dc));
    const StaticState* state = staticOf(hwnd);
    // An icon is drawn at the top-left corner; zero width and height ask DrawIconEx for the icon's
    // own size.
    if (state && (styleOf(hwnd) & SS_TYPEMASK) == SS_ICON)
        DrawIconEx(dc, 0, 0, state->icon, 0, 0, 0, nullptr, DI_NORMAL);
    else if (state)
        paintText(hwnd, *state, dc, client);
    EndPaint(hwnd, &paint);
    return 0;
}

// The icon control takes its icon's size.
LRESULT onSetIcon(HWND hwnd, WPARAM icon) {
    StaticState* state = staticOf(hwnd);
    if (!state)
        return 0;
    // The control never destroys an icon: the previous one goes back to the caller, who still owns
    // it.
    const HICON previous = state->icon;
    state->icon = HICON(icon);
    // Only a handle that resolves to an icon object resizes the control, so a 32 x 32 message icon
    // makes it 32 x 32; a null handle clears the icon and keeps the size.
    if (auto* object = FindGdi<IconObject>(HGDIOBJ(icon)))
        SetWindowPos(hwnd, nullptr, 0, 0, object->Color().Width(), object->Color().Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    repaint(hwnd);
    return LRESULT(previous);
}

LRESULT onGetIcon(HWND hwnd) {
    const StaticState* state = staticOf(hwnd);
    return state ? LRESULT(state->icon) : 0;
}

LRESULT onEnable(HWND hwnd) {
    // Repainting at once switches the text between grey and its normal colour.
    repaint(hwnd);
    return 0;
}

} // namespace

LRESULT StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return onNcCreate(hwnd, wParam, lParam);
    case WM_NCHITTEST:
        return onNcHitTest(hwnd, wParam, lParam);
    case WM_GETDLGCODE:
        // DLGC_STATIC tells dialog code this control takes no keyboard input of its own.
        return DLGC_STATIC;
    case WM_SETTEXT:
        return SetTextAndRepaint(hwnd, wParam, lParam, TRUE);
    case WM_SETFONT:
        return SetStateFont<StaticState>(hwnd, wParam, lParam, TRUE);
    case WM_GETFONT:
        return GetStateFont<StaticState>(hwnd);
    case WM_ENABLE:
        return onEnable(hwnd);
    case WM_ERASEBKGND:
        // Answering 1 reports the background erased; onPaint covers the whole client area itself.
        return 1;
    case WM_PAINT:
        return onPaint(hwnd);
    case STM_SETICON:
        return onSetIcon(hwnd, wParam);
    case STM_GETICON:
        return onGetIcon(hwnd);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace fundara::platform

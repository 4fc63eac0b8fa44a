// The "BUTTON" class: push buttons, check boxes, radio buttons, group boxes and owner-drawn
// buttons. A press follows the mouse while it is held (released away from the button, nothing
// happens) or lasts while Space is down.

#include "platform/controls/ButtonState.h"
#include "platform/controls/ClassStateOf.h"
#include "platform/controls/ControlParent.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/DialogGroups.h"
#include "platform/controls/SystemClasses.h"
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/paint/PaintApi.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

// Null for a window that has no ButtonState attached, so every handler below checks for it.
ButtonState* buttonOf(HWND hwnd) {
    return StateOf<ButtonState>(hwnd);
}
DWORD typeOf(HWND hwnd) {
    return DWORD(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}
void repaint(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

// These types keep no check state, so onSetCheck ignores them.
bool isPushType(DWORD type) {
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

// Repaints only on a real change, so repeated calls with the same value cost nothing.
void showPushed(HWND hwnd, bool pushed) {
    ButtonState* state = buttonOf(hwnd);
    if (!state || state->pushed == pushed)
        return;
    state->pushed = pushed;
    repaint(hwnd);
}

// Only automatic radio buttons in the group are unchecked; siblings of other types keep their
// state.
void checkOnlyThis(HWND hwnd) {
    for (HWND member : GroupOf(hwnd))
        if (member != hwnd && typeOf(member) == BS_AUTORADIOBUTTON)
            SendMessage(member, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
}

// Automatic buttons change their own check before the parent hears of the click.
void click(HWND hwnd) {
    const ButtonState* state = buttonOf(hwnd);
    if (!state)
        return;
    // The check is read once, before any BM_SETCHECK changes the state this pointer shows.
    const WPARAM check = state->check;
    switch (typeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
        SendMessage(hwnd, BM_SETCHECK, check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case BS_AUTO3STATE:
        // Steps through three values and wraps: a check of 2 becomes 0.
        SendMessage(hwnd, BM_SETCHECK, (check + 1) % 3, 0);
        break;
    case BS_AUTORADIOBUTTON:
        checkOnlyThis(hwnd);
        break;
    default:
        break;
    }
    // Sent after the check changes, so a parent that reads the check on BN_CLICKED sees the new
    // value.
    NotifyParent(hwnd, BN_CLICKED);
}

bool containsPoint(HWND hwnd, LPARAM lParam) {
    RECT client;
    GetClientRect(hwnd, &client);
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    // Right and bottom are exclusive, so a release on the pixel at x == right counts as outside.
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

LRESULT onNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The state is attached before default creation goes on, so every later message finds it.
    AttachState(hwnd, std::make_unique<ButtonState>());
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT onButtonDown(HWND hwnd) {
    // A group box takes no focus or press.
    if (typeOf(hwnd) == BS_GROUPBOX)
        return 0;
    SetFocus(hwnd);
    // Capture keeps mouse messages coming after the pointer leaves, so onMouseMove and onButtonUp
    // see moves and releases outside.
    SetCapture(hwnd);
    if (ButtonState* state = buttonOf(hwnd))
        state->mouseHeld = true;
    showPushed(hwnd, true);
    return 0;
}

LRESULT onMouseMove(HWND hwnd, LPARAM lParam) {
    const ButtonState* state = buttonOf(hwnd);
    // While the mouse is held, the button looks pushed only while the pointer is over it: it pops
    // up on leaving and goes down again on return.
    if (state && state->mouseHeld)
        showPushed(hwnd, containsPoint(hwnd, lParam));
    return 0;
}

LRESULT onButtonUp(HWND hwnd, LPARAM lParam) {
    ButtonState* state = buttonOf(hwnd);
    if (!state || !state->mouseHeld)
        return 0;
    // Cleared before ReleaseCapture, so onCaptureChanged, if that call leads to it, finds no press
    // to cancel.
    state->mouseHeld = false;
    // Must be read before showPushed clears pushed; a release outside the client area gives no
    // click.
    const bool clicked = state->pushed && containsPoint(hwnd, lParam);
    showPushed(hwnd, false);
    ReleaseCapture();
    if (clicked)
        click(hwnd);
    return 0;
}

LRESULT onCaptureChanged(HWND hwnd) {
    // Losing capture in the middle of a press cancels it without a click.
    if (ButtonState* state = buttonOf(hwnd); state && state->mouseHeld) {
        state->mouseHeld = false;
        showPushed(hwnd, false);
    }
    return 0;
}

LRESULT onKeyDown(HWND hwnd, WPARAM key) {
    ButtonState* state = buttonOf(hwnd);
    // Key repeats only set the same state again.
    if (!state || key != VK_SPACE || typeOf(hwnd) == BS_GROUPBOX)
        return 0;
    state->spaceHeld = true;
    showPushed(hwnd, true);
    return 0;
}

LRESULT onKeyUp(HWND hwnd, WPARAM key) {
    ButtonState* state = buttonOf(hwnd);
    // A Space release with no press seen, for example one that began in another window, gives no
    // click.
    if (!state || key != VK_SPACE || !state->spaceHeld)
        return 0;
    state->spaceHeld = false;
    showPushed(hwnd, false);
    click(hwnd);
    return 0;
}

LRESULT onFocus(HWND hwnd, bool focused) {
    ButtonState* state = buttonOf(hwnd);
    if (!state)
        return 0;
    state->focused = focused;
    // Losing focus cancels a Space press, so a later key-up gives no click; a mouse press is left
    // to the capture handlers.
    if (!focused) {
        state->spaceHeld = false;
        state->pushed = false;
    }
    repaint(hwnd);
    return 0;
}

LRESULT onGetDialogCode(HWND hwnd) {
    switch (typeOf(hwnd)) {
    // Only the default push button reports itself as default; a plain or owner-drawn button
    // reports itself as not default.
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

LRESULT onSetCheck(HWND hwnd, WPARAM check) {
    ButtonState* state = buttonOf(hwnd);
    // Push and group-box types have no check, so the message is dropped.
    if (!state || isPushType(typeOf(hwnd)) || typeOf(hwnd) == BS_GROUPBOX)
        return 0;
    const bool threeState = typeOf(hwnd) == BS_3STATE || typeOf(hwnd) == BS_AUTO3STATE;
    // A two-state button cannot be indeterminate, so that value becomes checked.
    state->check = check == BST_INDETERMINATE && !threeState ? BST_CHECKED : check;
    repaint(hwnd);
    return 0;
}

LRESULT onGetCheck(HWND hwnd) {
    const ButtonState* state = buttonOf(hwnd);
    return state ? LRESULT(state->check) : 0;
}

LRESULT onSetState(HWND hwnd, WPARAM pushed) {
    showPushed(hwnd, pushed != 0);
    return 0;
}

LRESULT onGetState(HWND hwnd) {
    const ButtonState* state = buttonOf(hwnd);
    if (!state)
        return 0;
    // The check value sits in the low bits, with the push and focus flags ORed onto it.
    return LRESULT(state->check) | (state->pushed ? BST_PUSHED : 0) | (state->focused ? BST_FOCUS : 0);
}

LRESULT onClickMessage(HWND hwnd) {
    // A pushed-then-released flash: each call only invalidates, so the click comes without any
    // mouse or key input.
    showPushed(hwnd, true);
    showPushed(hwnd, false);
    click(hwnd);
    return 0;
}

// Only the type bits change: a push button becomes the default one and back.
LRESULT onSetStyle(HWND hwnd, WPARAM style, LPARAM redraw) {
    const DWORD current = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    // Every bit outside BS_TYPEMASK is kept; only the button type changes, for example from push
    // button to default push button.
    SetWindowLong(hwnd, GWL_STYLE, LONG((current & ~BS_TYPEMASK) | (DWORD(style) & BS_TYPEMASK)));
    if (redraw)
        repaint(hwnd);
    return 0;
}

LRESULT onPaint(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    // Without state nothing is drawn, but BeginPaint and EndPaint still run so the update region
    // is cleared.
    if (const ButtonState* state = buttonOf(hwnd))
        PaintButton(hwnd, *state, dc);
    EndPaint(hwnd, &paint);
    return 0;
}

LRESULT onEnable(HWND hwnd) {
    repaint(hwnd);
    return 0;
}

// Clicks on a group box fall through to the window behind it.
LRESULT onNcHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    return typeOf(hwnd) == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(hwnd, WM_NCHITTEST, wParam, lParam);
}

} // namespace

LRESULT ButtonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return onNcCreate(hwnd, wParam, lParam);
    case WM_NCHITTEST:
        return onNcHitTest(hwnd, wParam, lParam);
    case WM_LBUTTONDOWN:
    // A double click counts as a fresh press, so each click of a quick pair is handled.
    case WM_LBUTTONDBLCLK:
        return onButtonDown(hwnd);
    case WM_MOUSEMOVE:
        return onMouseMove(hwnd, lParam);
    case WM_LBUTTONUP:
        return onButtonUp(hwnd, lParam);
    case WM_CAPTURECHANGED:
        return onCaptureChanged(hwnd);
    case WM_KEYDOWN:
        return onKeyDown(hwnd, wParam);
    case WM_KEYUP:
        return onKeyUp(hwnd, wParam);
    case WM_SETFOCUS:
        return onFocus(hwnd, true);
    case WM_KILLFOCUS:
        return onFocus(hwnd, false);
    case WM_GETDLGCODE:
        return onGetDialogCode(hwnd);
    case WM_SETFONT:
        return SetStateFont<ButtonState>(hwnd, wParam, lParam, FALSE);
    case WM_GETFONT:
        return GetStateFont<ButtonState>(hwnd);
    case WM_SETTEXT:
        return SetTextAndRepaint(hwnd, wParam, lParam, FALSE);
    case WM_ENABLE:
        return onEnable(hwnd);
    case WM_ERASEBKGND:
        // Reports the background as erased without drawing it, leaving all drawing to WM_PAINT.
        return 1;
    case WM_PAINT:
        return onPaint(hwnd);
    case BM_GETCHECK:
        return onGetCheck(hwnd);
    case BM_SETCHECK:
        return onSetCheck(hwnd, wParam);
    case BM_GETSTATE:
        return onGetState(hwnd);
    case BM_SETSTATE:
        return onSetState(hwnd, wParam);
    case BM_CLICK:
        return onClickMessage(hwnd);
    case BM_SETSTYLE:
        return onSetStyle(hwnd, wParam, lParam);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace fundara::platform

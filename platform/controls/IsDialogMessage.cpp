// The keyboard interface of dialogs: Tab and Shift+Tab among tab stops, arrow keys within a group,
// Enter for the default button, Escape for Cancel and Alt+letter for the control whose text
// underlines that letter. A control that claims a key through its dialog code gets it instead.

#include "platform/controls/DialogGroups.h"
#include "platform/controls/DialogState.h"
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/text/Mnemonics.h"
#include "platform/window/WindowApi.h"

#include <string>

namespace fundara::platform {

namespace {

LRESULT dialogCode(HWND control, MSG* msg) {
    return control ? SendMessage(control, WM_GETDLGCODE, msg ? msg->wParam : 0, LPARAM(msg)) : 0;
}

void press(HWND dialog, HWND button) {
    MoveDialogFocus(dialog, button);
    SendMessage(button, BM_CLICK, 0, 0);
}

bool tab(HWND dialog, HWND focus) {
    const bool previous = GetKeyState(int(VK_SHIFT)) < 0;
    MoveDialogFocus(dialog, GetNextDlgTabItem(dialog, IsChild(dialog, focus) ? focus : nullptr, previous));
    return true;
}

// Moving onto a radio button checks it, as a click would.
bool arrow(HWND dialog, HWND focus, WPARAM key) {
    if (!IsChild(dialog, focus))
        return false;
    HWND next = GetNextDlgGroupItem(dialog, focus, key == VK_LEFT || key == VK_UP);
    if (!next || next == focus)
        return true;
    if (dialogCode(next, nullptr) & DLGC_RADIOBUTTON)
        press(dialog, next);
    else
        MoveDialogFocus(dialog, next);
    return true;
}

// A focused push button takes Enter; otherwise the default button does, or the dialog hears its id.
bool enter(HWND dialog, HWND focus, LRESULT focusCode) {
    if (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendMessage(focus, BM_CLICK, 0, 0);
        return true;
    }
    const int id = LOWORD(WPARAM(SendMessage(dialog, DM_GETDEFID, 0, 0)));
    HWND button = GetDlgItem(dialog, id);
    if (button && IsWindowEnabled(button))
        SendMessage(button, BM_CLICK, 0, 0);
    else if (!button)
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    return true;
}

bool escape(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (!cancel || IsWindowEnabled(cancel))
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(cancel));
    return true;
}

bool keyDown(HWND dialog, MSG* msg) {
    HWND focus = GetFocus();
    const LRESULT code = dialogCode(focus, msg);
    if (code & DLGC_WANTALLKEYS)
        return false;
    switch (msg->wParam) {
    case VK_TAB:
        return !(code & DLGC_WANTTAB) && tab(dialog, focus);
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return !(code & DLGC_WANTARROWS) && arrow(dialog, focus, msg->wParam);
    case VK_RETURN:
        return enter(dialog, focus, code);
    case VK_ESCAPE:
        return escape(dialog);
    default:
        return false;
    }
}

std::string textOf(HWND hwnd) {
    std::string text(size_t(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(size_t(GetWindowText(hwnd, text.data(), int(text.size()))));
    return text;
}

// A label passes its mnemonic on to the control after it.
bool mnemonic(HWND dialog, char32_t character) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) || !IsWindowEnabled(child) ||
            !UnderlinesCharacter(textOf(child), character))
            continue;
        const LRESULT code = dialogCode(child, nullptr);
        if (code & DLGC_STATIC)
            MoveDialogFocus(dialog, GetNextDlgTabItem(dialog, child, FALSE));
        else if (code & DLGC_BUTTON)
            press(dialog, child);
        else
            MoveDialogFocus(dialog, child);
        return true;
    }
    return false;
}

bool isNavigationCharacter(WPARAM character) {
    return character == '\t' || character == '\r' || character == 27;
}

bool character(HWND dialog, MSG* msg) {
    const LRESULT code = dialogCode(GetFocus(), msg);
    if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))
        return false;
    return mnemonic(dialog, char32_t(msg->wParam)) || isNavigationCharacter(msg->wParam);
}

bool handled(HWND dialog, MSG* msg) {
    switch (msg->message) {
    case WM_KEYDOWN:
        return keyDown(dialog, msg);
    case WM_CHAR:
        return character(dialog, msg);
    case WM_SYSCHAR:
        return mnemonic(dialog, char32_t(msg->wParam));
    default:
        return false;
    }
}

} // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    if (!handled(dialog, msg)) {
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    return TRUE;
}

} // namespace fundara::platform

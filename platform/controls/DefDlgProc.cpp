// The "#32770" class: the dialog procedure a program gives sees every message first; what it does
// not handle gets the dialog defaults below.

#include "platform/controls/ClassStateOf.h"
#include "platform/controls/DialogGroups.h"
#include "platform/controls/DialogState.h"
#include "platform/controls/SystemClasses.h"
#include "platform/gdi/Raster.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

// These answer with the dialog procedure's own result; for the rest TRUE only means "handled".
bool answersDirectly(UINT message) {
    return message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

LRESULT onNcCreate(HWND dialog, WPARAM wParam, LPARAM lParam) {
    auto state = std::make_unique<DialogState>();
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    if (const auto* creation = static_cast<const DialogCreation*>(cs->lpCreateParams))
        state->procedure = creation->procedure;
    AttachState(dialog, std::move(state));
    return DefWindowProc(dialog, WM_NCCREATE, wParam, lParam);
}

LRESULT onEraseBackground(HWND dialog, WPARAM dc) {
    RECT client;
    GetClientRect(dialog, &client);
    auto brush = HBRUSH(SendMessage(dialog, WM_CTLCOLORDLG, dc, LPARAM(dialog)));
    FillRect(HDC(dc), &client,
             brush ? brush : HBRUSH(DefWindowProc(dialog, WM_CTLCOLORDLG, dc, LPARAM(dialog))));
    return 1;
}

// Closing a dialog is choosing Cancel, unless its Cancel button is disabled.
LRESULT onClose(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (!cancel || IsWindowEnabled(cancel))
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(cancel));
    return 0;
}

void restoreFocus(HWND dialog) {
    DialogState* state = DialogOf(dialog);
    HWND saved = state ? state->savedFocus : nullptr;
    if (!IsWindow(saved) || !IsChild(dialog, saved) || !IsWindowEnabled(saved))
        saved = GetNextDlgTabItem(dialog, nullptr, FALSE);
    if (saved)
        MoveDialogFocus(dialog, saved);
}

LRESULT onActivate(HWND dialog, WPARAM wParam) {
    DialogState* state = DialogOf(dialog);
    if (LOWORD(wParam) == WA_INACTIVE) {
        if (state && IsChild(dialog, GetFocus()))
            state->savedFocus = GetFocus();
        return 0;
    }
    if (!IsChild(dialog, GetFocus()))
        restoreFocus(dialog);
    return 0;
}

LRESULT onSetFocus(HWND dialog) {
    restoreFocus(dialog);
    return 0;
}

LRESULT onGetDefaultId(HWND dialog) {
    const DialogState* state = DialogOf(dialog);
    return state ? MAKELPARAM(state->defaultId, DC_HASDEFID) : 0;
}

LRESULT onSetDefaultId(HWND dialog, WPARAM id) {
    if (DialogState* state = DialogOf(dialog))
        state->defaultId = int(id);
    ShowDefaultButton(dialog, GetFocus());
    return TRUE;
}

// wParam names the control when lParam's low word is set; otherwise 0 means the next tab stop and
// anything else the previous one.
LRESULT onNextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(WPARAM(lParam)) ? HWND(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
    MoveDialogFocus(dialog, target);
    return 0;
}

} // namespace

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return onNcCreate(dialog, wParam, lParam);
    case WM_ERASEBKGND:
        return onEraseBackground(dialog, wParam);
    case WM_CLOSE:
        return onClose(dialog);
    case WM_ACTIVATE:
        return onActivate(dialog, wParam);
    case WM_SETFOCUS:
        return onSetFocus(dialog);
    case DM_GETDEFID:
        return onGetDefaultId(dialog);
    case DM_SETDEFID:
        return onSetDefaultId(dialog, wParam);
    case WM_NEXTDLGCTL:
        return onNextControl(dialog, wParam, lParam);
    default:
        return DefWindowProc(dialog, message, wParam, lParam);
    }
}

LRESULT DialogClassProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const DialogState* state = DialogOf(dialog);
    if (state && state->procedure) {
        const DialogProcedure procedure = state->procedure; // the dialog may go while it runs
        if (const INT_PTR answer = procedure(dialog, message, wParam, lParam))
            return answersDirectly(message) ? answer : 0;
    }
    return DefDlgProc(dialog, message, wParam, lParam);
}

} // namespace fundara::platform

/*
 * Keeps a dialog's focus and default push button consistent. MoveDialogFocus selects all text in
 * controls that report DLGC_HASSETSEL, updates which push button wears the default look, then
 * moves the focus. ShowDefaultButton picks the buttons by scanning the dialog's direct children
 * and their WM_GETDLGCODE answers.
 */
#include "platform/controls/ClassStateOf.h"
#include "platform/controls/DialogState.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

LRESULT dialogCode(HWND control) {
    return control ? SendMessage(control, WM_GETDLGCODE, 0, 0) : 0;
}

bool isPushButton(LRESULT code) {
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

} // namespace

DialogState* DialogOf(HWND dialog) {
    return StateOf<DialogState>(dialog);
}

void ShowDefaultButton(HWND dialog, HWND focus) {
    const DialogState* state = DialogOf(dialog);
    if (!state)
        return;
    const bool focusIsPush = IsChild(dialog, focus) && isPushButton(dialogCode(focus));
    const int defaultId = state->defaultId;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LRESULT code = dialogCode(child);
        if (!isPushButton(code))
            continue;
        // A focused push button takes the default look itself; otherwise the button whose id
        // equals the dialog's defaultId does. BM_SETSTYLE is sent only when a button's look must
        // change.
        const bool wanted = focusIsPush ? child == focus : GetDlgCtrlID(child) == defaultId;
        if (wanted != ((code & DLGC_DEFPUSHBUTTON) != 0))
            SendMessage(child, BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void MoveDialogFocus(HWND dialog, HWND control) {
    if (!control)
        return;
    if (dialogCode(control) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, -1);
    ShowDefaultButton(dialog, control);
    SetFocus(control);
}

} // namespace fundara::platform

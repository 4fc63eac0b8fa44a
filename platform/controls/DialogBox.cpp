/*
 * Creates dialogs from a DialogTemplate and runs modal ones. createDialog places the window and
 * creates it hidden, passing the procedure through DialogCreation. It then builds every item with
 * the stock GUI font, sends WM_INITDIALOG and records which control gets focus; showing is left to
 * its callers. RunModalDialog marks the state modal, disables the owner and pumps messages through
 * IsDialogMessage until EndDialog sets the ended flag, then re-enables the owner and destroys the
 * dialog. EndDialog only records the result and the flag, so the loop sees them on its next pass.
 */
#include "platform/controls/DialogGroups.h"
#include "platform/controls/DialogState.h"
#include "platform/gdi/GdiObject.h"
#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/message/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

// DS_CENTER puts the dialog in the middle of its owner, or of the work area without one.
RECT placeOf(const DialogTemplate& dialogTemplate, HWND owner) {
    RECT frame = dialogTemplate.bounds;
    // The template bounds describe the client area, so they grow to a frame size for the style;
    // without DS_CENTER that frame is the placement.
    AdjustWindowRectEx(&frame, dialogTemplate.style, FALSE, dialogTemplate.exStyle);
    if (!(dialogTemplate.style & DS_CENTER))
        return frame;
    RECT around = CurrentHost().WorkArea();
    // With an owner the dialog centres on the window rectangle of the owner's top-level ancestor
    // instead of the work area.
    if (owner)
        GetWindowRect(GetAncestor(owner, GA_ROOT), &around);
    // Centring example: a work area 1000 wide at left 0 and a frame 300 wide give left 350.
    const LONG left = around.left + (around.Width() - frame.Width()) / 2;
    const LONG top = around.top + (around.Height() - frame.Height()) / 2;
    return {left, top, left + frame.Width(), top + frame.Height()};
}

void createItems(HWND dialog, const DialogTemplate& dialogTemplate) {
    // Every item gets the stock GUI font; the FALSE redraw flag of WM_SETFONT fits a dialog that
    // is still hidden.
    const auto font = WPARAM(GetStockObject(DEFAULT_GUI_FONT));
    for (const DialogItem& item : dialogTemplate.items) {
        HWND control = CreateWindowEx(item.exStyle, item.className.c_str(), item.text.c_str(),
                                      item.style | WS_CHILD | WS_VISIBLE, item.bounds.left, item.bounds.top,
                                      item.bounds.Width(), item.bounds.Height(), dialog,
                                      reinterpret_cast<HMENU>(intptr_t(item.id)), nullptr, nullptr);
        SendMessage(control, WM_SETFONT, font, FALSE);
    }
}

// The window is made hidden: it shows once its controls exist and WM_INITDIALOG has run.
HWND createDialog(const DialogTemplate& dialogTemplate, HWND owner, DialogProcedure procedure,
                  LPARAM initParam) {
    const RECT place = placeOf(dialogTemplate, owner);
    // Tested before procedure is moved into creation, after which the parameter can no longer be
    // tested.
    const bool hasProcedure = procedure != nullptr;
    // creation lives on this stack frame; it only has to last through CreateWindowEx, whose
    // WM_NCCREATE copies the procedure into the DialogState.
    DialogCreation creation{std::move(procedure)};
    HWND dialog = CreateWindowEx(dialogTemplate.exStyle, "#32770", dialogTemplate.caption.c_str(),
                                 dialogTemplate.style & ~WS_VISIBLE, place.left, place.top, place.Width(),
                                 place.Height(), owner, nullptr, nullptr, &creation);
    if (!dialog)
        return nullptr;
    createItems(dialog, dialogTemplate);
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    // A nonzero WM_INITDIALOG answer, or having no procedure at all, marks the first tab stop for
    // focus; DialogClassProcedure passes the procedure's value for this message straight through.
    const bool focusFirst = SendMessage(dialog, WM_INITDIALOG, WPARAM(first), initParam) || !hasProcedure;
    // Focus is only recorded here; restoreFocus applies it when the shown dialog is activated or
    // focused.
    if (DialogState* state = DialogOf(dialog); state && focusFirst && first)
        state->savedFocus = first;
    // WM_INITDIALOG may destroy the dialog, so the handle is checked again.
    return IsWindow(dialog) ? dialog : nullptr;
}

HWND ownerRoot(HWND dialog) {
    return GetWindow(dialog, GW_OWNER);
}

} // namespace

HWND CreateDialogIndirectParam(HINSTANCE, const DialogTemplate& dialogTemplate, HWND owner,
                               DialogProcedure procedure, LPARAM initParam) {
    HWND dialog = createDialog(dialogTemplate, owner, std::move(procedure), initParam);
    // A modeless dialog appears only when its template asks for WS_VISIBLE.
    if (dialog && (dialogTemplate.style & WS_VISIBLE))
        ShowWindow(dialog, SW_SHOW);
    return dialog;
}

INT_PTR RunModalDialog(HWND dialog) {
    DialogState* state = DialogOf(dialog);
    // -1 reports a handle that is not a live dialog.
    if (!state)
        return -1;
    state->modal = true;
    HWND owner = ownerRoot(dialog);
    // Only an owner this loop disabled is re-enabled at the end, so an owner that was already
    // disabled stays disabled.
    const bool disabledOwner = owner && IsWindowEnabled(owner);
    if (disabledOwner)
        EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    MSG msg;
    // The state is looked up on every pass because a dispatched message may destroy the dialog; a
    // null state ends the loop with result -1.
    while ((state = DialogOf(dialog)) && !state->ended) {
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // GetMessage answers zero for WM_QUIT; its exit code is posted again so the outer loop
            // stops too.
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    const INT_PTR result = state ? state->result : -1;
    if (disabledOwner)
        EnableWindow(owner, TRUE);
    // The dialog is destroyed on every way out of the loop, WM_QUIT included, before the result is
    // returned.
    DestroyWindow(dialog);
    return result;
}

INT_PTR DialogBoxIndirectParam(HINSTANCE, const DialogTemplate& dialogTemplate, HWND owner,
                               DialogProcedure procedure, LPARAM initParam) {
    HWND dialog = createDialog(dialogTemplate, owner, std::move(procedure), initParam);
    return dialog ? RunModalDialog(dialog) : -1;
}

// A modal dialog's loop ends when it sees the mark; a modeless dialog only hides.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = DialogOf(dialog);
    if (!state)
        return FALSE;
    state->ended = true;
    state->result = result;
    // EndDialog never destroys a window; for a modal dialog RunModalDialog does that after its
    // loop ends.
    if (!state->modal)
        ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
    return SetWindowText(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
    return UINT(GetWindowText(GetDlgItem(dialog, id), buffer, size));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    // The check state goes in wParam; the answer to BM_SETCHECK is ignored and TRUE is returned
    // regardless.
    SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return UINT(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

} // namespace fundara::platform

#pragma once

#include "platform/controls/ControlStyles.h"
#include "platform/controls/Dialog.h"
#include "platform/window/Window.h"

namespace fundara::platform {

struct DialogState : ClassState {
    DialogProcedure procedure;
    int defaultId = IDOK;
    HWND savedFocus = nullptr; // the control that had the focus when the dialog was deactivated
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
};

// What CreateDialogIndirectParam hands the new window through CREATESTRUCT::lpCreateParams.
struct DialogCreation {
    DialogProcedure procedure;
};

DialogState* DialogOf(HWND dialog);

// DialogFocus.cpp
// Gives a control the focus as the dialog interface does: an edit gets all its text selected, and
// a push button taking the focus wears the default frame (otherwise the default button does).
void MoveDialogFocus(HWND dialog, HWND control);
// The dialog's default push button wears the frame, or the focused one when a push button has it.
void ShowDefaultButton(HWND dialog, HWND focus);

} // namespace fundara::platform

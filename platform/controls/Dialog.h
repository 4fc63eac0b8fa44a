#pragma once

// Dialogs: "#32770" windows built from a template, their default handling (DefDlgProc), the
// keyboard interface (IsDialogMessage) and modal dialogs that run their own message loop while
// their owner is disabled.

#include "platform/window/MessageRecords.h"
#include "platform/window/WindowFlags.h"

#include <functional>
#include <string>
#include <vector>

namespace fundara::platform {

// Answers TRUE when it handled the message; for WM_INITDIALOG, TRUE asks for the focus to go to
// the first tab stop, and for WM_CTLCOLOR* the answer is the brush.
using DialogProcedure = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;
using DLGPROC = DialogProcedure;

constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CENTER = 0x0800;

// Sizes are pixels, not dialog units.
struct DialogItem {
    std::string className;
    std::string text;
    int id = 0;
    DWORD style = 0; // WS_CHILD and WS_VISIBLE are added
    RECT bounds;     // in the dialog's client area
    DWORD exStyle = 0;
};

struct DialogTemplate {
    std::string caption;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    DWORD exStyle = WS_EX_DLGMODALFRAME;
    // The client area's size and, without DS_CENTER, its place on the screen.
    RECT bounds;
    std::vector<DialogItem> items;
};

HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND owner,
                               DialogProcedure procedure, LPARAM initParam);
// Creates the dialog, disables the owner's top-level window, runs a message loop until EndDialog
// and answers what EndDialog was given (-1 when the dialog could not be made). WM_QUIT ends the
// loop too and is posted again for the outer loop.
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND owner,
                               DialogProcedure procedure, LPARAM initParam);
// Runs the modal loop for a dialog that exists already; the dialog is shown, its owner disabled.
INT_PTR RunModalDialog(HWND dialog);
BOOL EndDialog(HWND dialog, INT_PTR result);

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Handles the keys of the dialog interface for a message meant for `dialog` or one of its
// controls and answers TRUE; anything else it translates and dispatches, and also answers TRUE.
// Messages for other windows answer FALSE untouched.
BOOL IsDialogMessage(HWND dialog, MSG* msg);

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);

} // namespace fundara::platform

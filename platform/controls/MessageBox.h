#pragma once

// Message boxes: a "#32770" dialog with an icon, the text word-wrapped in a STATIC control and a
// row of buttons, centred on its owner and run modally. Enter presses the default button, Escape
// and Alt+F4 answer IDCANCEL (IDOK for a box with OK alone; nothing for Yes/No).

#include "platform/ApiTypes.h"

namespace fundara::platform {

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFMASK = 0x00000F00;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;

// The control ids inside a message box.
constexpr int IDC_MESSAGEICON = 20;
constexpr int IDC_MESSAGETEXT = 0xFFFF;

// Answers the id of the button chosen (IDOK, IDCANCEL, IDYES, IDNO, IDRETRY...), 0 when the box
// could not be made. Without a caption the box is captioned "Error".
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// The 32 x 32 icons of MB_ICONERROR, MB_ICONWARNING, MB_ICONINFORMATION and MB_ICONQUESTION,
// drawn by the program; the caller destroys them. Null for any other value.
HICON CreateMessageIcon(UINT icon);

} // namespace fundara::platform

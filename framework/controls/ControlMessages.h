/*
 * Declares the message record a control's WindowProc receives and the numbers of the framework's
 * own messages. The CM_ numbers are offsets from CM_BASE. The CN_ numbers are CN_BASE plus the
 * platform message they reflect. The two ranges do not overlap: the highest CM number here is
 * 0xB03C, below CN_BASE at 0xBC00.
 */
#pragma once

#include "platform/ApiTypes.h"

namespace fundara::framework {

// A message as a control's WindowProc sees it; handlers set Result.
struct TMessage {
    // The message number, either a platform message or one of the CM_ or CN_ values below.
    platform::UINT Msg = 0;
    platform::WPARAM WParam = 0;
    platform::LPARAM LParam = 0;
    // What the handler answers back to the sender. It starts at 0 for handlers that set nothing.
    platform::LRESULT Result = 0;
};

// The framework's own notifications between controls, in the range the windowing layer keeps
// free for it.
constexpr platform::UINT CM_BASE = 0xB000;
// The offsets have gaps, and numbers in those gaps get no name here.
constexpr platform::UINT CM_ACTIVATE = CM_BASE + 0;
constexpr platform::UINT CM_DEACTIVATE = CM_BASE + 1;
constexpr platform::UINT CM_GOTFOCUS = CM_BASE + 2;
constexpr platform::UINT CM_LOSTFOCUS = CM_BASE + 3;
constexpr platform::UINT CM_DIALOGKEY = CM_BASE + 5;
constexpr platform::UINT CM_DIALOGCHAR = CM_BASE + 6;
constexpr platform::UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr platform::UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr platform::UINT CM_VISIBLECHANGED = CM_BASE + 11;
constexpr platform::UINT CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr platform::UINT CM_COLORCHANGED = CM_BASE + 13;
constexpr platform::UINT CM_FONTCHANGED = CM_BASE + 14;
constexpr platform::UINT CM_CURSORCHANGED = CM_BASE + 15;
constexpr platform::UINT CM_TEXTCHANGED = CM_BASE + 18;
constexpr platform::UINT CM_MOUSEENTER = CM_BASE + 19;
constexpr platform::UINT CM_MOUSELEAVE = CM_BASE + 20;
constexpr platform::UINT CM_BUTTONPRESSED = CM_BASE + 24;
constexpr platform::UINT CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr platform::UINT CM_ENTER = CM_BASE + 26;
constexpr platform::UINT CM_EXIT = CM_BASE + 27;
constexpr platform::UINT CM_WANTSPECIALKEY = CM_BASE + 30;
constexpr platform::UINT CM_RELEASE = CM_BASE + 33;
constexpr platform::UINT CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr platform::UINT CM_TABSTOPCHANGED = CM_BASE + 41;
constexpr platform::UINT CM_HINTSHOW = CM_BASE + 48;
constexpr platform::UINT CM_RECREATEWND = CM_BASE + 51;
constexpr platform::UINT CM_INVALIDATE = CM_BASE + 52;
constexpr platform::UINT CM_FLOAT = CM_BASE + 60;

// A notification a platform control sends its parent comes back to the control as CN_BASE plus
// the message (CN_COMMAND for WM_COMMAND), so that the control itself reacts to it.
constexpr platform::UINT CN_BASE = 0xBC00;
// Each offset is the platform message number being reflected: 0x002B is WM_DRAWITEM, 0x004E is
// WM_NOTIFY and 0x0100 is WM_KEYDOWN, giving CN_DRAWITEM 0xBC2B.
constexpr platform::UINT CN_DRAWITEM = CN_BASE + 0x002B;
constexpr platform::UINT CN_MEASUREITEM = CN_BASE + 0x002C;
constexpr platform::UINT CN_NOTIFY = CN_BASE + 0x004E;
constexpr platform::UINT CN_KEYDOWN = CN_BASE + 0x0100;
constexpr platform::UINT CN_KEYUP = CN_BASE + 0x0101;
constexpr platform::UINT CN_CHAR = CN_BASE + 0x0102;
constexpr platform::UINT CN_SYSKEYDOWN = CN_BASE + 0x0104;
constexpr platform::UINT CN_SYSCHAR = CN_BASE + 0x0106;
constexpr platform::UINT CN_COMMAND = CN_BASE + 0x0111;
constexpr platform::UINT CN_HSCROLL = CN_BASE + 0x0114;
constexpr platform::UINT CN_VSCROLL = CN_BASE + 0x0115;
// 0x0132 to 0x0138 are the WM_CTLCOLOR messages by which a parent is asked for a control's
// colours, reflected here to the control.
constexpr platform::UINT CN_CTLCOLORMSGBOX = CN_BASE + 0x0132;
constexpr platform::UINT CN_CTLCOLOREDIT = CN_BASE + 0x0133;
constexpr platform::UINT CN_CTLCOLORLISTBOX = CN_BASE + 0x0134;
constexpr platform::UINT CN_CTLCOLORBTN = CN_BASE + 0x0135;
constexpr platform::UINT CN_CTLCOLORDLG = CN_BASE + 0x0136;
constexpr platform::UINT CN_CTLCOLORSCROLLBAR = CN_BASE + 0x0137;
constexpr platform::UINT CN_CTLCOLORSTATIC = CN_BASE + 0x0138;

} // namespace fundara::framework

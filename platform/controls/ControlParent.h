#pragma once

// What every standard control asks of, and tells, the window it sits in.

#include "platform/ApiTypes.h"

namespace fundara::platform {

// WM_COMMAND with the control's id and `code` in wParam and its handle in lParam.
void NotifyParent(HWND control, WORD code);
// Sends a WM_CTLCOLOR* message to the parent (a window without one answers itself), which sets
// the colours on `dc` and answers the background brush; a parent that answers nothing gets the
// classic colours.
HBRUSH AskParentForColors(HWND control, UINT message, HDC dc);
// The font of WM_SETFONT, or the user-interface font when none was given.
HFONT FontOrDefault(HFONT font);

} // namespace fundara::platform

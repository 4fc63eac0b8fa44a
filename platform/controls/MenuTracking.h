#pragma once

#include "platform/ApiTypes.h"

namespace fundara::platform {

// Runs a popup menu at a screen point and answers the chosen command, 0 when none; notifications
// go to `owner` (TPM_NONOTIFY leaves them out, except those owner-drawn items need).
UINT RunPopupMenu(HMENU menu, UINT flags, POINT at, HWND owner);

} // namespace fundara::platform

#pragma once

#include "platform/ApiTypes.h"

#include <vector>

namespace fundara::platform {

// A drop-down shown for an item of a menu bar, and where the bar's use goes on after it.
struct MenuBarLink {
    std::vector<RECT> items;  // the bar's items on the screen
    int index = 0;            // the item whose drop-down this is
    bool selectFirst = false; // opened from the keyboard: its first entry starts selected
    int next = -1;            // out: the bar item to open next (the mouse moved there, or Left/Right)
    bool byKeyboard = false;  // out: `next` was chosen with a key
};

// Runs a popup menu at a screen point and answers the chosen command, 0 when none; notifications
// go to `owner` (TPM_NONOTIFY leaves them out, except those owner-drawn items need).
UINT RunPopupMenu(HMENU menu, UINT flags, POINT at, HWND owner, MenuBarLink* bar = nullptr);

} // namespace fundara::platform

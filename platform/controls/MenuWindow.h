#pragma once

// The "#32768" window that shows one popup menu while TrackPopupMenu runs.

#include "platform/controls/MenuData.h"

namespace fundara::platform {

constexpr int kNoItem = -1;

// Opens a hidden popup window for `menu` whose owner hears WM_MEASUREITEM and WM_DRAWITEM, lays
// its items out and answers the window; its size fits the items.
HWND CreateMenuWindow(HMENU menu, HWND owner);
HMENU MenuOfWindow(HWND popup);
// The item under a screen point, kNoItem when none.
int MenuItemAt(HWND popup, POINT screen);
RECT MenuItemScreenRect(HWND popup, int index);
int SelectedMenuItem(HWND popup);
// Highlights an item (kNoItem for none) and tells the owner with WM_MENUSELECT.
void SelectMenuItem(HWND popup, int index);

// MenuBar.cpp: the screen rectangle of an item on the menu bar of `hwnd` when `menu` is its menu.
BOOL MenuBarItemRect(HWND hwnd, HMENU menu, UINT position, RECT* rect);

} // namespace fundara::platform

#pragma once

// Items their owner measures and draws: owner-drawn buttons and menu items.

#include "platform/ApiTypes.h"

namespace fundara::platform {

// The geometry of a drop-down menu's entries, which an owner that draws entries keeps to as well:
// the margin for the check mark or picture, the room for a submenu's arrow, the gap before a
// shortcut's text, the air above and below a row's text, and a separator's height.
constexpr int MenuGutter = 20;
constexpr int MenuArrowRoom = 20;
constexpr int MenuShortcutGap = 16;
constexpr int MenuRowAir = 6;
constexpr int MenuSeparatorHeight = 9;

constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_BUTTON = 4;

constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;

constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_DEFAULT = 0x0020;

struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    ULONG_PTR itemData = 0;
};

// For a menu item hwndItem carries the menu's handle.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;
    ULONG_PTR itemData = 0;
};

// The check mark of a checked menu entry, in the text colour, its left end at x and centred on y;
// for owners that draw their entries the way the menus do.
void DrawMenuCheck(HDC dc, int x, int y);

} // namespace fundara::platform

// Popup menu windows: a raised frame round a column of items. Text items are a row as high as the
// menu font plus a little air, with a gutter for the check mark on the left and room for the
// submenu arrow on the right; separators are an etched line; owner-drawn items are as large as
// their owner measures them and drawn by it.

#include "platform/controls/MenuWindow.h"

#include "platform/controls/ClassStateOf.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/controls/SystemClasses.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/Frames.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/message/MessageApi.h"
#include "platform/paint/PaintApi.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

// Width in pixels of the raised border round the column of items, on every side.
constexpr int frame = 3;
constexpr int gutter = MenuGutter;
constexpr int arrowRoom = MenuArrowRoom;
constexpr int separatorHeight = MenuSeparatorHeight;
constexpr int rowAir = MenuRowAir;
constexpr int shortcutGap = MenuShortcutGap;

// State attached to each popup window when it is created. `rects` holds one entry per item in menu
// order, laid out once in CreateMenuWindow.
struct MenuWindowState : ClassState {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    std::vector<RECT> rects; // client coordinates, one per item
    int selected = kNoItem;
};

// Passed through CREATESTRUCT::lpCreateParams so WM_NCCREATE can fill the state.
struct MenuWindowCreation {
    HMENU menu;
    HWND owner;
};

MenuWindowState* stateOf(HWND popup) {
    return StateOf<MenuWindowState>(popup);
}

HFONT menuFont() {
    return HFONT(GetStockObject(DEFAULT_GUI_FONT));
}

// DT_CALCRECT only measures: the empty rectangle grows to the text's extent and nothing is drawn.
SIZE textExtent(HDC dc, const std::string& text) {
    RECT rect{};
    DrawText(dc, text.c_str(), -1, &rect, DT_SINGLELINE | DT_CALCRECT);
    return {rect.Width(), rect.Height()};
}

// An item's text is its label, then after a tab the shortcut shown at the right.
std::pair<std::string, std::string> labelAndShortcut(const std::string& text) {
    // Only the first tab splits: "&Open\tCtrl+O" gives "&Open" and "Ctrl+O".
    const size_t tab = text.find('\t');
    if (tab == std::string::npos)
        return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

// The owner answers by filling itemWidth and itemHeight in place during the SendMessage.
SIZE measureOwnerDrawn(const MenuWindowState& state, const MenuItem& item) {
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_MENU;
    measure.itemID = item.id;
    measure.itemData = item.data;
    SendMessage(state.owner, WM_MEASUREITEM, 0, LPARAM(&measure));
    return {LONG(measure.itemWidth), LONG(measure.itemHeight)};
}

// A separator asks for no width, so it never widens the menu. A text row's width is gutter + label
// + (gap + shortcut, if any) + arrow room.
SIZE measureItem(HDC dc, const MenuWindowState& state, const MenuItem& item) {
    if (item.IsOwnerDrawn())
        return measureOwnerDrawn(state, item);
    if (item.IsSeparator())
        return {0, separatorHeight};
    const auto [label, shortcut] = labelAndShortcut(item.text);
    const SIZE text = textExtent(dc, label);
    const LONG shortcutWidth = shortcut.empty() ? 0 : shortcutGap + textExtent(dc, shortcut).cx;
    return {gutter + text.cx + shortcutWidth + arrowRoom, text.cy + rowAir};
}

// Two passes: the first finds the widest item, the second stacks every row at that width from the
// top frame. Row heights 20, 8 and 20 give tops 3, 23 and 31, a bottom of 51 and a window height
// of 54.
SIZE layOut(MenuWindowState& state) {
    const MenuObject* menu = FindMenu(state.menu);
    HDC dc = GetDC(nullptr);
    // The same font onPaint selects, so measured rows match what is drawn.
    SelectObject(dc, menuFont());
    std::vector<SIZE> sizes;
    LONG width = 0;
    for (const MenuItem& item : menu ? menu->items : std::vector<MenuItem>{}) {
        sizes.push_back(measureItem(dc, state, item));
        width = std::max(width, sizes.back().cx);
    }
    ReleaseDC(nullptr, dc);
    state.rects.clear();
    LONG top = frame;
    for (const SIZE& size : sizes) {
        state.rects.push_back({frame, top, frame + width, top + size.cy});
        top += size.cy;
    }
    return {width + 2 * frame, top + frame};
}

// A disabled item reports both ODS_GRAYED and ODS_DISABLED.
UINT ownerDrawState(const MenuItem& item, bool selected) {
    return (selected ? ODS_SELECTED : 0) | (item.IsEnabled() ? 0 : ODS_GRAYED | ODS_DISABLED) |
           ((item.state & MFS_CHECKED) ? ODS_CHECKED : 0) | ((item.state & MFS_DEFAULT) ? ODS_DEFAULT : 0);
}

void askOwnerToDraw(const MenuWindowState& state, const MenuItem& item, HDC dc, RECT rect, bool selected) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_MENU;
    draw.itemID = item.id;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = ownerDrawState(item, selected);
    // For ODT_MENU the menu handle travels in hwndItem, as Win32 owner-draw does.
    draw.hwndItem = reinterpret_cast<HWND>(state.menu);
    draw.hDC = dc;
    draw.rcItem = rect;
    draw.itemData = item.data;
    SendMessage(state.owner, WM_DRAWITEM, 0, LPARAM(&draw));
}

} // namespace

// Five small filled rectangles in the current text colour form a check mark rising to the right
// from about (x, y).
void DrawMenuCheck(HDC dc, int x, int y) {
    const RECT strokes[]{{x, y, x + 2, y + 3},
                         {x + 1, y + 1, x + 3, y + 4},
                         {x + 3, y - 1, x + 5, y + 3},
                         {x + 5, y - 3, x + 7, y + 1},
                         {x + 6, y - 4, x + 8, y - 1}};
    HBRUSH brush = CreateSolidBrush(GetTextColor(dc));
    for (const RECT& stroke : strokes)
        FillRect(dc, &stroke, brush);
    DeleteObject(brush);
}

namespace {

// Four one-pixel columns, 12 pixels in from the right edge and centred vertically, shrinking by
// two rows each: heights 7, 5, 3 and 1 make a right-pointing triangle.
void drawArrow(HDC dc, RECT row) {
    const int x = row.right - 12, y = row.top + row.Height() / 2;
    HBRUSH brush = CreateSolidBrush(GetTextColor(dc));
    for (int column = 0; column < 4; ++column) {
        const RECT line{x + column, y - 3 + column, x + column + 1, y + 4 - column};
        FillRect(dc, &line, brush);
    }
    DeleteObject(brush);
}

void drawTextItem(HDC dc, const MenuItem& item, RECT row, bool selected) {
    FillRect(dc, &row, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    // Grey text for disabled items takes priority over the highlight colour.
    SetTextColor(dc, GetSysColor(!item.IsEnabled() ? COLOR_GRAYTEXT
                                 : selected        ? COLOR_HIGHLIGHTTEXT
                                                   : COLOR_MENUTEXT));
    if (item.state & MFS_CHECKED)
        DrawMenuCheck(dc, row.left + 6, row.top + row.Height() / 2);
    const auto [label, shortcut] = labelAndShortcut(item.text);
    // Label and shortcut share one area between the check gutter and the arrow room, one drawn
    // left-aligned and one right-aligned.
    RECT area{row.left + gutter, row.top, row.right - arrowRoom, row.bottom};
    DrawText(dc, label.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    DrawText(dc, shortcut.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    if (item.submenu)
        drawArrow(dc, row);
}

void drawItem(const MenuWindowState& state, const MenuItem& item, HDC dc, RECT row, bool selected) {
    if (item.IsOwnerDrawn()) {
        askOwnerToDraw(state, item, dc, row, selected);
        // The submenu arrow is the menu's own, whoever draws the rest.
        if (item.submenu) {
            SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
            drawArrow(dc, row);
        }
        return;
    }
    if (!item.IsSeparator())
        return drawTextItem(dc, item, row, selected);
    // A two-pixel etched line across the middle of the separator row, one pixel in from each side.
    RECT line{row.left + 1, row.top + separatorHeight / 2, row.right - 1, row.top + separatorHeight / 2 + 2};
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
}

// The state is attached before DefWindowProc runs, so every later message finds it. With no
// creation data, menu and owner stay null.
LRESULT onNcCreate(HWND popup, WPARAM wParam, LPARAM lParam) {
    auto state = std::make_unique<MenuWindowState>();
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    if (const auto* creation = static_cast<const MenuWindowCreation*>(cs->lpCreateParams)) {
        state->menu = creation->menu;
        state->owner = creation->owner;
    }
    AttachState(popup, std::move(state));
    return DefWindowProc(popup, WM_NCCREATE, wParam, lParam);
}

LRESULT onPaint(HWND popup) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(popup, &paint);
    RECT client;
    GetClientRect(popup, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
    SelectObject(dc, menuFont());
    SetBkMode(dc, TRANSPARENT);
    const MenuWindowState* state = stateOf(popup);
    const MenuObject* menu = state ? FindMenu(state->menu) : nullptr;
    // Bounded by both the items and the rects, so items added after layout are skipped rather than
    // drawn without a row.
    for (size_t i = 0; menu && i < menu->items.size() && i < state->rects.size(); ++i)
        drawItem(*state, menu->items[i], dc, state->rects[i], int(i) == state->selected);
    EndPaint(popup, &paint);
    return 0;
}

} // namespace

LRESULT PopupMenuProcedure(HWND popup, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return onNcCreate(popup, wParam, lParam);
    case WM_MOUSEACTIVATE:
        // Clicks do not activate the popup, so the owner's window stays active.
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        // onPaint fills the whole client area itself.
        return 1;
    case WM_PAINT:
        return onPaint(popup);
    default:
        return DefWindowProc(popup, message, wParam, lParam);
    }
}

HWND CreateMenuWindow(HMENU menu, HWND owner) {
    MenuWindowCreation creation{menu, owner};
    // Created hidden and with zero size. The caller positions and shows the window; this function
    // only sizes it to the layout.
    HWND popup = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "#32768", "", WS_POPUP | WS_CLIPSIBLINGS, 0,
                                0, 0, 0, owner, nullptr, nullptr, &creation);
    MenuWindowState* state = stateOf(popup);
    if (!state)
        return nullptr;
    const SIZE size = layOut(*state);
    SetWindowPos(popup, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return popup;
}

HMENU MenuOfWindow(HWND popup) {
    const MenuWindowState* state = stateOf(popup);
    return state ? state->menu : nullptr;
}

int MenuItemAt(HWND popup, POINT screen) {
    const MenuWindowState* state = stateOf(popup);
    // Points over the frame, or outside every row, answer kNoItem.
    if (!state || !ScreenToClient(popup, &screen))
        return kNoItem;
    for (size_t i = 0; i < state->rects.size(); ++i) {
        const RECT& r = state->rects[i];
        if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom)
            return int(i);
    }
    return kNoItem;
}

RECT MenuItemScreenRect(HWND popup, int index) {
    const MenuWindowState* state = stateOf(popup);
    if (!state || index < 0 || size_t(index) >= state->rects.size())
        return {};
    RECT rect = state->rects[size_t(index)];
    // Treats the RECT as two POINTs, its corners, and maps both to the screen. An index out of
    // range answers an empty rectangle.
    MapWindowPoints(popup, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int SelectedMenuItem(HWND popup) {
    const MenuWindowState* state = stateOf(popup);
    return state ? state->selected : kNoItem;
}

void SelectMenuItem(HWND popup, int index) {
    MenuWindowState* state = stateOf(popup);
    // Reselecting the same item is a no-op, so repeated mouse moves over one row send no further
    // WM_MENUSELECT.
    if (!state || state->selected == index)
        return;
    state->selected = index;
    // FALSE: onPaint repaints the whole background itself.
    InvalidateRect(popup, nullptr, FALSE);
    const MenuObject* menu = FindMenu(state->menu);
    if (!menu || index < 0 || size_t(index) >= menu->items.size())
        return;
    const MenuItem& item = menu->items[size_t(index)];
    const UINT flags = item.state | item.type | MF_HILITE | (item.submenu ? MF_POPUP : 0);
    // For an item that opens a submenu, WM_MENUSELECT carries its position with MF_POPUP instead
    // of its id, as Win32 does.
    const UINT idOrIndex = item.submenu ? UINT(index) : item.id;
    SendMessage(state->owner, WM_MENUSELECT, MAKEWPARAM(int(idOrIndex), int(flags)), LPARAM(state->menu));
}

// Tries the menu bar of `hwnd` first, then any visible popup window now showing `menu`.
BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, RECT* rect) {
    if (MenuBarItemRect(hwnd, menu, position, rect))
        return TRUE;
    HWND showing = nullptr;
    EnumWindows(
        [&](HWND window, LPARAM) {
            if (stateOf(window) && MenuOfWindow(window) == menu && IsWindowVisible(window))
                showing = window;
            // Returning FALSE stops EnumWindows at the first popup found.
            return showing ? FALSE : TRUE;
        },
        0);
    if (!showing || !rect || position >= UINT(GetMenuItemCount(menu)))
        return FALSE;
    *rect = MenuItemScreenRect(showing, int(position));
    return TRUE;
}

} // namespace fundara::platform

// The menu bar of a top-level window: a row of the frame below the title bar holding the
// top-level items of the window's menu side by side in the menu font, each opening its submenu as
// a drop-down below itself.

#include "platform/controls/Menu.h"
#include "platform/controls/MenuData.h"
#include "platform/controls/MenuTracking.h"
#include "platform/controls/MenuWindow.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SystemParameters.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/paint/PaintApi.h"
#include "platform/text/Mnemonics.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

constexpr int itemPadding = 7;

// The menu font of the non-client metrics, for as long as the object lives.
class MenuFont {
public:
    MenuFont() {
        NONCLIENTMETRICS metrics;
        SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        font_ = CreateFontIndirect(&metrics.lfMenuFont);
    }
    ~MenuFont() { DeleteObject(font_); }
    MenuFont(const MenuFont&) = delete;
    MenuFont& operator=(const MenuFont&) = delete;
    HFONT Handle() const { return font_; }

private:
    HFONT font_;
};

// Each item is as wide as its text and some air on both sides, in window coordinates.
std::vector<RECT> itemRects(const MenuObject& menu, const RECT& bar) {
    std::vector<RECT> rects;
    HDC dc = GetDC(nullptr);
    const MenuFont font;
    const HGDIOBJ previous = SelectObject(dc, font.Handle());
    LONG left = bar.left;
    for (const MenuItem& item : menu.items) {
        RECT text{};
        DrawText(dc, item.text.c_str(), -1, &text, DT_SINGLELINE | DT_CALCRECT);
        rects.push_back({left, bar.top, left + text.Width() + 2 * itemPadding, bar.bottom});
        left = rects.back().right;
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return rects;
}

bool contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The bar of one window while it is used: its menu and its items on the screen.
class MenuBarTracker {
public:
    explicit MenuBarTracker(HWND hwnd);

    int Count() const { return int(items_.size()); }
    RECT ItemRect(int index) const { return items_[size_t(index)]; }
    int ItemAt(POINT screen) const;
    int ItemUnderlining(char32_t character) const;
    // Opens the item's drop-down (or, with `open` false, first selects it on the bar for the
    // keys) and goes on along the bar until a command is chosen or the bar is left.
    void Run(int index, bool open, bool selectFirst);

private:
    const MenuItem* Item(int index) const;
    void Highlight(int index);
    int WaitOnBar(int index);

    HWND hwnd_;
    HMENU menu_ = nullptr;
    std::vector<RECT> items_; // screen coordinates
};

MenuBarTracker::MenuBarTracker(HWND hwnd) : hwnd_(hwnd) {
    const Window* window = FindWindowObject(hwnd);
    const MenuObject* menu = window ? FindMenu(window->menu) : nullptr;
    if (!menu)
        return;
    menu_ = window->menu;
    const POINT origin = WindowOriginOnScreen(*window);
    for (RECT r : itemRects(*menu, WindowFrameLayout(*window).menuBar))
        items_.push_back({r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y});
}

const MenuItem* MenuBarTracker::Item(int index) const {
    const MenuObject* menu = FindMenu(menu_);
    return menu && index >= 0 && size_t(index) < menu->items.size() ? &menu->items[size_t(index)] : nullptr;
}

int MenuBarTracker::ItemAt(POINT screen) const {
    for (int i = 0; i < Count(); ++i)
        if (contains(items_[size_t(i)], screen))
            return i;
    return kNoItem;
}

int MenuBarTracker::ItemUnderlining(char32_t character) const {
    for (int i = 0; i < Count(); ++i)
        if (UnderlinesCharacter(Item(i)->text, character))
            return i;
    return kNoItem;
}

void MenuBarTracker::Highlight(int index) {
    Window* window = FindWindowObject(hwnd_);
    if (!window || window->menuBarHot == index)
        return;
    window->menuBarHot = index;
    DrawMenuBar(hwnd_);
    UpdateWindow(hwnd_);
}

bool isButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_NCLBUTTONDOWN ||
           message == WM_NCRBUTTONDOWN;
}

// With an item selected on the bar and no drop-down, Left and Right move along the bar, Down,
// Up, Enter or an underlined letter open an item (answered), Escape, Alt, F10 or a press of the
// mouse leave the bar (kNoItem; the press then goes where it was made).
int MenuBarTracker::WaitOnBar(int index) {
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            switch (msg.wParam) {
            case VK_LEFT:
            case VK_RIGHT:
                index = (index + (msg.wParam == VK_RIGHT ? 1 : Count() - 1)) % Count();
                Highlight(index);
                break;
            case VK_DOWN:
            case VK_UP:
            case VK_RETURN:
                return index;
            case VK_ESCAPE:
            case VK_MENU:
            case VK_F10:
                return kNoItem;
            default:
                TranslateMessage(&msg);
                break;
            }
        } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            if (const int underlining = ItemUnderlining(char32_t(msg.wParam)); underlining != kNoItem)
                return underlining;
        } else if (isButtonDown(msg.message)) {
            Highlight(kNoItem);
            DispatchMessage(&msg);
            return kNoItem;
        } else if (msg.message != WM_KEYUP && msg.message != WM_SYSKEYUP) {
            DispatchMessage(&msg);
        }
    }
    PostQuitMessage(int(msg.wParam));
    return kNoItem;
}

void MenuBarTracker::Run(int index, bool open, bool selectFirst) {
    if (index < 0 || index >= Count())
        return;
    SendMessage(hwnd_, WM_INITMENU, WPARAM(menu_), 0);
    UINT command = 0;
    while (index != kNoItem && IsWindow(hwnd_)) {
        Highlight(index);
        if (!open) {
            index = WaitOnBar(index);
            open = selectFirst = true;
            continue;
        }
        const MenuItem* item = Item(index);
        if (!item || item->IsSeparator() || !item->IsEnabled())
            break;
        if (!item->submenu) {
            command = item->id;
            break;
        }
        MenuBarLink link{items_, index, selectFirst};
        const RECT& below = items_[size_t(index)];
        command = RunPopupMenu(item->submenu, TPM_LEFTALIGN | TPM_TOPALIGN, {below.left, below.bottom}, hwnd_,
                               &link);
        index = command ? kNoItem : link.next;
        selectFirst = link.byKeyboard;
    }
    Highlight(kNoItem);
    if (command)
        PostMessage(hwnd_, WM_COMMAND, command, 0);
}

} // namespace

BOOL SetMenu(HWND hwnd, HMENU menu) {
    Window* window = FindWindowObject(hwnd);
    if (!window || (window->style & WS_CHILD) || (menu && !IsMenu(menu)))
        return FALSE;
    window->menu = menu;
    window->menuBarHot = kNoItem;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    return window && !(window->style & WS_CHILD) ? window->menu : nullptr;
}

BOOL DrawMenuBar(HWND hwnd) {
    if (!GetMenu(hwnd))
        return FALSE;
    const Region frameOnly;
    InvalidateArea(hwnd, &frameOnly, false, true);
    return TRUE;
}

void PaintMenuBar(HWND hwnd, HDC dc, const RECT& bar) {
    const Window* window = FindWindowObject(hwnd);
    const MenuObject* menu = window ? FindMenu(window->menu) : nullptr;
    FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
    if (!menu)
        return;
    const MenuFont font;
    const HGDIOBJ previous = SelectObject(dc, font.Handle());
    SetBkMode(dc, TRANSPARENT);
    const std::vector<RECT> rects = itemRects(*menu, bar);
    for (size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = menu->items[i];
        const bool selected = int(i) == window->menuBarHot;
        RECT r = rects[i];
        if (selected)
            FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(!item.IsEnabled() ? COLOR_GRAYTEXT
                                     : selected        ? COLOR_HIGHLIGHTTEXT
                                                       : COLOR_MENUTEXT));
        DrawText(dc, item.text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    SelectObject(dc, previous);
}

void TrackMenuBarAt(HWND hwnd, POINT screen) {
    MenuBarTracker tracker(hwnd);
    tracker.Run(tracker.ItemAt(screen), true, false);
}

void TrackMenuBarByKey(HWND hwnd, char32_t character) {
    MenuBarTracker tracker(hwnd);
    if (character == 0)
        tracker.Run(0, false, false);
    else
        tracker.Run(tracker.ItemUnderlining(character), true, true);
}

BOOL MenuBarItemRect(HWND hwnd, HMENU menu, UINT position, RECT* rect) {
    const MenuBarTracker tracker(hwnd);
    if (!menu || menu != GetMenu(hwnd) || !rect || position >= UINT(tracker.Count()))
        return FALSE;
    *rect = tracker.ItemRect(int(position));
    return TRUE;
}

} // namespace fundara::platform

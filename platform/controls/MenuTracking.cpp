// The modal loop of a popup menu. The root popup holds the mouse capture, so every mouse message
// comes here with its screen position; keys come here whichever window has the focus. Popups
// stack up as submenus open; keys act on the top one.

#include "platform/controls/MenuTracking.h"

#include "platform/controls/MenuWindow.h"
#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/text/Mnemonics.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <vector>

namespace fundara::platform {

namespace {

// Pixels a submenu is shifted from its item's row: to the right of the row's right edge and up
// from its top, so the two frames overlap.
constexpr int submenuOverlap = 3;

// Holds the state of one run of the modal loop: the stack of open popups, the chosen command and
// whether the loop should stop.
class MenuTracker {
public:
    // `bar` is null for a popup that does not hang from a menu bar; then Left and Right at the
    // root do nothing and presses outside every popup always cancel.
    MenuTracker(UINT flags, HWND owner, MenuBarLink* bar) : flags_(flags), owner_(owner), bar_(bar) {}

    UINT Run(HMENU menu, POINT at);

private:
    void Open(HMENU menu, POINT at, bool alignedByFlags);
    void CloseAbove(size_t depth);
    void OpenSubmenuOf(size_t depth, int index, bool selectFirst);
    void Handle(const MSG& msg);
    void Hover(POINT screen);
    void Press(POINT screen);
    void Release(POINT screen);
    void Activate(size_t depth, int index, bool selectFirst);
    void Key(WPARAM key);
    void Step(int direction);
    void Mnemonic(char32_t character);
    void MoveAlongBar(int direction);
    bool SwitchToBarItemAt(POINT screen);
    const MenuItem* ItemOf(size_t depth, int index) const;
    int DepthAt(POINT screen) const;
    void Notify(UINT message, WPARAM wParam, LPARAM lParam) const;

    // TPM_* flags given by the caller; alignment applies only to the root popup.
    UINT flags_;
    // Receives every notification and the owner-draw messages of each popup.
    HWND owner_;
    MenuBarLink* bar_;
    // Open popups by depth: [0] is the root and holds the capture, back() is the top one that keys
    // act on.
    std::vector<HWND> popups_;
    // Command id of the activated item; stays 0 when the menu is cancelled or left for another bar
    // item.
    UINT chosen_ = 0;
    // Set by any handler to end the loop after the current message.
    bool done_ = false;
};

// Turns the anchor point into a top-left corner by the alignment flags, then keeps the popup on
// the screen. Example: a 100x50 popup at (500, 300) with TPM_RIGHTALIGN starts at x = 400; at (50,
// 300) it would be -50 and is clamped to 0.
POINT placed(SIZE size, POINT at, UINT flags) {
    if (flags & TPM_RIGHTALIGN)
        at.x -= size.cx;
    else if (flags & TPM_CENTERALIGN)
        at.x -= size.cx / 2;
    if (flags & TPM_BOTTOMALIGN)
        at.y -= size.cy;
    else if (flags & TPM_VCENTERALIGN)
        at.y -= size.cy / 2;
    // The inner max keeps the upper bound at least 0 when the popup is larger than the screen, as
    // std::clamp needs low <= high.
    const SIZE screen = CurrentHost().ScreenSize();
    return {std::clamp(at.x, LONG(0), std::max(LONG(0), screen.cx - size.cx)),
            std::clamp(at.y, LONG(0), std::max(LONG(0), screen.cy - size.cy))};
}

bool isMouse(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}
bool isKey(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

// Answers null for a depth with no popup or an index outside its menu, so callers can pass kNoItem
// or a stale depth directly.
const MenuItem* MenuTracker::ItemOf(size_t depth, int index) const {
    const MenuObject* menu = depth < popups_.size() ? FindMenu(MenuOfWindow(popups_[depth])) : nullptr;
    return menu && index >= 0 && size_t(index) < menu->items.size() ? &menu->items[size_t(index)] : nullptr;
}

void MenuTracker::Notify(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (!(flags_ & TPM_NONOTIFY))
        SendMessage(owner_, message, wParam, lParam);
}

// WM_INITMENUPOPUP goes out before the window is created and measured, so the owner can still
// change the items. Its low word of lParam is the depth the new popup will take.
void MenuTracker::Open(HMENU menu, POINT at, bool alignedByFlags) {
    Notify(WM_INITMENUPOPUP, WPARAM(menu), MAKELPARAM(int(popups_.size()), 0));
    HWND popup = CreateMenuWindow(menu, owner_);
    if (!popup)
        return;
    RECT rect;
    GetWindowRect(popup, &rect);
    // Submenus pass false and ignore the caller's alignment flags, but are still kept on the
    // screen.
    const POINT where = placed({rect.Width(), rect.Height()}, at, alignedByFlags ? flags_ : 0);
    SetWindowPos(popup, HWND_TOPMOST, where.x, where.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    popups_.push_back(popup);
}

// Destroys popups from the top down until `depth` is the top one; CloseAbove(0) leaves only the
// root.
void MenuTracker::CloseAbove(size_t depth) {
    while (popups_.size() > depth + 1) {
        HWND top = popups_.back();
        popups_.pop_back();
        const HMENU menu = MenuOfWindow(top);
        DestroyWindow(top);
        Notify(WM_UNINITMENUPOPUP, WPARAM(menu), 0);
    }
}

// A submenu opens beside its item, overlapping the parent's frame a little.
void MenuTracker::OpenSubmenuOf(size_t depth, int index, bool selectFirst) {
    const MenuItem* item = ItemOf(depth, index);
    if (!item || !item->submenu || !item->IsEnabled())
        return;
    // Hovering an item whose submenu is already open does nothing, so moving inside the row
    // neither flickers nor resets that submenu's selection.
    if (popups_.size() > depth + 1 && MenuOfWindow(popups_[depth + 1]) == item->submenu)
        return;
    CloseAbove(depth);
    const RECT row = MenuItemScreenRect(popups_[depth], index);
    Open(item->submenu, {row.right + submenuOverlap, row.top - submenuOverlap}, false);
    if (selectFirst)
        Step(+1);
}

void MenuTracker::Activate(size_t depth, int index, bool selectFirst) {
    const MenuItem* item = ItemOf(depth, index);
    if (!item || item->IsSeparator() || !item->IsEnabled())
        return;
    if (item->submenu) {
        OpenSubmenuOf(depth, index, selectFirst);
        return;
    }
    chosen_ = item->id;
    done_ = true;
}

// Searches from the top popup down, because a submenu overlaps its parent and the one drawn above
// must win. Answers -1 outside them all.
int MenuTracker::DepthAt(POINT screen) const {
    for (size_t depth = popups_.size(); depth-- > 0;) {
        RECT rect;
        GetWindowRect(popups_[depth], &rect);
        if (screen.x >= rect.left && screen.x < rect.right && screen.y >= rect.top && screen.y < rect.bottom)
            return int(depth);
    }
    return -1;
}

void MenuTracker::Hover(POINT screen) {
    const int depth = DepthAt(screen);
    if (depth < 0) {
        SwitchToBarItemAt(screen);
        return;
    }
    // Over a popup's frame MenuItemAt gives kNoItem: the selection clears but open submenus stay,
    // so the pointer can cross the overlap into a submenu.
    const int index = MenuItemAt(popups_[size_t(depth)], screen);
    SelectMenuItem(popups_[size_t(depth)], index);
    const MenuItem* item = ItemOf(size_t(depth), index);
    if (item && item->submenu)
        OpenSubmenuOf(size_t(depth), index, false);
    else if (index != kNoItem)
        CloseAbove(size_t(depth));
}

// A press away from every popup cancels the menu, unless it opens another item of the menu bar.
void MenuTracker::Press(POINT screen) {
    if (DepthAt(screen) < 0 && !SwitchToBarItemAt(screen))
        done_ = true;
    else
        Hover(screen);
}

// A release outside every popup does nothing. A release on a submenu item only reaches the
// already-open submenu, as OpenSubmenuOf returns early.
void MenuTracker::Release(POINT screen) {
    const int depth = DepthAt(screen);
    if (depth >= 0)
        Activate(size_t(depth), MenuItemAt(popups_[size_t(depth)], screen), false);
}

// Moves the top popup's selection to the next item that is not a separator, round the ends.
void MenuTracker::Step(int direction) {
    HWND top = popups_.back();
    const int count = GetMenuItemCount(MenuOfWindow(top));
    int index = SelectedMenuItem(top);
    // At most `count` tries, so a menu of only separators leaves the selection as it was. Adding
    // `count` keeps the operand non-negative: with 5 items, index 0 and direction -1 gives (0 - 1
    // + 5) % 5 = 4.
    for (int tried = 0; tried < count; ++tried) {
        index = index == kNoItem ? (direction > 0 ? 0 : count - 1) : (index + direction + count) % count;
        const MenuItem* item = ItemOf(popups_.size() - 1, index);
        if (item && !item->IsSeparator()) {
            SelectMenuItem(top, index);
            return;
        }
    }
}

// Keys act on the top popup only; `selected` may be kNoItem, in which case Right and Return find
// no item.
void MenuTracker::Key(WPARAM key) {
    const size_t depth = popups_.size() - 1;
    const int selected = SelectedMenuItem(popups_.back());
    switch (key) {
    case VK_DOWN:
        Step(+1);
        break;
    case VK_UP:
        Step(-1);
        break;
    case VK_RIGHT:
        if (const MenuItem* item = ItemOf(depth, selected); item && item->submenu)
            OpenSubmenuOf(depth, selected, true);
        else
            MoveAlongBar(+1);
        break;
    case VK_LEFT:
        if (depth > 0)
            CloseAbove(depth - 1);
        else
            MoveAlongBar(-1);
        break;
    case VK_ESCAPE:
        if (depth > 0)
            CloseAbove(depth - 1);
        else
            done_ = true;
        break;
    case VK_RETURN:
        Activate(depth, selected, true);
        break;
    default:
        break;
    }
}

// One item with the letter is chosen at once; several take turns being selected.
void MenuTracker::Mnemonic(char32_t character) {
    const size_t depth = popups_.size() - 1;
    std::vector<int> matches;
    // Stops at the first index ItemOf rejects, that is, past the last item.
    for (int index = 0; const MenuItem* item = ItemOf(depth, index); ++index)
        if (!item->IsSeparator() && UnderlinesCharacter(item->text, character))
            matches.push_back(index);
    if (matches.size() == 1) {
        SelectMenuItem(popups_.back(), matches[0]);
        Activate(depth, matches[0], true);
    } else if (!matches.empty()) {
        const int selected = SelectedMenuItem(popups_.back());
        // `matches` is ascending by construction, as upper_bound needs. With matches {1, 4, 6} and
        // item 4 selected, item 6 is selected next; from 6, or with nothing selected (-1), the
        // search wraps to 1 or lands on 1.
        const auto next = std::upper_bound(matches.begin(), matches.end(), selected);
        SelectMenuItem(popups_.back(), next == matches.end() ? matches.front() : *next);
    }
}

// A drop-down of a menu bar gives way to the next item along the bar.
void MenuTracker::MoveAlongBar(int direction) {
    if (!bar_ || bar_->items.empty())
        return;
    const int count = int(bar_->items.size());
    // Wraps round the bar: with 4 items, index 0 and direction -1, next is (0 - 1 + 4) % 4 = 3.
    bar_->next = (bar_->index + direction + count) % count;
    bar_->byKeyboard = true;
    // Ends the loop with no command; the caller reads `next` and `byKeyboard` to open that bar
    // item.
    done_ = true;
}

bool MenuTracker::SwitchToBarItemAt(POINT screen) {
    if (!bar_)
        return false;
    for (size_t i = 0; i < bar_->items.size(); ++i) {
        const RECT& r = bar_->items[i];
        // The bar item this drop-down belongs to is skipped, so moving back over it keeps the menu
        // open.
        if (int(i) != bar_->index && screen.x >= r.left && screen.x < r.right && screen.y >= r.top &&
            screen.y < r.bottom) {
            bar_->next = int(i);
            done_ = true;
            return true;
        }
    }
    return false;
}

void MenuTracker::Handle(const MSG& msg) {
    // Right-button presses always count; only right-button releases depend on TPM_RIGHTBUTTON.
    const bool rightButtonToo = (flags_ & TPM_RIGHTBUTTON) != 0;
    switch (msg.message) {
    case WM_MOUSEMOVE:
        Hover(msg.pt);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        Press(msg.pt);
        break;
    case WM_LBUTTONUP:
        Release(msg.pt);
        break;
    case WM_RBUTTONUP:
        if (rightButtonToo)
            Release(msg.pt);
        break;
    case WM_KEYDOWN:
        Key(msg.wParam);
        break;
    case WM_CHAR:
        Mnemonic(char32_t(msg.wParam));
        break;
    case WM_SYSKEYDOWN:
        // Alt or F10 closes the menu, just as pressing them toggles a menu bar.
        if (msg.wParam == VK_MENU || msg.wParam == VK_F10)
            done_ = true;
        break;
    default:
        break;
    }
}

// Capture is set on the root after it opens, so every mouse message arrives here with its screen
// point in msg.pt.
UINT MenuTracker::Run(HMENU menu, POINT at) {
    Notify(WM_ENTERMENULOOP, TRUE, 0);
    Open(menu, at, true);
    // No window could be made: there is nothing to track and no command.
    if (popups_.empty())
        return 0;
    if (bar_ && bar_->selectFirst)
        Step(+1);
    SetCapture(popups_.front());
    MSG msg;
    // The loop also ends when another window takes the capture.
    while (!done_ && GetCapture() == popups_.front()) {
        // On WM_QUIT the quit is posted again, so the application's own loop sees it after the
        // menu closes.
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        // Mouse and key messages are consumed here and never dispatched to the windows they were
        // addressed to; everything else, such as painting, is dispatched as usual.
        if (isMouse(msg.message) || isKey(msg.message)) {
            Handle(msg);
            // Characters feed the mnemonics while the menu is open; the key that closed it makes
            // none, or its character would reach the owner after the menu is gone.
            if (!done_)
                TranslateMessage(&msg);
        } else {
            DispatchMessage(&msg);
        }
    }
    if (GetCapture() == popups_.front())
        ReleaseCapture();
    // Submenus go first, top down, then the root, each followed by its WM_UNINITMENUPOPUP.
    CloseAbove(0);
    HWND root = popups_.front();
    const HMENU rootMenu = MenuOfWindow(root);
    DestroyWindow(root);
    Notify(WM_UNINITMENUPOPUP, WPARAM(rootMenu), 0);
    // The Win32 form of WM_MENUSELECT that tells the owner the menu has closed: flags 0xFFFF and
    // no menu.
    Notify(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    Notify(WM_EXITMENULOOP, TRUE, 0);
    return chosen_;
}

} // namespace

// Refuses an unknown menu or a dead owner before any notification is sent.
UINT RunPopupMenu(HMENU menu, UINT flags, POINT at, HWND owner, MenuBarLink* bar) {
    if (!FindMenu(menu) || !IsWindow(owner))
        return 0;
    MenuTracker tracker(flags, owner, bar);
    return tracker.Run(menu, at);
}

// The reserved argument and the rectangle are ignored. With TPM_RETURNCMD the command id is the
// result. Otherwise the command is posted as WM_COMMAND, and the result says whether one was
// chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    const UINT chosen = RunPopupMenu(menu, flags, {x, y}, owner);
    if (flags & TPM_RETURNCMD)
        return BOOL(chosen);
    if (chosen)
        PostMessage(owner, WM_COMMAND, chosen, 0);
    return chosen != 0;
}

} // namespace fundara::platform

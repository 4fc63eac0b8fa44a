// The menu table and the calls that build and read menus.

#include "platform/HandleTable.h"
#include "platform/controls/MenuData.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace fundara::platform {

namespace {

// Every handle from makeMenu lives in this one table, created on first use, until DestroyMenu
// takes it out.
HandleTable<MenuObject>& menus() {
    static HandleTable<MenuObject> table;
    return table;
}

// A menu and an index into its items; a null menu means nothing was found, and Item() then answers
// null.
struct Found {
    MenuObject* menu = nullptr;
    size_t index = 0;
    MenuItem* Item() const { return menu ? &menu->items[index] : nullptr; }
};

// By position, or by command anywhere in the menu and its submenus.
Found locate(HMENU handle, UINT item, bool byPosition) {
    MenuObject* menu = FindMenu(handle);
    if (!menu)
        return {};
    // By position only this menu is searched, and the index must be below the count: with 3 items,
    // position 3 is not found.
    if (byPosition)
        return item < menu->items.size() ? Found{menu, item} : Found{};
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& candidate = menu->items[i];
        // The search is depth-first in item order, so the first match wins. Items that carry a
        // submenu and separators never match a command id.
        if (!candidate.submenu && candidate.id == item && !candidate.IsSeparator())
            return {menu, i};
        // A match inside a nested submenu is answered with that submenu as the menu, not the
        // handle the caller passed.
        if (Found inner = locate(candidate.submenu, item, false); inner.menu)
            return inner;
    }
    return {};
}

// Turns the MF_ flags of AppendMenu, InsertMenu and ModifyMenu into an item. MF_POPUP decides
// whether the UINT_PTR is a submenu handle or a command id.
MenuItem itemFrom(UINT flags, UINT_PTR idOrSubmenu, const char* item) {
    MenuItem made;
    made.type = flags & (MF_SEPARATOR | MF_OWNERDRAW);
    made.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT | MF_HILITE);
    // MFS_GRAYED is MF_GRAYED | MF_DISABLED (0x3), so either flag alone sets both bits. For
    // example, MF_DISABLED (0x2) gives a state of 0x3, which IsEnabled reads as disabled.
    if (made.state & (MF_GRAYED | MF_DISABLED))
        made.state |= MFS_GRAYED; // grey and disabled are one state, as MFS_GRAYED says
    if (flags & MF_POPUP)
        made.submenu = reinterpret_cast<HMENU>(idOrSubmenu);
    else
        made.id = UINT(idOrSubmenu);
    // An owner-drawn item keeps the pointer as its data and gets no text; a separator gets no text
    // either.
    if (flags & MF_OWNERDRAW)
        made.data = reinterpret_cast<ULONG_PTR>(item);
    else if (item && !(flags & MF_SEPARATOR))
        made.text = item;
    return made;
}

// Only the fields whose MIIM_ bit is set are changed; every other field of the item keeps its
// value.
void applyInfo(MenuItem& item, const MENUITEMINFO& info) {
    if (info.fMask & (MIIM_FTYPE | MIIM_TYPE))
        item.type = info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW);
    if (info.fMask & MIIM_STATE)
        item.state = info.fState;
    if (info.fMask & MIIM_ID)
        item.id = info.wID;
    if (info.fMask & MIIM_SUBMENU)
        item.submenu = info.hSubMenu;
    if (info.fMask & MIIM_DATA)
        item.data = info.dwItemData;
    // An owner-drawn entry keeps a text given with MIIM_STRING, for its mnemonic.
    if ((info.fMask & MIIM_STRING) ||
        ((info.fMask & MIIM_TYPE) && !(item.type & (MFT_SEPARATOR | MFT_OWNERDRAW))))
        item.text = info.dwTypeData ? info.dwTypeData : "";
}

// With no buffer or a size of zero or less, it only answers the full length, so a caller can size
// a buffer. Otherwise the text is cut to size - 1 and terminated: "Open" with size 3 gives "Op"
// and answers 2.
int copyText(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0)
        return int(text.size());
    const size_t length = std::min(text.size(), size_t(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return int(length);
}

// If the position names an item of this very menu, the new item goes before it. If it is not
// found, or a command id was found in a submenu, the item is appended to this menu.
bool insertAt(HMENU handle, UINT position, bool byPosition, MenuItem item) {
    MenuObject* menu = FindMenu(handle);
    if (!menu)
        return false;
    const Found at = locate(handle, position, byPosition);
    const bool sameMenu = at.menu == menu;
    menu->items.insert(menu->items.begin() + long(sameMenu ? at.index : menu->items.size()), std::move(item));
    return true;
}

HMENU makeMenu() {
    return reinterpret_cast<HMENU>(menus().Add(std::make_unique<MenuObject>()));
}

} // namespace

MenuObject* FindMenu(HMENU menu) {
    return menus().Find(reinterpret_cast<uintptr_t>(menu));
}

HMENU CreatePopupMenu() {
    return makeMenu();
}
HMENU CreateMenu() {
    return makeMenu();
}
BOOL IsMenu(HMENU menu) {
    return FindMenu(menu) != nullptr;
}

// The handle leaves the table before its submenus are destroyed. A second DestroyMenu of the same
// handle therefore answers FALSE.
BOOL DestroyMenu(HMENU menu) {
    std::unique_ptr<MenuObject> removed = menus().Remove(reinterpret_cast<uintptr_t>(menu));
    if (!removed)
        return FALSE;
    for (const MenuItem& item : removed->items)
        DestroyMenu(item.submenu);
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, const char* item) {
    MenuObject* object = FindMenu(menu);
    if (!object)
        return FALSE;
    object->items.push_back(itemFrom(flags, idOrSubmenu, item));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, const char* item) {
    return insertAt(menu, position, flags & MF_BYPOSITION, itemFrom(flags, idOrSubmenu, item));
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, const char* item) {
    MenuItem* found = locate(menu, position, flags & MF_BYPOSITION).Item();
    if (!found)
        return FALSE;
    *found = itemFrom(flags, idOrSubmenu, item);
    return TRUE;
}

BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFO* info) {
    if (!info)
        return FALSE;
    MenuItem made;
    applyInfo(made, *info);
    return insertAt(menu, item, byPosition, std::move(made));
}

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFO* info) {
    const MenuItem* found = locate(menu, item, byPosition).Item();
    if (!found || !info)
        return FALSE;
    info->fType = found->type;
    info->fState = found->state;
    info->wID = found->id;
    info->hSubMenu = found->submenu;
    info->dwItemData = found->data;
    // cch is the buffer size going in and the copied length coming out; with a null dwTypeData the
    // full text length is answered.
    if (info->fMask & (MIIM_STRING | MIIM_TYPE))
        info->cch = UINT(copyText(found->text, info->dwTypeData, int(info->cch)));
    return TRUE;
}

BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFO* info) {
    MenuItem* found = locate(menu, item, byPosition).Item();
    if (!found || !info)
        return FALSE;
    applyInfo(*found, *info);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    const Found found = locate(menu, position, flags & MF_BYPOSITION);
    if (!found.menu)
        return FALSE;
    found.menu->items.erase(found.menu->items.begin() + long(found.index));
    return TRUE;
}

// The submenu is read before RemoveMenu erases the item, because the found pointer no longer
// refers to it after the erase.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    const MenuItem* found = locate(menu, position, flags & MF_BYPOSITION).Item();
    const HMENU submenu = found ? found->submenu : nullptr;
    if (!RemoveMenu(menu, position, flags))
        return FALSE;
    DestroyMenu(submenu);
    return TRUE;
}

DWORD EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* found = locate(menu, item, flags & MF_BYPOSITION).Item();
    if (!found)
        return DWORD(-1);
    const DWORD previous = found->state & MFS_GRAYED;
    // Either MF_GRAYED or MF_DISABLED greys the item; MF_ENABLED (0) clears it. The answer is 0 or
    // the two bits of MFS_GRAYED (0x3).
    found->state = (found->state & ~MFS_GRAYED) | (flags & (MF_GRAYED | MF_DISABLED) ? MFS_GRAYED : 0);
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* found = locate(menu, item, flags & MF_BYPOSITION).Item();
    if (!found)
        return DWORD(-1);
    const DWORD previous = found->state & MF_CHECKED;
    found->state = (found->state & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const MenuItem* found = locate(menu, item, flags & MF_BYPOSITION).Item();
    if (!found)
        return UINT(-1);
    // State, type and MF_POPUP for a submenu are merged into one value, because their bits do not
    // overlap.
    return found->state | found->type | (found->submenu ? MF_POPUP : 0);
}

int GetMenuItemCount(HMENU menu) {
    const MenuObject* object = FindMenu(menu);
    return object ? int(object->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    // A negative position is refused before the cast to UINT.
    const MenuItem* found = position < 0 ? nullptr : locate(menu, UINT(position), true).Item();
    return found && !found->submenu ? found->id : UINT(-1);
}

HMENU GetSubMenu(HMENU menu, int position) {
    const MenuItem* found = position < 0 ? nullptr : locate(menu, UINT(position), true).Item();
    return found ? found->submenu : nullptr;
}

// A missing item answers 0, unlike copyText, which answers a length.
int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
    const MenuItem* found = locate(menu, item, flags & MF_BYPOSITION).Item();
    return found ? copyText(found->text, buffer, size) : 0;
}

} // namespace fundara::platform

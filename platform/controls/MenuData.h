#pragma once

// Menus as the menu table holds them, for the files of the menu code.

#include "platform/controls/Menu.h"

#include <string>
#include <vector>

namespace fundara::platform {

struct MenuItem {
    UINT type = MFT_STRING; // MFT_STRING, MFT_SEPARATOR or MFT_OWNERDRAW
    UINT state = 0;         // MFS_GRAYED, MFS_CHECKED, MFS_DEFAULT
    UINT id = 0;
    HMENU submenu = nullptr;
    std::string text;
    ULONG_PTR data = 0;

    bool IsSeparator() const { return type & MFT_SEPARATOR; }
    bool IsOwnerDrawn() const { return type & MFT_OWNERDRAW; }
    bool IsEnabled() const { return !(state & MFS_GRAYED); }
};

struct MenuObject {
    std::vector<MenuItem> items;
};

MenuObject* FindMenu(HMENU menu);
// Whether the text underlines the character ('&' before it), compared without regard to case.
bool Underlines(const std::string& text, char32_t character);

} // namespace fundara::platform

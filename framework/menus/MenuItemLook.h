#pragma once

#include "framework/menus/TMenuItem.h"

namespace fundara::framework {

class TFont;

// The framework's look of an entry it draws: the platform menu's look, with the item's picture
// (from the menu's image list, else its own bitmap) in the gutter left of the caption, framed when
// the item is checked; a checked item without a picture shows the menu's check mark.
void UseMenuFont(TFont& font);
platform::SIZE MeasureMenuItemLook(TMenuItem& item, TCanvas& canvas);
void DrawMenuItemLook(TMenuItem& item, TCanvas& canvas, const platform::RECT& rect, TOwnerDrawState state);

} // namespace fundara::framework

/*
 * Maps a standard cursor number to an X cursor-font glyph and keeps one font cursor per glyph, so
 * asking again for a shape reuses the cursor made the first time. The destructor frees every kept
 * cursor.
 */
#include "platform/host/x11/PointerShapes.h"

#include <X11/cursorfont.h>

namespace fundara::platform::x11 {

namespace {

unsigned glyphFor(int shape) {
    switch (shape) {
    case 32513:
        return XC_xterm;
    case 32514:
        return XC_watch;
    case 32515:
        return XC_crosshair;
    case 32642:
        return XC_bottom_right_corner;
    case 32643:
        return XC_bottom_left_corner;
    case 32644:
        return XC_sb_h_double_arrow;
    case 32645:
        return XC_sb_v_double_arrow;
    case 32646:
        return XC_fleur;
    case 32649:
        return XC_hand2;
    default:
        return XC_left_ptr;
    }
}

} // namespace

PointerShapes::~PointerShapes() {
    for (const auto& [glyph, cursor] : made_)
        XFreeCursor(display_, cursor);
}

Cursor PointerShapes::For(int shape) {
    const unsigned glyph = glyphFor(shape);
    auto found = made_.find(glyph);
    // Made on first request only; unknown numbers all map to the left-pointer glyph, so they share
    // its one cursor.
    if (found == made_.end())
        found = made_.emplace(glyph, XCreateFontCursor(display_, glyph)).first;
    return found->second;
}

} // namespace fundara::platform::x11

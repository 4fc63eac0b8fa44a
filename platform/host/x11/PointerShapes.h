#pragma once

// The display's own pointer pictures for the standard cursors, made once each and kept while the
// display is open.

#include "platform/host/x11/Xlib.h"

#include <map>

namespace fundara::platform::x11 {

class PointerShapes {
public:
    explicit PointerShapes(Display* display) : display_(display) {}
    ~PointerShapes();
    PointerShapes(const PointerShapes&) = delete;
    PointerShapes& operator=(const PointerShapes&) = delete;

    // The cursor for a standard cursor number; the arrow's for a number it does not know.
    Cursor For(int shape);

private:
    Display* display_;
    std::map<unsigned, Cursor> made_; // by font glyph
};

} // namespace fundara::platform::x11

#pragma once

// The classic window frame as pure geometry: where the borders, the title bar, its buttons and
// the client area of a window lie, computed from its size and styles alone. The default
// non-client handling (client size, hit testing, the caption buttons) and the frame painter all
// use these rectangles, so what is drawn is what is hit.

#include "platform/ApiTypes.h"

namespace fundara::platform {

struct FrameLayout {
    RECT window;  // (0, 0, width, height)
    RECT client;  // in window coordinates
    RECT caption; // the title bar, without the line below it; empty without WS_CAPTION
    RECT menuBar; // the row of a window's menu below the title bar; empty without a menu
    RECT systemMenu;
    RECT minimizeButton;
    RECT maximizeButton;
    RECT closeButton;
    RECT verticalScrollBar;
    RECT horizontalScrollBar;
    RECT scrollCorner; // between the two bars when the window has both
    LONG border = 0;
    bool sizable = false;
    bool minimizeEnabled = false;
    bool maximizeEnabled = false;
};

// The thickness of the outer frame (thick, dialog or thin border).
SIZE FrameBorderSize(DWORD style, DWORD exStyle);
// A top-level window with a menu has a menu bar row between its title bar and its client area.
FrameLayout ComputeFrameLayout(SIZE windowSize, DWORD style, DWORD exStyle, bool menu = false);
// The HT code of a point in window coordinates.
LRESULT FrameHitTest(const FrameLayout& layout, DWORD style, POINT windowPoint);
// The caption button a hit code names, empty for any other code.
RECT CaptionButtonRect(const FrameLayout& layout, LRESULT hit);

} // namespace fundara::platform

#pragma once

// What a window keeps for each of its two scroll bars, and where the parts of a bar lie. The frame
// painter and the mouse tracking both place the parts with ScrollBarPartsOf, so what is drawn is
// what is hit.

#include "platform/ApiTypes.h"

namespace fundara::platform {

struct ScrollBarState {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool tracking = false;   // the thumb is being dragged: it shows trackPos
    UINT disabledArrows = 0; // ESB_DISABLE_LTUP / ESB_DISABLE_RTDN
    int pressedPart = 0;     // the arrow held down, drawn pushed
    int wheelCarry = 0;      // wheel movement short of a whole notch, kept for the next turn

    // The last position the thumb can take: the page's top when the page shows the range's end.
    int MaxPos() const;
    // A thumb needs a range that the page does not cover and arrows that are not both disabled.
    bool Scrollable() const;
};

// The parts of a bar in window coordinates. The arrows are squares unless the bar is too short
// for two, and the thumb is empty when there is nothing to scroll or no room for it.
struct ScrollBarParts {
    RECT firstArrow;
    RECT lastArrow;
    RECT track;
    RECT thumb;
};

constexpr int SCROLL_PART_FIRST_ARROW = 1, SCROLL_PART_LAST_ARROW = 2, SCROLL_PART_PAGE_BEFORE = 3,
              SCROLL_PART_PAGE_AFTER = 4, SCROLL_PART_THUMB = 5;

// The thumb is placed at the position it shows: trackPos while dragged, pos otherwise.
ScrollBarParts ScrollBarPartsOf(const RECT& bar, bool vertical, const ScrollBarState& state);
// The part under a point (window coordinates), 0 for none.
int ScrollBarPartAt(const ScrollBarParts& parts, bool vertical, POINT point);
// The position a thumb whose leading edge lies `offset` pixels into the track stands for.
int ScrollPosForThumbOffset(const ScrollBarParts& parts, bool vertical, const ScrollBarState& state,
                            LONG offset);

} // namespace fundara::platform

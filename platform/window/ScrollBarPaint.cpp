/*
 * Draws a scroll bar from the parts ScrollBarPartsOf places. Each arrow is drawn as a frame
 * control, pushed while held and greyed when its side is disabled. The track is filled in the
 * scroll-bar colour, and the thumb is drawn as a raised block in the button face colour.
 */
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/Frames.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/window/Internals.h"
#include "platform/window/ScrollApi.h"

namespace fundara::platform {

namespace {

// A rectangle with zero or negative width or height.
bool empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

void paintArrow(HDC dc, RECT arrow, UINT glyph, bool pushed, bool disabled) {
    // Arrows squeezed to nothing by a very short bar are skipped.
    if (!empty(arrow))
        DrawFrameControl(dc, &arrow, DFC_SCROLL,
                         glyph | (pushed ? DFCS_PUSHED : 0) | (disabled ? DFCS_INACTIVE : 0));
}

// When the scroll-bar colour is the face colour the thumb would vanish into the track, so the
// track is dotted with the highlight colour in a checker, as the classic look does.
void paintTrack(HDC dc, const RECT& track) {
    FillRect(dc, &track, GetSysColorBrush(COLOR_SCROLLBAR));
    if (GetSysColor(COLOR_SCROLLBAR) != GetSysColor(COLOR_BTNFACE))
        return;
    const COLORREF dot = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Each row starts one pixel later than the row above and dots every second pixel, so with left
    // 0 row 0 gets 0, 2, 4 and row 1 gets 1, 3, 5.
    for (LONG y = track.top; y < track.bottom; ++y)
        for (LONG x = track.left + ((track.left + y) & 1); x < track.right; x += 2)
            SetPixel(dc, int(x), int(y), dot);
}

} // namespace

void PaintScrollBar(HDC dc, const RECT& bar, bool vertical, const ScrollBarState& state) {
    // A collapsed bar rectangle draws nothing at all.
    if (empty(bar))
        return;
    // Placing the parts here with the same function the mouse tracking uses keeps the drawn parts
    // and the hit parts identical.
    const ScrollBarParts parts = ScrollBarPartsOf(bar, vertical, state);
    paintArrow(dc, parts.firstArrow, vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT,
               state.pressedPart == SCROLL_PART_FIRST_ARROW, (state.disabledArrows & ESB_DISABLE_LTUP) != 0);
    paintArrow(dc, parts.lastArrow, vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT,
               state.pressedPart == SCROLL_PART_LAST_ARROW, (state.disabledArrows & ESB_DISABLE_RTDN) != 0);
    if (!empty(parts.track))
        paintTrack(dc, parts.track);
    // The thumb is empty when there is nothing to scroll or no room, and then only the track
    // shows.
    if (!empty(parts.thumb)) {
        RECT thumb = parts.thumb;
        FillRect(dc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
    }
}

} // namespace fundara::platform

/*
 * Places the arrows, track and thumb of a scroll bar, and maps points and thumb offsets back to
 * parts and positions. ScrollBarPartsOf puts an arrow at each end with the track between them,
 * sizes the thumb from the page and slides it along the track in proportion to the position shown.
 * ScrollBarPartAt tests a point against those same rectangles, and ScrollPosForThumbOffset inverts
 * the thumb placement for dragging. Range arithmetic is done in 64 bits so extreme min and max
 * values cannot overflow int.
 */
#include "platform/window/ScrollApi.h"
#include "platform/window/ScrollBarState.h"
#include "platform/window/SystemMetrics.h"

#include <algorithm>
#include <cstdint>

namespace fundara::platform {

namespace {

bool inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

LONG lengthOf(const RECT& r, bool vertical) {
    return vertical ? r.bottom - r.top : r.right - r.left;
}
LONG startOf(const RECT& r, bool vertical) {
    return vertical ? r.top : r.left;
}

// A stretch [from, to) along the bar as a rectangle across its whole thickness.
RECT along(const RECT& bar, bool vertical, LONG from, LONG to) {
    return vertical ? RECT{bar.left, from, bar.right, to} : RECT{from, bar.top, to, bar.bottom};
}

// Page 0 is the classic fixed-size thumb; a proportional one never shrinks below it either.
LONG thumbLength(LONG track, bool vertical, const ScrollBarState& state) {
    // Example: a track of 200 pixels, range 0..99 (100 values) and page 10 gives 200*10/100 = 20;
    // a page of 5 gives 10, which is raised to the 16-pixel minimum.
    const LONG minimum = GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
    if (state.page == 0)
        return minimum;
    const int64_t range = int64_t(state.max) - state.min + 1;
    return std::max(minimum, LONG(int64_t(track) * state.page / range));
}

} // namespace

int ScrollBarState::MaxPos() const {
    // A page of 0 counts as 1. Example: max 99 and page 10 give 90; with page 0 it is 99. A page
    // wider than the range gives a value below min, and the result is raised to min.
    const int64_t last = int64_t(max) - std::max<int64_t>(page, 1) + 1;
    return int(std::max<int64_t>(min, last));
}

bool ScrollBarState::Scrollable() const {
    return disabledArrows != ESB_DISABLE_BOTH && MaxPos() > min;
}

ScrollBarParts ScrollBarPartsOf(const RECT& bar, bool vertical, const ScrollBarState& state) {
    ScrollBarParts parts{};
    const LONG length = lengthOf(bar, vertical), start = startOf(bar, vertical);
    // The arrows are as long as the bar is thick, but never more than half its length, so they
    // cannot overlap: a bar 16 thick and 20 long gets arrows of 10.
    const LONG arrow = std::min(vertical ? bar.right - bar.left : bar.bottom - bar.top, length / 2);
    parts.firstArrow = along(bar, vertical, start, start + arrow);
    parts.lastArrow = along(bar, vertical, start + length - arrow, start + length);
    parts.track = along(bar, vertical, start + arrow, start + length - arrow);
    const LONG track = length - 2 * arrow;
    const LONG thumb = thumbLength(track, vertical, state);
    // The thumb stays zeroed (empty) here. Past this check Scrollable guarantees MaxPos > min, so
    // span below is never zero.
    if (!state.Scrollable() || thumb > track)
        return parts;
    const int shown = state.tracking ? state.trackPos : state.pos;
    const int64_t span = int64_t(state.MaxPos()) - state.min;
    // Example: track 200, thumb 20, min 0, MaxPos 90, position 45 gives 180*45/90 = 90 pixels into
    // the track.
    const LONG offset = LONG((int64_t(track) - thumb) *
                             (std::clamp(shown, state.min, state.MaxPos()) - int64_t(state.min)) / span);
    parts.thumb = along(bar, vertical, start + arrow + offset, start + arrow + offset + thumb);
    return parts;
}

int ScrollBarPartAt(const ScrollBarParts& parts, bool vertical, POINT point) {
    if (inside(parts.firstArrow, point))
        return SCROLL_PART_FIRST_ARROW;
    if (inside(parts.lastArrow, point))
        return SCROLL_PART_LAST_ARROW;
    // With an empty thumb, presses on the track hit nothing.
    if (!inside(parts.track, point) || lengthOf(parts.thumb, vertical) == 0)
        return 0;
    if (inside(parts.thumb, point))
        return SCROLL_PART_THUMB;
    const LONG at = vertical ? point.y : point.x;
    return at < startOf(parts.thumb, vertical) ? SCROLL_PART_PAGE_BEFORE : SCROLL_PART_PAGE_AFTER;
}

int ScrollPosForThumbOffset(const ScrollBarParts& parts, bool vertical, const ScrollBarState& state,
                            LONG offset) {
    const LONG room = lengthOf(parts.track, vertical) - lengthOf(parts.thumb, vertical);
    if (room <= 0)
        return state.min;
    const int64_t span = int64_t(state.MaxPos()) - state.min;
    const int64_t clamped = std::clamp<int64_t>(offset, 0, room);
    // Adding room/2 rounds to the nearest position. Example: room 180, span 90, offset 91 gives
    // (8190+90)/180 = 46; offset 90 gives back 45.
    return int(state.min + (clamped * span + room / 2) / room);
}

} // namespace fundara::platform

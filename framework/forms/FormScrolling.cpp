// A form whose controls stand beyond its client area scrolls them: the scroll bars span the
// controls' whole extent, and scrolling moves the controls (aligned ones stay where they are).

#include "framework/forms/TCustomForm.h"
#include "platform/Windowing.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

namespace {

constexpr int lineStep = 8; // pixels an arrow moves the controls

} // namespace

void TCustomForm::SetAutoScroll(bool Value) {
    autoScroll_ = Value;
    UpdateScrollBars();
}

void TCustomForm::ControlsArranged() {
    UpdateScrollBars();
}

// Showing one bar narrows the client area and may call for the other: two rounds settle it.
void TCustomForm::UpdateScrollBars() {
    if (updatingScrollBars_ || !HandleAllocated() || HasState(csLoading) || HasState(csDestroying))
        return;
    updatingScrollBars_ = true;
    if (!autoScroll_) {
        ScrollTo({0, 0});
        ShowScrollBar(Handle(), SB_BOTH, FALSE);
        updatingScrollBars_ = false;
        return;
    }
    SIZE extent{0, 0};
    for (int i = 0; i < ControlCount(); ++i)
        if (const TControl* control = Controls(i); control->Visible() && control->Align() == alNone) {
            extent.cx = std::max(extent.cx, LONG(control->Left() + control->Width() + scrollOffset_.x));
            extent.cy = std::max(extent.cy, LONG(control->Top() + control->Height() + scrollOffset_.y));
        }
    for (int round = 0; round < 2; ++round) {
        RECT client;
        GetClientRect(Handle(), &client);
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = int(extent.cx) - 1;
        info.nPage = UINT(client.Width());
        SetScrollInfo(Handle(), SB_HORZ, &info, TRUE);
        info.nMax = int(extent.cy) - 1;
        info.nPage = UINT(client.Height());
        SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
    }
    const bool horizontal = GetWindowLongPtr(Handle(), GWL_STYLE) & WS_HSCROLL;
    const bool vertical = GetWindowLongPtr(Handle(), GWL_STYLE) & WS_VSCROLL;
    ScrollTo(
        {horizontal ? GetScrollPos(Handle(), SB_HORZ) : 0, vertical ? GetScrollPos(Handle(), SB_VERT) : 0});
    updatingScrollBars_ = false;
}

void TCustomForm::ScrollTo(POINT offset) {
    const int dx = int(scrollOffset_.x - offset.x), dy = int(scrollOffset_.y - offset.y);
    if (dx == 0 && dy == 0)
        return;
    scrollOffset_ = offset;
    const bool updating = std::exchange(updatingScrollBars_, true);
    for (int i = 0; i < ControlCount(); ++i)
        if (TControl* control = Controls(i); control->Align() == alNone)
            control->SetBounds(control->Left() + dx, control->Top() + dy, control->Width(),
                               control->Height());
    updatingScrollBars_ = updating;
    Invalidate();
}

// The new position for a request from a bar; the platform keeps it within the range.
bool TCustomForm::Scroll(int bar, WORD request) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(Handle(), bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= lineStep;
        break;
    case SB_LINEDOWN:
        position += lineStep;
        break;
    case SB_PAGEUP:
        position -= int(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += int(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return true;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    position = SetScrollInfo(Handle(), bar, &info, TRUE);
    ScrollTo(bar == SB_HORZ ? POINT{position, scrollOffset_.y} : POINT{scrollOffset_.x, position});
    return true;
}

} // namespace fundara::framework

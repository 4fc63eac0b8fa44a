// Where a windowed control puts its aligned and anchored children.

#include "framework/controls/TWinControl.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace fundara::framework {

using namespace platform;

// aligning_ stops a nested Realign while one is running, and nothing is placed while loading or
// destroying. Aligned children are placed first. Every alNone child is then anchored against the
// client rect, and ControlsArranged runs once at the end.
void TWinControl::Realign() {
    if (aligning_ || HasState(csLoading) || HasState(csDestroying))
        return;
    aligning_ = true;
    RECT rect = ClientRect();
    AlignControls(rect);
    for (TControl* control : controls_)
        if (control->Align() == alNone)
            AnchorControl(*control);
    aligning_ = false;
    ControlsArranged();
}

// The kinds are worked in a fixed order (top, bottom, left, right, client), and each takes its
// strip out of rect. Top and bottom bars therefore span the full width, while left and right bars
// get only the height that remains. Every alClient control receives whatever is left.
void TWinControl::AlignControls(RECT& rect) {
    // Where a control stands among those of its kind: the nearer to the side it fills, the earlier.
    auto order = [](TAlign align, const TControl* control) {
        switch (align) {
        case alTop:
            return control->Top();
        case alBottom:
            return -(control->Top() + control->Height());
        case alLeft:
            return control->Left();
        case alRight:
            return -(control->Left() + control->Width());
        default:
            return 0;
        }
    };
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> aligned;
        for (TControl* control : controls_)
            if (control->Align() == align && control->Visible())
                aligned.push_back(control);
        // stable_sort keeps list order for controls at equal positions. Example for alBottom: a
        // control ending at y 300 scores -300 and sorts before one ending at 250, so it is placed
        // first against the bottom edge.
        std::stable_sort(aligned.begin(), aligned.end(), [&](const TControl* a, const TControl* b) {
            return order(align, a) < order(align, b);
        });
        for (TControl* control : aligned) {
            // Clamped to 0 so a rect that is already used up gives stretched controls zero size
            // rather than a negative one. Each control keeps its own size along the other axis.
            const int width = std::max(int(rect.Width()), 0), height = std::max(int(rect.Height()), 0);
            const int w = control->Width(), h = control->Height();
            switch (align) {
            case alTop:
                control->SetBounds(rect.left, rect.top, width, h);
                rect.top += h;
                break;
            case alBottom:
                control->SetBounds(rect.left, rect.bottom - h, width, h);
                rect.bottom -= h;
                break;
            case alLeft:
                control->SetBounds(rect.left, rect.top, w, height);
                rect.left += w;
                break;
            case alRight:
                control->SetBounds(rect.right - w, rect.top, w, height);
                rect.right -= w;
                break;
            default:
                control->SetBounds(rect.left, rect.top, width, height);
                break;
            }
        }
    }
}

// The distances kept are those the control had when it was last placed by other means than this.
void TWinControl::AnchorControl(TControl& control) {
    // Nothing happens until a base (bounds and parent size) has been recorded for the control.
    if (!control.anchorBaseSet_)
        return;
    const RECT client = ClientRect();
    const RECT base = control.anchorBounds_;
    const TAnchors anchors = control.Anchors();
    // grown is the change in client size since the base. With both sides anchored, the size grows
    // and is clamped at 0. With only the far side, the control moves by grown. With only the near
    // side, it stays put. With neither, it moves by half to keep its centre. Example: base left
    // 10, width 50, client from 200 to 260 with akLeft and akRight gives left 10, width 110.
    auto place = [](int start, int size, int grown, bool nearSide, bool farSide) {
        if (nearSide && farSide)
            return std::pair{start, std::max(size + grown, 0)};
        if (farSide)
            return std::pair{start + grown, size};
        if (nearSide)
            return std::pair{start, size};
        return std::pair{start + grown / 2, size};
    };
    const auto [left, width] = place(base.left, base.Width(), client.Width() - control.anchorParentSize_.cx,
                                     anchors.Contains(akLeft), anchors.Contains(akRight));
    const auto [top, height] = place(base.top, base.Height(), client.Height() - control.anchorParentSize_.cy,
                                     anchors.Contains(akTop), anchors.Contains(akBottom));
    control.SetBounds(left, top, width, height);
}

} // namespace fundara::framework

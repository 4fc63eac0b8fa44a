#pragma once

#include "framework/graphics/TCanvas.h"

#include <vector>

namespace fundara::controls {

// The border a field draws over the platform's: a frame in the focus border colour while
// focused, a raised-looking "hot" border while the mouse is over it or it has the focus, or a
// border in the parent's colour that makes the edge disappear.
enum class TBorderLook { None, FocusColour, Hot, Blended };
TBorderLook BorderLook(bool focusBorder, framework::TColor focusBorderColor, bool focused,
                       bool mouseInControl);

struct TBorderColours {
    framework::TColor FocusBorder = framework::clNone;
    framework::TColor Parent = framework::clBtnFace;
};
void DrawBorder(framework::TCanvas& canvas, platform::RECT rect, TBorderLook look,
                const TBorderColours& colours);

// The flat field's line: along the bottom, or with a soft border along the bottom and up the
// right side. `formatting` is where the text lies; the line starts at its left edge less the
// flat margin.
void DrawFlatLine(framework::TCanvas& canvas, platform::SIZE client, const platform::RECT& formatting,
                  framework::TColor colour, bool softBorder);

// The vertices of the wavy error underline from `left` to `right`, its crests at `top`: a step
// of 3 pixels and an amplitude of 3.
std::vector<platform::POINT> ZigzagPoints(int left, int right, int top);

} // namespace fundara::controls

/*
 * Chooses and paints the extra decorations of an edit field. BorderLook reduces the field's state
 * to one TBorderLook, and DrawBorder paints that look onto the caller's canvas. DrawFlatLine
 * paints the underline of the flat style, and ZigzagPoints computes the vertices of the wavy error
 * line for the caller to draw. The functions share only the constants above and keep no state of
 * their own.
 */
#include "controls/AdvEditDrawing.h"

#include "platform/Gdi.h"

namespace fundara::controls {

using namespace framework;
using platform::POINT;
using platform::RECT;

namespace {

constexpr int zigzagStep = 3;
constexpr int zigzagAmplitude = 3;
// The flat look moves the text 2 pixels right and 4 down; the line is drawn from the edge.
constexpr int flatLeftMargin = 2;
constexpr int flatTopMargin = 4;

// FrameRect paints with the brush, so this also leaves the canvas brush set to the given colour.
void frame(TCanvas& canvas, const RECT& rect, TColor colour) {
    canvas.Brush()->SetColor(colour);
    canvas.FrameRect(rect);
}

// Used for the second ring of Blended, which makes the band two pixels wide.
RECT shrunk(const RECT& rect) {
    return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

} // namespace

// A focus border colour takes precedence: once it is set, only a focused field gets a frame.
// Otherwise focusBorder with the mouse over the field or with focus gives Hot, and every other
// case gives Blended.
TBorderLook BorderLook(bool focusBorder, TColor focusBorderColor, bool focused, bool mouseInControl) {
    if (focusBorderColor != clNone)
        return focused ? TBorderLook::FocusColour : TBorderLook::None;
    return focusBorder && (mouseInControl || focused) ? TBorderLook::Hot : TBorderLook::Blended;
}

void DrawBorder(TCanvas& canvas, RECT rect, TBorderLook look, const TBorderColours& colours) {
    switch (look) {
    case TBorderLook::None:
        break;
    case TBorderLook::FocusColour:
        frame(canvas, rect, colours.FocusBorder);
        break;
    case TBorderLook::Hot:
        // BF_ADJUST moves the rectangle inside the sunken edge, so the button-face frame lies just
        // within it.
        platform::DrawEdge(canvas.Handle(), &rect, platform::BDR_SUNKENOUTER,
                           platform::BF_RECT | platform::BF_ADJUST);
        frame(canvas, rect, clBtnFace);
        break;
    case TBorderLook::Blended:
        frame(canvas, rect, colours.Parent);
        frame(canvas, shrunk(rect), colours.Parent);
        break;
    }
}

void DrawFlatLine(TCanvas& canvas, platform::SIZE client, const RECT& formatting, TColor colour,
                  bool softBorder) {
    canvas.Pen()->SetColor(colour);
    canvas.Pen()->SetWidth(1);
    // The line starts 2 pixels left of the text and runs along the last client row.
    const int left = formatting.left - flatLeftMargin, bottom = client.cy - 1;
    if (!softBorder) {
        canvas.MoveTo(left, bottom);
        canvas.LineTo(client.cx, bottom);
        return;
    }
    const int right = client.cx - 1, top = formatting.top - flatTopMargin;
    // The path goes up the right side and retraces back down and along the bottom, so a single
    // polyline draws an L shape from the text top less 4 down to the bottom.
    const POINT outline[] = {{left, bottom}, {right, bottom}, {right, top}, {right, bottom}, {left, bottom}};
    canvas.Polyline(outline);
}

// Vertices alternate every 3 pixels between crest and trough, and a final vertex is placed exactly
// at `right`: for left 0 and right 7 this gives (0,top), (3,top+3), (6,top), (7,top+3). If left ≥
// right, only (right,top) is returned.
std::vector<POINT> ZigzagPoints(int left, int right, int top) {
    std::vector<POINT> points;
    bool crest = true;
    for (int x = left; x < right; x += zigzagStep, crest = !crest)
        points.push_back({x, crest ? top : top + zigzagAmplitude});
    points.push_back({right, crest ? top : top + zigzagAmplitude});
    return points;
}

} // namespace fundara::controls

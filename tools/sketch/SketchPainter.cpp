/*
 * Draws a sketch onto one device context through GDI. Every stroke goes through Line, which makes
 * a one-pixel pen for that call only, and the dashed line, arrowhead and dimension helpers are
 * built from many Line calls. The painter makes its two fonts and sets a transparent text
 * background when built, and undoes both when destroyed, so it must outlive every call made
 * through it.
 */
#include "tools/sketch/SketchPainter.h"

#include <algorithm>

namespace fundara::tools {

using namespace platform;

namespace {

// The window's font: Tahoma 8 point at 96 pixels per inch.
HFONT windowFont(LONG weight) {
    // The negative height asks for character height in logical units: 8 × 96 / 72 ≈ 10.67, rounded
    // to 11.
    return CreateFont(-11, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
}

// Selects an object made for one drawing call, runs the call, then puts back what was selected
// and deletes the object (a selected object cannot be deleted).
template <typename Draw> void drawWith(HDC dc, HGDIOBJ made, Draw draw) {
    HGDIOBJ previous = SelectObject(dc, made);
    draw();
    SelectObject(dc, previous);
    DeleteObject(made);
}

POINT offset(POINT point, POINT step, int times) {
    return POINT{point.x + step.x * times, point.y + step.y * times};
}

} // namespace

SketchPainter::SketchPainter(HDC dc)
    : dc_(dc), regular_(windowFont(FW_NORMAL)), bold_(windowFont(FW_BOLD)),
      previousBackgroundMode_(SetBkMode(dc, TRANSPARENT)) {}

SketchPainter::~SketchPainter() {
    SetBkMode(dc_, previousBackgroundMode_);
    DeleteObject(regular_);
    DeleteObject(bold_);
}

void SketchPainter::Fill(const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc_, &rect, brush);
    DeleteObject(brush);
}

void SketchPainter::Line(POINT from, POINT to, COLORREF colour) {
    drawWith(dc_, CreatePen(PS_SOLID, 1, colour), [&] {
        MoveToEx(dc_, from.x, from.y, nullptr);
        LineTo(dc_, to.x, to.y);
        // LineTo stops one pixel short of its end, so this pixel makes both ends drawn.
        SetPixel(dc_, to.x, to.y, colour);
    });
}

void SketchPainter::DashedLine(int left, int right, int y, int dash, int gap, COLORREF colour) {
    // Each stroke starts dash + gap after the last, and the final one is clipped at right. For
    // left 0, right 10, dash 4 and gap 2, this draws 0–3 and 6–9, then stops at 12. Dash + gap
    // must be positive or x never advances.
    for (int x = left; x <= right; x += dash + gap)
        Line(POINT{x, y}, POINT{std::min(x + dash - 1, right), y}, colour);
}

void SketchPainter::Arrowhead(POINT tip, Direction pointing, int length, int halfWidth, COLORREF colour) {
    const bool vertical = pointing == Direction::Up || pointing == Direction::Down;
    // Rows run from the tip back into the wedge, so an Up arrow grows downward.
    const int away = pointing == Direction::Up || pointing == Direction::Left ? 1 : -1;
    const POINT back = vertical ? POINT{0, away} : POINT{away, 0};
    const POINT across = vertical ? POINT{1, 0} : POINT{0, 1};
    for (int row = 0; row < length; ++row) {
        // Rounded, so that the wedge widens evenly from one pixel at the tip.
        const int rows = std::max(length - 1, 1);
        // This rounds row × halfWidth / rows. For length 7 and halfWidth 2, the halves are
        // 0,0,1,1,1,2,2, so the last row reaches halfWidth.
        const int half = (2 * row * halfWidth + rows) / (2 * rows);
        const POINT centre = offset(tip, back, row);
        Line(offset(centre, across, -half), offset(centre, across, half), colour);
    }
}

void SketchPainter::VerticalDimension(int x, int top, int bottom, COLORREF colour) {
    Line(POINT{x - 3, top}, POINT{x + 3, top}, colour);
    Line(POINT{x - 3, bottom}, POINT{x + 3, bottom}, colour);
    Line(POINT{x, top + 1}, POINT{x, bottom - 1}, colour);
    Arrowhead(POINT{x, top + 1}, Direction::Up, 7, 2, colour);
    Arrowhead(POINT{x, bottom - 1}, Direction::Down, 7, 2, colour);
}

void SketchPainter::HorizontalDimension(int y, int left, int right, COLORREF colour) {
    Line(POINT{left, y - 3}, POINT{left, y + 3}, colour);
    Line(POINT{right, y - 3}, POINT{right, y + 3}, colour);
    Line(POINT{left + 1, y}, POINT{right - 1, y}, colour);
    Arrowhead(POINT{left + 1, y}, Direction::Left, 7, 2, colour);
    Arrowhead(POINT{right - 1, y}, Direction::Right, 7, 2, colour);
}

SIZE SketchPainter::TextSize(std::string_view text, Weight weight) {
    SIZE size{};
    // The extent depends on the selected font, so the chosen one is put in only while measuring.
    HGDIOBJ previous = SelectObject(dc_, Font(weight));
    GetTextExtentPoint32(dc_, text.data(), int(text.size()), &size);
    SelectObject(dc_, previous);
    return size;
}

void SketchPainter::Text(POINT topLeft, std::string_view text, Weight weight, COLORREF colour) {
    HGDIOBJ previous = SelectObject(dc_, Font(weight));
    const COLORREF previousColour = SetTextColor(dc_, colour);
    TextOut(dc_, topLeft.x, topLeft.y, text.data(), int(text.size()));
    SetTextColor(dc_, previousColour);
    SelectObject(dc_, previous);
}

} // namespace fundara::tools

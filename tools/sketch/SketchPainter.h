#pragma once

#include "platform/Gdi.h"

#include <string_view>

namespace fundara::tools {

enum class Direction { Up, Down, Left, Right };
enum class Weight { Regular, Bold };

// Drawing helpers for a picture of crisp 1-pixel lines, solid arrowheads and text in the window's
// font. Every pen and brush it makes is deleted before the call returns and its fonts go with the
// painter, so a picture drawn with it leaves no object behind.
class SketchPainter {
public:
    explicit SketchPainter(platform::HDC dc);
    ~SketchPainter();
    SketchPainter(const SketchPainter&) = delete;
    SketchPainter& operator=(const SketchPainter&) = delete;

    void Fill(const platform::RECT& rect, platform::COLORREF colour);
    // Both ends included.
    void Line(platform::POINT from, platform::POINT to, platform::COLORREF colour);
    // A row of `dash`-pixel strokes `gap` pixels apart from `left` to `right`, both included.
    void DashedLine(int left, int right, int y, int dash, int gap, platform::COLORREF colour);
    // A solid wedge `length` pixels long from its tip, widening to `halfWidth` each side.
    void Arrowhead(platform::POINT tip, Direction pointing, int length, int halfWidth,
                   platform::COLORREF colour);
    // A measured span between two ticks, with an arrowhead against each tick.
    void VerticalDimension(int x, int top, int bottom, platform::COLORREF colour);
    void HorizontalDimension(int y, int left, int right, platform::COLORREF colour);

    platform::SIZE TextSize(std::string_view text, Weight weight);
    void Text(platform::POINT topLeft, std::string_view text, Weight weight, platform::COLORREF colour);

private:
    platform::HFONT Font(Weight weight) const { return weight == Weight::Bold ? bold_ : regular_; }

    platform::HDC dc_;
    platform::HFONT regular_;
    platform::HFONT bold_;
    int previousBackgroundMode_;
};

} // namespace fundara::tools

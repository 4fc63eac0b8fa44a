/*
 * Draws caption buttons, scroll arrows, push buttons, radio buttons and check boxes from system
 * colours. Glyphs are text patterns in which each '#' is one cell. A pattern is scaled by a whole
 * number to fit its area, centred, and painted one FillRect per cell. Caption and scroll controls
 * first draw a button face with DrawEdge and then paint their glyph inside that face. DFC_BUTTON
 * draws a push face, a ring with an optional dot, or a box with an optional check mark. The low
 * byte of state chooses the glyph. DFCS_PUSHED, DFCS_INACTIVE, DFCS_FLAT and DFCS_CHECKED change
 * how it looks.
 */
#include "platform/gdi/FrameControl.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Frames.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/SysColors.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fundara::platform {

namespace {

using Pattern = std::vector<std::string>;

// Rows run top to bottom; '#' is painted and '.' is left alone. Every row of a pattern must be as
// long as the first, because transposed and paintPattern take the width from the front row.
const Pattern kClose = {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##"};
const Pattern kMinimize = {"........", "........", "........", "........", "........", ".######.", ".######."};
const Pattern kMaximize = {"#########", "#########", "#.......#", "#.......#", "#.......#",
                           "#.......#", "#.......#", "#.......#", "#########"};
const Pattern kRestore = {"..######", "..######", "..#....#", "######.#", "######.#",
                          "#....###", "#....#..", "######.."};
const Pattern kArrowUp = {"...#...", "..###..", ".#####.", "#######"};
const Pattern kCheck = {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."};
const Pattern kRadioDot = {".##.", "####", "####", ".##."};

// The pattern is taken by value, so the const source patterns stay unchanged.
Pattern flippedVertically(Pattern pattern) {
    std::reverse(pattern.begin(), pattern.end());
    return pattern;
}

// Rows become columns, so an arrow pointing up points left.
Pattern transposed(const Pattern& pattern) {
    // The result has one row per source column, each as long as the source is tall, so the 7-wide,
    // 4-tall arrow becomes 7 rows of 4.
    Pattern result(pattern.front().size(), std::string(pattern.size(), '.'));
    for (size_t y = 0; y < pattern.size(); ++y)
        for (size_t x = 0; x < pattern[y].size(); ++x)
            result[x][y] = pattern[y][x];
    return result;
}

// For the right arrow, flipping turns up into down, and transposing then turns down into right.
// Any kind that is not listed, including scroll down, gets the down arrow.
Pattern scrollArrow(UINT kind) {
    switch (kind) {
    case DFCS_SCROLLUP:
        return kArrowUp;
    case DFCS_SCROLLLEFT:
        return transposed(kArrowUp);
    case DFCS_SCROLLRIGHT:
        return transposed(flippedVertically(kArrowUp));
    default:
        return flippedVertically(kArrowUp);
    }
}

// Any kind other than minimise, maximise or restore gets the close cross.
Pattern captionGlyph(UINT kind) {
    switch (kind) {
    case DFCS_CAPTIONMIN:
        return kMinimize;
    case DFCS_CAPTIONMAX:
        return kMaximize;
    case DFCS_CAPTIONRESTORE:
        return kRestore;
    default:
        return kClose;
    }
}

void paintPattern(HDC dc, const RECT& area, const Pattern& pattern, int color, POINT shift) {
    const int width = int(pattern.front().size()), height = int(pattern.size());
    // The scale is the largest whole factor that leaves a 2-pixel margin on each side, but never
    // less than 1. For example, a 20×18 area and the 8×7 cross give min(16/8, 14/7) = 2, and the
    // 16×14 glyph starts at (20 - 16) / 2 = 2.
    const int scale = std::max(1, std::min(int(area.right - area.left - 4) / width, int(area.bottom - area.top - 4) / height));
    const int left = int(area.left + area.right - width * scale) / 2 + int(shift.x);
    const int top = int(area.top + area.bottom - height * scale) / 2 + int(shift.y);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pattern[size_t(y)][size_t(x)] == '#') {
                const RECT cell{left + x * scale, top + y * scale, left + (x + 1) * scale, top + (y + 1) * scale};
                FillRect(dc, &cell, GetSysColorBrush(color));
            }
}

void paintGlyph(HDC dc, const RECT& area, const Pattern& pattern, UINT state, int color) {
    // A pushed glyph moves one pixel down and right, following the sunken face.
    const POINT shift = (state & DFCS_PUSHED) ? POINT{1, 1} : POINT{0, 0};
    // An inactive glyph is painted twice: first in highlight one pixel down and right, then in
    // grey over it.
    if (state & DFCS_INACTIVE) {
        paintPattern(dc, area, pattern, COLOR_BTNHIGHLIGHT, POINT{shift.x + 1, shift.y + 1});
        color = COLOR_GRAYTEXT;
    }
    paintPattern(dc, area, pattern, color, shift);
}

// The raised (or, pushed, sunken) face every button-like control starts from; answers the face.
RECT buttonFace(HDC dc, const RECT& rect, UINT state) {
    RECT face = rect;
    // BF_ADJUST makes the returned rectangle exclude both borders, so it is 2 pixels smaller on
    // each side.
    const UINT edge = (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED;
    DrawEdge(dc, &face, edge, BF_RECT | BF_MIDDLE | BF_ADJUST | ((state & DFCS_FLAT) ? BF_FLAT : 0));
    return face;
}

void drawCheckBox(HDC dc, const RECT& rect, UINT state) {
    RECT box = rect;
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST | ((state & DFCS_FLAT) ? BF_FLAT : 0));
    // A pushed or inactive box is filled with the face colour instead of the window colour.
    const bool dim = state & (DFCS_INACTIVE | DFCS_PUSHED);
    FillRect(dc, &box, GetSysColorBrush(dim ? COLOR_BTNFACE : COLOR_WINDOW));
    if (state & DFCS_CHECKED)
        paintPattern(dc, box, kCheck, (state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT, POINT{});
}

void drawRadio(HDC dc, const RECT& rect, UINT state) {
    // The ring uses the shorter side and is anchored at the top-left, so a non-square rectangle
    // leaves space to the right or below.
    const int size = int(std::min(rect.right - rect.left, rect.bottom - rect.top));
    const int left = int(rect.left), top = int(rect.top);
    const bool dim = state & (DFCS_INACTIVE | DFCS_PUSHED);
    // The pen is created just for this ring. Reselecting the old pen first means the new pen is no
    // longer selected, so DeleteObject can remove it. The system colour brush is only put back,
    // not deleted.
    HGDIOBJ pen = SelectObject(dc, CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    HGDIOBJ brush = SelectObject(dc, GetSysColorBrush(dim ? COLOR_BTNFACE : COLOR_WINDOW));
    Ellipse(dc, left, top, left + size, top + size);
    DeleteObject(SelectObject(dc, pen));
    SelectObject(dc, brush);
    // The dot is sized to what lies inside the ring.
    if (state & DFCS_CHECKED)
        paintPattern(dc, RECT{left + 2, top + 2, left + size - 2, top + size - 2}, kRadioDot,
                     (state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT, POINT{});
}

// A push button gets only its face, with no glyph. Any style that is neither push nor radio is
// drawn as a check box.
BOOL drawButton(HDC dc, const RECT& rect, UINT state) {
    if (state & DFCS_BUTTONPUSH)
        buttonFace(dc, rect, state);
    else if (state & DFCS_BUTTONRADIO)
        drawRadio(dc, rect, state);
    else
        drawCheckBox(dc, rect, state);
    return TRUE;
}

} // namespace

BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state) {
    if (!FindDC(dc) || !rect)
        return FALSE;
    switch (type) {
    case DFC_CAPTION:
        // The glyph is centred in the face that buttonFace answers, inside the borders.
        paintGlyph(dc, buttonFace(dc, *rect, state), captionGlyph(state & 0xFF), state, COLOR_BTNTEXT);
        return TRUE;
    case DFC_SCROLL:
        paintGlyph(dc, buttonFace(dc, *rect, state), scrollArrow(state & 0xFF), state, COLOR_BTNTEXT);
        return TRUE;
    case DFC_BUTTON:
        return drawButton(dc, *rect, state);
    default:
        // An unknown type draws nothing and answers FALSE.
        return FALSE;
    }
}

} // namespace fundara::platform

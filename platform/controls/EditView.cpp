/*
 * Measures and draws the single text line. MeasureLine builds, on a screen DC with the field's
 * font, the x offset of every character boundary, the line height and an origin from alignment and
 * scroll. CharacterAt, ScrollToCaret, the position messages and PaintEdit all work from that
 * measurement. DisplayText masks every character with the password character, so measuring and
 * drawing both use the masked text. PaintEdit fills with the parent's brush, clips to the
 * formatting rectangle, and draws the text, any selection band and the caret.
 */
#include "platform/controls/EditView.h"

#include "platform/controls/ControlParent.h"
#include "platform/controls/ControlStyles.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DcClipping.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/paint/PaintApi.h"
#include "platform/text/TextEncoding.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

std::vector<int> characterEdges(HDC dc, const std::u32string& text) {
    // edges[i] is the width of the first i characters, so there are text.size()+1 entries,
    // starting at 0. Each prefix is measured whole, and max keeps the edges from ever decreasing.
    std::vector<int> edges{0};
    for (size_t count = 1; count <= text.size(); ++count) {
        const std::string prefix = EncodeUtf8(text.substr(0, count));
        SIZE size;
        GetTextExtentPoint32(dc, prefix.c_str(), int(prefix.size()), &size);
        edges.push_back(std::max(int(size.cx), edges.back()));
    }
    return edges;
}

int lineHeight(HDC dc) {
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    return int(metrics.tmHeight);
}

// A line that fits is placed by the alignment style; a longer one starts at the left edge and
// scrolls.
int originFor(DWORD style, const RECT& rect, int width, int scroll) {
    // A line wider than the rectangle ignores alignment. For example, with a rectangle 100 wide,
    // text 150 wide and a scroll of 30, the origin is rect.left - 30.
    if (width >= rect.Width())
        return rect.left - scroll;
    if (style & ES_RIGHT)
        return rect.right - width;
    if (style & ES_CENTER)
        return rect.left + (rect.Width() - width) / 2;
    return rect.left;
}

bool showsSelection(HWND hwnd, const EditState& state) {
    // An unfocused field hides its selection unless it has ES_NOHIDESEL.
    return state.model.HasSelection() && (state.focused || (GetWindowLong(hwnd, GWL_STYLE) & ES_NOHIDESEL));
}

void drawPart(HDC dc, const EditLine& line, const std::u32string& text, size_t from, size_t to) {
    const std::string part = EncodeUtf8(text.substr(from, to - from));
    TextOut(dc, line.originX + line.edges[from], line.top, part.c_str(), int(part.size()));
}

void drawSelection(HDC dc, const EditLine& line, const std::u32string& text, size_t start, size_t end) {
    const RECT band{line.originX + line.edges[start], line.top, line.originX + line.edges[end],
                    line.top + line.height};
    FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    drawPart(dc, line, text, start, end);
}

void drawCaret(HDC dc, const EditLine& line, const RECT& rect, size_t caret) {
    // The caret is clamped into the formatting rectangle, so it stays visible at an edge.
    const int x = std::clamp(line.originX + line.edges[caret], int(rect.left), int(rect.right) - 1);
    const RECT bar{x, line.top, x + 1, line.top + line.height};
    // Inverting the pixels keeps the bar visible on any background colour.
    InvertRect(dc, &bar);
}

} // namespace

std::u32string DisplayText(const EditState& state) {
    const std::u32string& text = state.model.Text();
    return state.passwordChar ? std::u32string(text.size(), state.passwordChar) : text;
}

EditLine MeasureLine(HWND hwnd, const EditState& state) {
    // A screen DC lets the line be measured outside painting, as for mouse hits and scrolling.
    HDC dc = GetDC(nullptr);
    SelectObject(dc, FontOrDefault(state.font));
    EditLine line;
    line.edges = characterEdges(dc, DisplayText(state));
    line.height = lineHeight(dc);
    ReleaseDC(nullptr, dc);
    line.originX =
        originFor(DWORD(GetWindowLong(hwnd, GWL_STYLE)), state.rect, line.edges.back(), state.scroll);
    line.top = state.rect.top;
    return line;
}

size_t CharacterAt(const EditLine& line, int x) {
    size_t best = 0;
    for (size_t i = 1; i < line.edges.size(); ++i)
        if (std::abs(line.originX + line.edges[i] - x) < std::abs(line.originX + line.edges[best] - x))
            best = i;
    return best;
}

void ScrollToCaret(HWND hwnd, EditState& state) {
    const EditLine line = MeasureLine(hwnd, state);
    // The room is held at least 1 so a collapsed rectangle does not break the arithmetic.
    const int width = line.edges.back(), room = std::max(int(state.rect.Width()), 1);
    const int caretX = line.edges[state.model.Caret()];
    if (width < room) {
        state.scroll = 0;
        return;
    }
    // A caret left of the view scrolls to sit at the left edge; a caret past the right edge lands
    // on the last column. For example, with a room of 100 and caretX 250, the scroll becomes 151.
    if (caretX - state.scroll < 0)
        state.scroll = caretX;
    else if (caretX - state.scroll >= room)
        state.scroll = caretX - room + 1;
    // The upper bound lets the view go one pixel past the text's end, leaving space for the caret
    // after the last character.
    state.scroll = std::clamp(state.scroll, 0, width - room + 1);
}

RECT DefaultFormattingRect(HWND hwnd, const EditState& state) {
    RECT client;
    GetClientRect(hwnd, &client);
    // The right side is never left of the left side, even when the margins exceed the client
    // width.
    return {client.left + state.leftMargin, client.top,
            std::max(client.left + state.leftMargin, client.right - state.rightMargin), client.bottom};
}

void PaintEdit(HWND hwnd, const EditState& state, HDC dc) {
    const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    const bool enabled = IsWindowEnabled(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    // Read-only and disabled fields ask the parent for the static-control colours.
    const UINT colorMessage = (style & ES_READONLY) || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    FillRect(dc, &client, AskParentForColors(hwnd, colorMessage, dc));
    if (!enabled)
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    // Transparent drawing lets the text lie over the fill and the selection band.
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, FontOrDefault(state.font));
    // Clipping to the formatting rectangle keeps scrolled text out of the margins.
    IntersectClipRect(dc, state.rect.left, state.rect.top, state.rect.right, state.rect.bottom);

    const EditLine line = MeasureLine(hwnd, state);
    const std::u32string text = DisplayText(state);
    const EditText& model = state.model;
    if (!showsSelection(hwnd, state)) {
        drawPart(dc, line, text, 0, text.size());
    } else {
        drawPart(dc, line, text, 0, model.SelectionStart());
        drawPart(dc, line, text, model.SelectionEnd(), text.size());
        // The band is drawn last because it switches the text colour to the highlight colour,
        // which the plain parts drawn before it must not use.
        drawSelection(dc, line, text, model.SelectionStart(), model.SelectionEnd());
    }
    // The caret is drawn only while focused and in the visible half of its blink.
    if (state.focused && state.caretShown)
        drawCaret(dc, line, state.rect, model.Caret());
}

} // namespace fundara::platform

/*
 * Draws or measures text in a rectangle. DrawText and DrawTextW only work out the length and
 * decode the string to code points. drawText finds the context and lays the text out into lines
 * with LayOutText, measuring each character with the current font's advances. With DT_CALCRECT it
 * stops after measuring. Otherwise it places each line horizontally with lineLeft, starting at the
 * top from textTop and stepping down one line height per line, and paints it through one
 * TextPainter. The background fill, glyphs and prefix underline all share one limit: the
 * formatting rectangle in target pixels.
 */
#include "platform/gdi/DrawText.h"

#include "platform/gdi/text/TextPainter.h"
#include "platform/gdi/text/Utf.h"

#include <algorithm>
#include <optional>

namespace fundara::platform {

namespace {

// Tab stops fall this many average character widths apart. The average width is raised to at least
// 1, so stops are never zero pixels apart.
constexpr int kTabStopCharacters = 8;

// DT_CENTER is tested first, so it wins over DT_RIGHT. For example, a rectangle from 10 to 110 and
// a 40-pixel line give (10 + 110 - 40) / 2 = 40.
int lineLeft(const RECT& rect, int width, UINT format) {
    if (format & DT_CENTER)
        return int(rect.left + rect.right - width) / 2;
    if (format & DT_RIGHT)
        return int(rect.right) - width;
    return int(rect.left);
}

// Vertical placement applies to single lines only, as classic callers expect.
int textTop(const RECT& rect, int height, UINT format) {
    if (!(format & DT_SINGLELINE))
        return int(rect.top);
    // For example, top 0, bottom 30 and a 13-pixel block give (30 - 13) / 2 = 8.
    if (format & DT_VCENTER)
        return int(rect.top + rect.bottom - height) / 2;
    if (format & DT_BOTTOM)
        return int(rect.bottom) - height;
    return int(rect.top);
}

// The background is filled first, so the glyphs land on top of it. Run x offsets are relative to
// the line's left. DT_PREFIXONLY keeps only the underline.
void drawLine(DeviceContext& context, TextPainter& painter, const TextLine& line, POINT at, UINT format,
              const std::optional<RECT>& limit) {
    const POINT target = context.ToTarget(at);
    if (context.State().backgroundMode == OPAQUE)
        painter.FillBackground(RECT{target.x, target.y, target.x + line.width, target.y + painter.Metrics().Height()},
                               limit);
    if (!(format & DT_PREFIXONLY))
        for (const TextRun& run : line.runs)
            painter.Draw(POINT{target.x + run.x, target.y}, run.text, limit);
    if (line.prefix && !(format & DT_HIDEPREFIX))
        painter.Underline(int(target.x) + line.prefix->x, int(target.y), line.prefix->width, limit);
}

int drawText(HDC dc, std::u32string_view text, RECT* rect, UINT format) {
    DeviceContext* context = FindDC(dc);
    if (!context || !rect)
        return 0;
    TextPainter painter(*context);
    const FaceMetrics& metrics = painter.Metrics();
    const LayoutRules rules{format, int(rect->right - rect->left), kTabStopCharacters * std::max(1, metrics.averageWidth),
                            [&painter](char32_t c) { return painter.Advance(c); }};
    const std::vector<TextLine> lines = LayOutText(text, rules);
    // DT_EXTERNALLEADING adds the face's external leading between lines.
    const int lineHeight = metrics.Height() + ((format & DT_EXTERNALLEADING) ? metrics.externalLeading : 0);
    const int height = lineHeight * int(lines.size());
    // Only right and bottom move, so the rectangle's left and top stay as the anchor.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines)
            widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    const std::optional<RECT> limit =
        (format & DT_NOCLIP) ? std::nullopt : std::optional<RECT>(context->ToTarget(*rect));
    const int top = textTop(*rect, height, format);
    for (size_t i = 0; i < lines.size(); ++i)
        drawLine(*context, painter, lines[i], POINT{lineLeft(*rect, lines[i].width, format), top + int(i) * lineHeight},
                 format, limit);
    // With top 0, bottom 30 and one 13-pixel centred line, top is 8 and the answer is 8 - 0 + 13 =
    // 21.
    return (format & (DT_VCENTER | DT_BOTTOM)) && (format & DT_SINGLELINE) ? top - int(rect->top) + height : height;
}

} // namespace

// A null string answers 0 before any decoding is done.
int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format) {
    if (!text)
        return 0;
    const size_t size = length < 0 ? std::char_traits<char>::length(text) : size_t(length);
    return drawText(dc, DecodeUtf8(std::string_view(text, size)), rect, format);
}

int DrawTextW(HDC dc, const char16_t* text, int length, RECT* rect, UINT format) {
    if (!text)
        return 0;
    const size_t size = length < 0 ? std::char_traits<char16_t>::length(text) : size_t(length);
    return drawText(dc, DecodeUtf16(std::u16string_view(text, size)), rect, format);
}

} // namespace fundara::platform

/*
 * Measures and draws UTF-32 runs into a device context's pixels. The constructor captures the
 * selected font's face, its logical font and the text colour, falling back to the stock system
 * font. Draw places glyphs along the baseline, blends their coverage into the target and adds
 * underline and strike-out. All filling and glyph drawing go through ForEachClippedRun with an
 * optional extra limit.
 */
#include "platform/gdi/text/TextPainter.h"

#include "platform/gdi/ClippedDrawing.h"

namespace fundara::platform {

namespace {

FontObject& selectedFont(const DeviceContext& context) {
    FontObject* font = FindGdi<FontObject>(context.State().font);
    // When the selected handle is not a font, the stock SYSTEM_FONT is used.
    return font ? *font : *FindGdi<FontObject>(GetStockObject(SYSTEM_FONT));
}

// Coverage mixes the text colour over what is there, channel by channel.
Pixel blend(Pixel under, Pixel over, unsigned coverage) {
    // Full coverage skips the arithmetic.
    if (coverage == 255)
        return over;
    Pixel result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned a = (over >> shift) & 0xFF, b = (under >> shift) & 0xFF;
        // Each colour channel is mixed with rounding: a text value of 255 over 0 at coverage 128
        // gives (32640 + 127) / 255 = 128. The top byte of the result stays zero.
        result |= Pixel((a * coverage + b * (255 - coverage) + 127) / 255) << shift;
    }
    return result;
}

RECT limited(const RECT& target, const std::optional<RECT>& limit) {
    return limit ? IntersectRects(target, *limit) : target;
}

} // namespace

TextPainter::TextPainter(DeviceContext& context)
    : context_(context), face_(selectedFont(context).Face()), logFont_(selectedFont(context).Logical()),
      color_(PixelFromColor(context.State().textColor)) {}

int TextPainter::Width(std::u32string_view text) {
    int width = 0;
    for (const char32_t c : text)
        width += Advance(c);
    return width;
}

void TextPainter::Draw(POINT topLeft, std::u32string_view text, const std::optional<RECT>& limit,
                       const int* advances) {
    const int baseline = int(topLeft.y) + Metrics().ascent;
    int penX = int(topLeft.x);
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& glyph = face_.GlyphFor(text[i]);
        DrawGlyph(glyph, penX, baseline, limit);
        // Caller advances replace the glyph's own advances index for index, so the pen moves
        // exactly as the caller measured.
        penX += advances ? advances[i] : glyph.advance;
    }
    // Underline and strike-out span the pen's whole travel, including any caller advances.
    const int width = penX - int(topLeft.x);
    if (logFont_.lfUnderline)
        Underline(int(topLeft.x), int(topLeft.y), width, limit);
    if (logFont_.lfStrikeOut) {
        const int y = baseline - Metrics().strikeOutOffset;
        FillLine(RECT{topLeft.x, y, topLeft.x + width, y + Metrics().underlineThickness}, color_, limit);
    }
}

void TextPainter::Underline(int left, int top, int width, const std::optional<RECT>& limit) {
    const int y = top + Metrics().ascent + Metrics().underlineOffset;
    FillLine(RECT{left, y, left + width, y + Metrics().underlineThickness}, color_, limit);
}

void TextPainter::FillBackground(const RECT& target, const std::optional<RECT>& limit) {
    FillLine(target, PixelFromColor(context_.State().backgroundColor), limit);
}

void TextPainter::FillLine(const RECT& target, Pixel color, const std::optional<RECT>& limit) {
    ForEachClippedRun(context_, limited(target, limit),
                      [color](Pixel* row, int, int, int count) { std::fill(row, row + count, color); });
}

void TextPainter::DrawGlyph(const Glyph& glyph, int penX, int baseline, const std::optional<RECT>& limit) {
    const int left = penX + glyph.left, top = baseline - glyph.top;
    const RECT box{left, top, left + glyph.width, top + glyph.height};
    ForEachClippedRun(context_, limited(box, limit), [&](Pixel* row, int x, int y, int count) {
        // A clipped run may start anywhere inside the glyph box, so the coverage row and column
        // are found from the run's position relative to the box.
        const uint8_t* coverage = glyph.coverage.data() + size_t(y - top) * size_t(glyph.width) + size_t(x - left);
        for (int i = 0; i < count; ++i)
            if (coverage[i])
                row[i] = blend(row[i], color_, coverage[i]);
    });
}

} // namespace fundara::platform

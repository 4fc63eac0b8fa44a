/*
 * Implements the classic text-output calls on top of the font rasteriser. TextOut and ExtTextOut,
 * in both encodings, decode their text to UTF-32 and share one drawing path, while the extent,
 * metrics and face-name queries read the font selected into the context. Each call first resolves
 * the handle to its DeviceContext and fails with FALSE or 0 when the handle is unknown. Drawing
 * goes through a short-lived TextPainter, which measures the run, fills any background and draws
 * the glyphs; the shared path then moves the current position when TA_UPDATECP asks for it.
 */
#include "platform/gdi/Text.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/text/TextPainter.h"
#include "platform/gdi/text/Utf.h"

#include <cstring>
#include <optional>

namespace fundara::platform {

namespace {

// With caller advances, the width is their sum over every character, so `advances` must hold at
// least text.size() entries; without them the font's own advances are summed.
int runWidth(TextPainter& painter, std::u32string_view text, const int* advances) {
    if (!advances)
        return painter.Width(text);
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i)
        width += advances[i];
    return width;
}

// Where the top-left of the text's cell goes for the context's text alignment.
POINT alignedTopLeft(const DeviceContext& context, POINT reference, int width, const FaceMetrics& metrics) {
    const UINT align = context.State().textAlign;
    POINT at = reference;
    // TA_CENTER shares its bit with TA_RIGHT, so it is tested against the whole mask first; for
    // example, centring a 40-pixel run at x = 100 puts its left edge at 80.
    if ((align & TA_CENTER) == TA_CENTER)
        at.x -= width / 2;
    else if (align & TA_RIGHT)
        at.x -= width;
    // TA_BASELINE likewise contains the TA_BOTTOM bit; with neither set, the reference is the
    // cell's top and y stays as it is.
    if ((align & TA_BASELINE) == TA_BASELINE)
        at.y -= metrics.ascent;
    else if (align & TA_BOTTOM)
        at.y -= metrics.Height();
    return at;
}

BOOL extTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, std::u32string_view text, const int* advances) {
    DeviceContext* context = FindDC(dc);
    if (!context)
        return FALSE;
    TextPainter painter(*context);
    // The rectangle is converted to target pixels once and serves both the opaque fill and the
    // ETO_CLIPPED limit; without a rectangle, neither option has any effect.
    const std::optional<RECT> box = rect ? std::optional<RECT>(context->ToTarget(*rect)) : std::nullopt;
    if (box && (options & ETO_OPAQUE))
        painter.FillBackground(*box, std::nullopt);
    // With TA_UPDATECP the x and y arguments are ignored and the run starts at the context's
    // current position.
    const bool updates = context->State().textAlign & TA_UPDATECP;
    const POINT reference = updates ? context->State().position : POINT{x, y};
    const int width = runWidth(painter, text, advances);
    // Alignment is applied to the reference point first; only the resulting corner is converted to
    // target pixels.
    const POINT topLeft = context->ToTarget(alignedTopLeft(*context, reference, width, painter.Metrics()));
    const std::optional<RECT> limit = (options & ETO_CLIPPED) ? box : std::nullopt;
    // An opaque background mode fills just the text's cell, and only when ETO_OPAQUE has not
    // already filled the whole rectangle.
    if (context->State().backgroundMode == OPAQUE && !(options & ETO_OPAQUE))
        painter.FillBackground(RECT{topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + painter.Metrics().Height()},
                               limit);
    painter.Draw(topLeft, text, limit, advances);
    // The current position moves by the same width that was used for alignment.
    if (updates)
        context->State().position.x += width;
    return TRUE;
}

std::u32string decoded(const char* text, size_t length) { return DecodeUtf8(std::string_view(text, length)); }
std::u32string decoded(const char16_t* text, size_t length) { return DecodeUtf16(std::u16string_view(text, length)); }

template <typename Char>
BOOL textExtent(HDC dc, const Char* text, int length, SIZE* size) {
    DeviceContext* context = FindDC(dc);
    // A null string is accepted only with length 0, which measures as zero width but still reports
    // the full cell height.
    if (!context || !size || length < 0 || (!text && length > 0))
        return FALSE;
    TextPainter painter(*context);
    *size = SIZE{painter.Width(decoded(text, size_t(length))), painter.Metrics().Height()};
    return TRUE;
}

} // namespace

BOOL TextOut(HDC dc, int x, int y, const char* text, int length) {
    // Null text or a negative length fails before the context is looked up, so nothing is drawn.
    return text && length >= 0 ? extTextOut(dc, x, y, 0, nullptr, decoded(text, size_t(length)), nullptr) : FALSE;
}

BOOL TextOutW(HDC dc, int x, int y, const char16_t* text, int length) {
    return text && length >= 0 ? extTextOut(dc, x, y, 0, nullptr, decoded(text, size_t(length)), nullptr) : FALSE;
}

// Per-character advances apply to whole characters; with UTF-8 text they are indexed by character.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT length,
                const int* advances) {
    // A null string draws as empty text, so ETO_OPAQUE still fills the rectangle.
    return extTextOut(dc, x, y, options, rect, text ? decoded(text, length) : std::u32string(), advances);
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, const char16_t* text, UINT length,
                 const int* advances) {
    return extTextOut(dc, x, y, options, rect, text ? decoded(text, length) : std::u32string(), advances);
}

BOOL GetTextExtentPoint32(HDC dc, const char* text, int length, SIZE* size) {
    return textExtent(dc, text, length, size);
}

BOOL GetTextExtentPoint32W(HDC dc, const char16_t* text, int length, SIZE* size) {
    return textExtent(dc, text, length, size);
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    DeviceContext* context = FindDC(dc);
    if (!context || !metrics)
        return FALSE;
    const FontObject* font = FindGdi<FontObject>(context->State().font);
    const FaceMetrics& face = TextPainter(*context).Metrics();
    *metrics = TEXTMETRIC{};
    metrics->tmHeight = face.Height();
    metrics->tmAscent = face.ascent;
    metrics->tmDescent = face.descent;
    metrics->tmInternalLeading = face.internalLeading;
    metrics->tmExternalLeading = face.externalLeading;
    metrics->tmAveCharWidth = face.averageWidth;
    metrics->tmMaxCharWidth = face.maxWidth;
    // The metrics come from the painter's face, which falls back to the stock font, while the
    // style fields need the selected font object itself and read as plain when it is missing; a
    // weight of 0 is reported as FW_NORMAL.
    metrics->tmWeight = font && font->Logical().lfWeight ? font->Logical().lfWeight : FW_NORMAL;
    metrics->tmItalic = font ? font->Logical().lfItalic : 0;
    metrics->tmUnderlined = font ? font->Logical().lfUnderline : 0;
    metrics->tmStruckOut = font ? font->Logical().lfStrikeOut : 0;
    return TRUE;
}

// Answers the family actually drawn, which is what a caller measuring the font needs to know.
int GetTextFace(HDC dc, int size, char* name) {
    DeviceContext* context = FindDC(dc);
    FontObject* font = context ? FindGdi<FontObject>(context->State().font) : nullptr;
    if (!font || !name || size <= 0)
        return 0;
    const std::string& family = font->Face().Family();
    // The name is cut to leave room for the terminator: with size 5 and a 12-character family, 4
    // characters and the NUL are written and 5 is returned, so the result counts the terminator.
    const size_t copied = std::min(family.size(), size_t(size - 1));
    std::memcpy(name, family.data(), copied);
    name[copied] = '\0';
    return int(copied + 1);
}

} // namespace fundara::platform

#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/FontFace.h"

#include <optional>
#include <string_view>

namespace fundara::platform {

// Measures and draws runs of characters in the font selected into a context. Positions are
// target pixels; `limit`, when given, cuts the drawing further than the context's clipping.
class TextPainter {
public:
    explicit TextPainter(DeviceContext& context);

    const FaceMetrics& Metrics() const { return face_.Metrics(); }
    int Advance(char32_t character) { return face_.GlyphFor(character).advance; }
    int Width(std::u32string_view text);
    // Draws with the top of the line's cell at `top`; `advances`, when given, replaces the glyph
    // advances. The logical font's underline and strike-out are drawn along.
    void Draw(POINT topLeft, std::u32string_view text, const std::optional<RECT>& limit,
              const int* advances = nullptr);
    // A line under the baseline of a cell whose top is at `top`, as an underlined font draws it.
    void Underline(int left, int top, int width, const std::optional<RECT>& limit);
    void FillBackground(const RECT& target, const std::optional<RECT>& limit);

private:
    void DrawGlyph(const Glyph& glyph, int penX, int baseline, const std::optional<RECT>& limit);
    void FillLine(const RECT& target, Pixel color, const std::optional<RECT>& limit);

    DeviceContext& context_;
    FontFace& face_;
    const LOGFONT& logFont_;
    Pixel color_;
};

} // namespace fundara::platform

/*
 * Lays out and draws a button's glyph and caption. GlyphSize and CaptionSize measure the two
 * parts. PlaceGlyphAndCaption turns those sizes and a TGlyphPlacement into one rectangle for each
 * inside the button face. DrawGlyph copies one picture out of a strip of pictures.
 * ButtonLayoutInfo names the layout values in ordinal order so a stored layout can refer to them.
 */
#include "framework/controls/ButtonGlyph.h"

#include "framework/graphics/TCanvas.h"
#include "platform/Windowing.h"

namespace fundara::framework {

using namespace platform;

const TEnumInfo ButtonLayoutInfo{"TButtonLayout",
                                 {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};

// Each picture is an equal slice of the bitmap's width. Example: a 64x16 bitmap holding 4 glyphs
// gives 16x16.
SIZE GlyphSize(const TBitmap& glyph, int numGlyphs) {
    if (glyph.Empty())
        return {0, 0};
    return {glyph.Width() / numGlyphs, glyph.Height()};
}

// Measures with a canvas on the screen's device context. DT_CALCRECT fills in the rect's right and
// bottom without drawing anything, and the DC is released before returning.
SIZE CaptionSize(const TFont& font, const std::string& caption) {
    TCanvas measure(GetDC(nullptr));
    measure.Font()->Assign(font);
    RECT rect{0, 0, 0, 0};
    measure.DrawText(caption, rect, DT_CALCRECT | DT_SINGLELINE);
    ReleaseDC(nullptr, measure.Handle());
    return {rect.right, rect.bottom};
}

// Glyph and caption side by side (or stacked for top and bottom layouts), as one block centred
// in the face unless a margin places the glyph.
void PlaceGlyphAndCaption(const RECT& face, SIZE glyph, SIZE caption, const TGlyphPlacement& placement,
                          RECT& glyphRect, RECT& textRect) {
    const TButtonLayout layout = placement.Layout;
    const bool across = layout == blGlyphLeft || layout == blGlyphRight;
    // Spacing only counts when both the glyph and the caption have width, so a lone part is
    // centred without a stray gap.
    const int gap = glyph.cx > 0 && caption.cx > 0 ? placement.Spacing : 0;
    const int total = across ? glyph.cx + gap + caption.cx : glyph.cy + gap + caption.cy;
    const int room = across ? face.Width() : face.Height();
    // Example for blGlyphLeft: with a face from 0 to 100 wide, a 16 wide glyph, a gap of 4 and a
    // 40 wide caption, total is 60 and start is (100-60)/2 = 20. The glyph spans 20 to 36 and the
    // text spans 40 to 80.
    const int start =
        (placement.Margin < 0 ? (room - total) / 2 : placement.Margin) + (across ? face.left : face.top);
    // On the other axis each part is centred on its own about the face's middle line.
    const int middleX = face.left + face.Width() / 2, middleY = face.top + face.Height() / 2;
    if (across) {
        const int glyphX = layout == blGlyphLeft ? start : start + caption.cx + gap;
        const int textX = layout == blGlyphLeft ? start + glyph.cx + gap : start;
        glyphRect = {glyphX, middleY - glyph.cy / 2, glyphX + glyph.cx, middleY - glyph.cy / 2 + glyph.cy};
        textRect = {textX, middleY - caption.cy / 2, textX + caption.cx,
                    middleY - caption.cy / 2 + caption.cy};
        return;
    }
    const int glyphY = layout == blGlyphTop ? start : start + caption.cy + gap;
    const int textY = layout == blGlyphTop ? start + glyph.cy + gap : start;
    glyphRect = {middleX - glyph.cx / 2, glyphY, middleX - glyph.cx / 2 + glyph.cx, glyphY + glyph.cy};
    textRect = {middleX - caption.cx / 2, textY, middleX - caption.cx / 2 + caption.cx, textY + caption.cy};
}

void DrawGlyph(HDC dc, TBitmap& glyph, int numGlyphs, int index, POINT at) {
    if (glyph.Empty())
        return;
    const SIZE size = GlyphSize(glyph, numGlyphs);
    // An index beyond the strip falls back to picture 0.
    const int source = index < numGlyphs ? index : 0;
    TransparentBlt(dc, at.x, at.y, size.cx, size.cy, glyph.Canvas()->Handle(), source * size.cx, 0, size.cx,
                   size.cy, UINT(ColorToRGB(glyph.TransparentColor())));
}

} // namespace fundara::framework

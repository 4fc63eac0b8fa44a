#pragma once

#include "framework/classes/TypeInfo.h"
#include "framework/graphics/TBitmap.h"
#include "framework/graphics/TFont.h"

#include <string>

namespace fundara::framework {

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
extern const TEnumInfo ButtonLayoutInfo;

// How a button places its glyph beside its caption: with Margin -1 the two are centred together,
// Spacing pixels apart; otherwise the glyph starts Margin pixels from the face's edge.
struct TGlyphPlacement {
    TButtonLayout Layout = blGlyphLeft;
    int Margin = -1;
    int Spacing = 4;
};

// The size of one of the NumGlyphs pictures side by side in a glyph; none for an empty glyph.
platform::SIZE GlyphSize(const TBitmap& glyph, int numGlyphs);
platform::SIZE CaptionSize(const TFont& font, const std::string& caption);
// Where glyph and caption land inside a face.
void PlaceGlyphAndCaption(const platform::RECT& face, platform::SIZE glyph, platform::SIZE caption,
                          const TGlyphPlacement& placement, platform::RECT& glyphRect,
                          platform::RECT& textRect);
// Draws picture number `index` of the glyph, leaving out its transparent colour.
void DrawGlyph(platform::HDC dc, TBitmap& glyph, int numGlyphs, int index, platform::POINT at);

} // namespace fundara::framework

/*
 * Opens font files with FreeType at a pixel size derived from a LOGFONT, reads their line metrics
 * once and renders glyphs on demand. For resolves the logical font to a file through LookupFont
 * and works out the pixel size from the opened face. It then returns a cached FontFace for that
 * file, size and synthesis, so equal requests share metrics and glyph caches. The constructor sets
 * the size and reads the metrics; GlyphFor then renders each character at most once per face,
 * applying synthetic bold or slant before rasterising.
 */
#include "platform/gdi/text/FontFace.h"

#include "platform/Exception.h"
#include "platform/gdi/text/FontLookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace fundara::platform {

// Owns the FreeType face and releases it when the FontFace, or a handle discarded by For, goes
// away.
struct FontFace::Handle {
    FT_Face face = nullptr;
    ~Handle() {
        if (face)
            FT_Done_Face(face);
    }
};

namespace {

// The size a height of 0 asks for: 8 point at 96 pixels per inch.
constexpr int kDefaultPixelSize = 11;

FT_Library library() {
    // The library is created on first use and kept for the process; if initialisation throws, the
    // static stays uninitialised and the next call tries again.
    static FT_Library instance = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made))
            throw Exception("The font rasteriser could not be initialised.");
        return made;
    }();
    return instance;
}

// Converts font units to pixels, rounded to nearest: 1638 units at 11 pixels in a 2048-unit em
// give 8.8, so 9.
int scaled(long units, int pixelSize, long unitsPerEm) {
    return int(std::lround(double(units) * pixelSize / double(unitsPerEm)));
}

// A positive height is the whole cell (ascent plus descent), a negative one the em size.
int pixelSizeFor(const LOGFONT& logFont, FT_Face face) {
    if (logFont.lfHeight < 0)
        return int(-logFont.lfHeight);
    if (logFont.lfHeight == 0)
        return kDefaultPixelSize;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The cell uses the Windows ascent and descent when the OS/2 table exists, as ReadMetrics
    // does, so the requested height matches the reported cell. For example, height 16 with a
    // 2048-unit em and a 2384-unit cell gives 13.7, so 14 pixels; the result is never below 1.
    const long cell = os2 ? long(os2->usWinAscent) + long(os2->usWinDescent) : long(face->ascender - face->descender);
    return std::max(1, int(std::lround(double(logFont.lfHeight) * face->units_per_EM / double(cell))));
}

using FaceKey = std::tuple<std::string, int, int, bool, bool>;

} // namespace

std::shared_ptr<FontFace> FontFace::For(const LOGFONT& logFont) {
    // Entries are only ever added, so every face requested stays open for the life of the process.
    static std::map<FaceKey, std::shared_ptr<FontFace>> faces;
    // The face has to be opened before the cache is consulted because the pixel size for a
    // positive height depends on its tables; when the key is already cached, this handle is simply
    // destroyed on return.
    const FontFile file = LookupFont(logFont);
    auto handle = std::make_unique<Handle>();
    if (FT_New_Face(library(), file.path.c_str(), file.index, &handle->face))
        throw Exception("The font file \"" + file.path + "\" could not be read.");
    const int pixelSize = pixelSizeFor(logFont, handle->face);
    const FaceKey key{file.path, file.index, pixelSize, file.emboldened, file.slanted};
    std::shared_ptr<FontFace>& face = faces[key];
    if (!face)
        face.reset(new FontFace(std::move(handle), file, pixelSize));
    return face;
}

FontFace::FontFace(std::unique_ptr<Handle> handle, const FontFile& file, int pixelSize)
    : handle_(std::move(handle)), family_(file.family), pixelSize_(pixelSize), emboldened_(file.emboldened),
      slanted_(file.slanted) {
    if (FT_Set_Pixel_Sizes(handle_->face, 0, FT_UInt(pixelSize)))
        throw Exception("The font \"" + family_ + "\" cannot be drawn at " + std::to_string(pixelSize) + " pixels.");
    ReadMetrics();
}

FontFace::~FontFace() = default;

void FontFace::ReadMetrics() {
    const FT_Face face = handle_->face;
    const long units = face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const long ascent = os2 ? long(os2->usWinAscent) : long(face->ascender);
    const long descent = os2 ? long(os2->usWinDescent) : long(-face->descender);
    metrics_.ascent = scaled(ascent, pixelSize_, units);
    metrics_.descent = scaled(descent, pixelSize_, units);
    // Internal leading is the part of the cell above the em: a 14-pixel cell at an 11-pixel em has
    // 3.
    metrics_.internalLeading = std::max(0, metrics_.Height() - pixelSize_);
    // External leading is the font's own line gap less what the Windows cell already adds over the
    // typographic one. For example, ascender 1900, descender -500 and height 2600 give a 200-unit
    // gap; a 2500-unit Windows cell already adds 100 of it, leaving 100 units.
    const long lineGap = face->height - (face->ascender - face->descender);
    metrics_.externalLeading = std::max(0, scaled(lineGap - ((ascent + descent) - (face->ascender - face->descender)),
                                                  pixelSize_, units));
    metrics_.averageWidth = scaled(os2 ? os2->xAvgCharWidth : face->max_advance_width / 2, pixelSize_, units);
    metrics_.maxWidth = scaled(face->bbox.xMax - face->bbox.xMin, pixelSize_, units);
    // FreeType's underline position is negative below the baseline, so it is negated; both
    // underline values are kept at least 1 pixel so the line is always visible.
    metrics_.underlineOffset = std::max(1, scaled(-face->underline_position, pixelSize_, units));
    metrics_.underlineThickness = std::max(1, scaled(face->underline_thickness, pixelSize_, units));
    metrics_.strikeOutOffset = os2 ? scaled(os2->yStrikeoutPosition, pixelSize_, units) : metrics_.ascent / 3;
}

const Glyph& FontFace::GlyphFor(char32_t character) {
    // Glyphs are kept for the face's lifetime; returned references stay valid because
    // unordered_map never moves its elements on insertion.
    auto found = glyphs_.find(character);
    if (found == glyphs_.end())
        found = glyphs_.emplace(character, Render(character)).first;
    return found->second;
}

namespace {

void copyCoverage(const FT_Bitmap& bitmap, Glyph& glyph) {
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            // Monochrome bitmaps pack eight pixels per byte, most significant bit first, and are
            // widened to 0 or 255; grey bitmaps already hold 0 to 255.
            const int value = mono ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
            glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] = uint8_t(value);
        }
    }
}

} // namespace

// A character the font lacks draws as the font's missing-glyph box.
Glyph FontFace::Render(char32_t character) const {
    const FT_Face face = handle_->face;
    Glyph glyph;
    // A load or render failure returns an empty glyph with zero advance, so the character takes no
    // space.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(character)), FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL))
        return glyph;
    // Synthesis works on the loaded glyph before rasterising, so the emboldening or slant becomes
    // part of the bitmap.
    if (emboldened_)
        FT_GlyphSlot_Embolden(face->glyph);
    if (slanted_)
        FT_GlyphSlot_Oblique(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
        return glyph;
    copyCoverage(face->glyph->bitmap, glyph);
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    // The advance is 26.6 fixed point; adding 32 rounds it to whole pixels, so 470 (7.34 pixels)
    // gives 7.
    glyph.advance = int((face->glyph->advance.x + 32) >> 6);
    return glyph;
}

} // namespace fundara::platform

#pragma once

#include "platform/gdi/Font.h"

#include <cstdint>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

namespace fundara::platform {

// One glyph as grey coverage (0 = none, 255 = full) placed relative to the pen position on the
// baseline: `left` to the right of it, `top` above it.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;
};

// Line metrics in pixels, as the classic text engine reports them: ascent and descent come from
// the font's "win" metrics, so a line is as tall as it is on the system the program was designed for.
struct FaceMetrics {
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int averageWidth = 0;
    int maxWidth = 0;
    int underlineOffset = 1;   // below the baseline
    int underlineThickness = 1;
    int strikeOutOffset = 3;   // above the baseline
    int Height() const { return ascent + descent; }
};

struct FontFile;

// A font file opened at one pixel size at 96 pixels per inch, with its glyphs rendered (hinted,
// grey anti-aliased) on first use and kept. Faces are shared by every logical font that resolves
// to the same file, size and synthesis.
class FontFace {
public:
    static std::shared_ptr<FontFace> For(const LOGFONT& logFont);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FaceMetrics& Metrics() const { return metrics_; }
    const std::string& Family() const { return family_; }
    int PixelSize() const { return pixelSize_; }
    const Glyph& GlyphFor(char32_t character);

private:
    struct Handle;
    FontFace(std::unique_ptr<Handle> handle, const FontFile& file, int pixelSize);
    void ReadMetrics();
    Glyph Render(char32_t character) const;

    std::unique_ptr<Handle> handle_;
    std::string family_;
    int pixelSize_;
    bool emboldened_;
    bool slanted_;
    FaceMetrics metrics_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace fundara::platform

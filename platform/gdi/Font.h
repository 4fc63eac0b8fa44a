/*
 * Declares a LOGFONT structure with defaults for every field, and FontObject, the GDI object kind
 * that keeps a LOGFONT and opens its face on demand. It also declares the font creation functions
 * and the user interface font settings.
 */
#pragma once

#include "platform/gdi/GdiObject.h"

#include <memory>

namespace fundara::platform {

// The face name buffer size, including its terminating zero.
constexpr int LF_FACESIZE = 32;
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE DEFAULT_CHARSET = 1;

// Every field has a default, so a LOGFONT filled in field by field, as CreateFont does, holds no
// indeterminate values.
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = DEFAULT_CHARSET;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

class FontFace;

class FontObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Font;
    explicit FontObject(const LOGFONT& logFont) : GdiObject(kKind), logFont_(logFont) {}

    const LOGFONT& Logical() const { return logFont_; }
    // The rasterised face, found and opened on first use.
    FontFace& Face();

private:
    // A copy taken at construction, so later changes to the caller's LOGFONT do not reach the
    // object.
    LOGFONT logFont_;
    // Null until Face() is first called.
    std::shared_ptr<FontFace> face_;
};

HFONT CreateFontIndirect(const LOGFONT* logFont);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, const char* faceName);

// The font of captions, menus, messages and dialogs: 8 point at 96 pixels per inch.
LOGFONT UserInterfaceLogFont(LONG weight = FW_NORMAL);
HFONT CreateUserInterfaceFont();

} // namespace fundara::platform

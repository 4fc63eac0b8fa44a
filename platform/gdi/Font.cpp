/*
 * Creates font objects from LOGFONT values and adds them to the GDI handle table. Each FontObject
 * opens its rasterised face only when first asked for it. CreateFont packs its arguments into a
 * LOGFONT and then goes through CreateFontIndirect. The three style flags become 0 or 1, and the
 * other DWORDs are cut to a BYTE.
 */
#include "platform/gdi/Font.h"

#include "platform/gdi/text/FontFace.h"

#include <cstring>

namespace fundara::platform {

// The face is looked up on the first call and kept in face_, so later calls reuse it.
FontFace& FontObject::Face() {
    if (!face_)
        face_ = FontFace::For(logFont_);
    return *face_;
}

HFONT CreateFontIndirect(const LOGFONT* logFont) {
    if (!logFont)
        return nullptr;
    // The table owns the object, and the handle returned is its key.
    return HandleCast<HFONT>(AddGdiObject(std::make_unique<FontObject>(*logFont)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, const char* faceName) {
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = BYTE(italic != 0);
    logFont.lfUnderline = BYTE(underline != 0);
    logFont.lfStrikeOut = BYTE(strikeOut != 0);
    logFont.lfCharSet = BYTE(charSet);
    logFont.lfOutPrecision = BYTE(outPrecision);
    logFont.lfClipPrecision = BYTE(clipPrecision);
    logFont.lfQuality = BYTE(quality);
    logFont.lfPitchAndFamily = BYTE(pitchAndFamily);
    // At most LF_FACESIZE - 1 characters are copied, so the zero-initialised last byte stays as
    // the terminator and a longer name is cut to 31 characters.
    if (faceName)
        std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}

LOGFONT UserInterfaceLogFont(LONG weight) {
    LOGFONT logFont;
    // 8 points at 96 pixels per inch is 8 × 96 / 72 = 10.67, rounded to 11 pixels.
    logFont.lfHeight = -11;
    logFont.lfWeight = weight;
    std::strncpy(logFont.lfFaceName, "Tahoma", LF_FACESIZE - 1);
    return logFont;
}

// The caller owns the returned handle and frees it with DeleteObject.
HFONT CreateUserInterfaceFont() {
    const LOGFONT logFont = UserInterfaceLogFont();
    return CreateFontIndirect(&logFont);
}

} // namespace fundara::platform

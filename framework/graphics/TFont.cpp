/*
 * Implements TFont on top of the shared TGraphicsObject::Changed, which drops the cached handle
 * and then raises OnChange. Each setter calls Changed only on a real change, and Assign copies all
 * fields and calls it once. Handle builds a platform font from height, styles, charset and face
 * name whenever none is cached. Size in points is derived from Height in pixels through
 * ScreenPixelsPerInch. TGraphicsObject and TFont are registered here.
 */
#include "framework/graphics/TFont.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/graphics/Scaling.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiObject.h"

#include <algorithm>

namespace fundara::framework {

namespace {

const TEnumInfo styleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
const TEnumInfo pitchInfo{"TFontPitch", {"fpDefault", "fpVariable", "fpFixed"}};

// Rounds half away from zero, as the framework's size and height conversions do.

} // namespace

FUNDARA_DEFINE_CLASS(TGraphicsObject, [] {
    return TClassBuilder<TGraphicsObject>("TGraphicsObject", &TPersistent::StaticClass()).Build();
})

FUNDARA_DEFINE_CLASS(TFont, [] {
    return TClassBuilder<TFont>("TFont", &TGraphicsObject::StaticClass())
        .Integer("Charset", "TFontCharset", &TFont::Charset, &TFont::SetCharset)
        .Integer("Color", "TColor", &TFont::Color, &TFont::SetColor, &ColorIdents())
        .Integer("Height", "Integer", &TFont::Height, &TFont::SetHeight)
        .String("Name", &TFont::Name, &TFont::SetName, "TFontName")
        .Enumeration("Pitch", pitchInfo, &TFont::Pitch, &TFont::SetPitch)
        .Integer("Size", "Integer", &TFont::Size, &TFont::SetSize)
        .Set("Style", styleInfo, "TFontStyles", &TFont::Style, &TFont::SetStyle)
        .Build();
})

void TGraphicsObject::Changed() {
    // The handle is dropped before listeners hear of the change, so an OnChange handler that calls
    // Handle gets a font built from the new values.
    ReleaseHandle();
    if (OnChange)
        OnChange(this);
}

TFont::~TFont() {
    ReleaseHandle();
}

void TFont::SetName(const std::string& Value) {
    // An empty name is ignored and the old name stays.
    if (Value != name_ && !Value.empty()) {
        name_ = Value;
        Changed();
    }
}

void TFont::SetHeight(int Value) {
    if (Value != height_) {
        height_ = Value;
        Changed();
    }
}

int TFont::Size() const {
    // Height is negative for a size in points. With ScreenPixelsPerInch at 96, height -16 gives
    // -MulDiv(-16, 72, 96) = 12.
    return -MulDiv(height_, 72, ScreenPixelsPerInch);
}

void TFont::SetSize(int Value) {
    // The round trip through rounding can drift. At 96, size 10 gives MulDiv(10, 96, 72) = 13.33,
    // which rounds to 13, so the height is -13. Reading it back gives -MulDiv(-13, 72, 96) = 9.75,
    // which rounds to 10.
    SetHeight(-MulDiv(Value, ScreenPixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value != style_) {
        style_ = Value;
        Changed();
    }
}

// The colour is not part of the platform font, but whoever draws with the font must hear of it.
void TFont::SetColor(TColor Value) {
    if (Value != color_) {
        color_ = Value;
        Changed();
    }
}

void TFont::SetCharset(int Value) {
    if (Value != charset_) {
        charset_ = Value;
        Changed();
    }
}

void TFont::SetPitch(TFontPitch Value) {
    if (Value != pitch_) {
        pitch_ = Value;
        Changed();
    }
}

platform::HFONT TFont::Handle() {
    if (!handle_) {
        platform::LOGFONT logFont;
        logFont.lfHeight = height_;
        logFont.lfWeight = style_.Contains(fsBold) ? platform::FW_BOLD : platform::FW_NORMAL;
        logFont.lfItalic = style_.Contains(fsItalic);
        logFont.lfUnderline = style_.Contains(fsUnderline);
        logFont.lfStrikeOut = style_.Contains(fsStrikeOut);
        // Only the low byte of the charset reaches the platform.
        logFont.lfCharSet = platform::BYTE(charset_);
        // A longer name is cut to LF_FACESIZE - 1 characters.
        std::copy_n(name_.begin(), std::min(name_.size(), size_t(platform::LF_FACESIZE - 1)),
                    logFont.lfFaceName);
        handle_ = platform::CreateFontIndirect(&logFont);
    }
    return handle_;
}

void TFont::ReleaseHandle() {
    if (handle_)
        platform::DeleteObject(handle_);
    handle_ = nullptr;
}

void TFont::Assign(const TPersistent& Source) {
    const auto* font = dynamic_cast<const TFont*>(&Source);
    if (!font) {
        TPersistent::Assign(Source);
        return;
    }
    name_ = font->name_;
    height_ = font->height_;
    style_ = font->style_;
    color_ = font->color_;
    charset_ = font->charset_;
    pitch_ = font->pitch_;
    // Changed runs even when every field is equal, so the handle is always rebuilt after an
    // Assign.
    Changed();
}

} // namespace fundara::framework

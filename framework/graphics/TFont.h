#pragma once

#include "framework/classes/TSet.h"
#include "framework/graphics/Colors.h"
#include "framework/graphics/TGraphicsObject.h"
#include "platform/ApiTypes.h"

#include <string>

namespace fundara::framework {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

constexpr int ScreenPixelsPerInch = 96;

// A font by name, height (negative: character height in pixels) or size in points, style,
// colour and character set.
class TFont : public TGraphicsObject {
    FUNDARA_CLASS()
public:
    TFont() = default;
    ~TFont() override;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& Value);
    int Height() const { return height_; }
    void SetHeight(int Value);
    // Points at 96 pixels per inch: Size 8 is Height -11.
    int Size() const;
    void SetSize(int Value);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles Value);
    TColor Color() const { return color_; }
    void SetColor(TColor Value);
    int Charset() const { return charset_; }
    void SetCharset(int Value);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch Value);

    platform::HFONT Handle();
    void Assign(const TPersistent& Source) override;

protected:
    void ReleaseHandle() override;

private:
    std::string name_ = "Tahoma";
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
    int charset_ = 1; // the default character set
    TFontPitch pitch_ = fpDefault;
    platform::HFONT handle_ = nullptr;
};

} // namespace fundara::framework

#pragma once

#include "framework/graphics/TBrush.h"
#include "framework/graphics/TFont.h"
#include "framework/graphics/TPen.h"

#include <span>
#include <string_view>

namespace fundara::framework {

class TGraphic;

// Drawing on a device context with a font, a brush and a pen. The canvas does not own the
// context. Each call selects what it needs into the context and puts the context's own objects
// back afterwards, so a font or brush can change (and drop its handle) between any two calls.
class TCanvas : public TPersistent {
    FUNDARA_CLASS()
public:
    TCanvas() = default;
    explicit TCanvas(platform::HDC handle) : handle_(handle) {}

    platform::HDC Handle() const { return handle_; }
    void SetHandle(platform::HDC Value) { handle_ = Value; }
    bool HandleAllocated() const { return handle_ != nullptr; }

    TFont* Font() { return &font_; }
    TBrush* Brush() { return &brush_; }
    TPen* Pen() { return &pen_; }
    platform::POINT PenPos() const { return penPos_; }

    void FillRect(const platform::RECT& rect);
    void FrameRect(const platform::RECT& rect);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(std::span<const platform::POINT> points);
    void Polyline(std::span<const platform::POINT> points);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void DrawFocusRect(const platform::RECT& rect);

    // Text in the font's colour, on the brush's colour unless the brush is clear.
    void TextOut(int x, int y, std::string_view text);
    // Like TextOut, clipped to `rect`; with a solid brush the whole rectangle is filled first.
    void TextRect(const platform::RECT& rect, int x, int y, std::string_view text);
    // Text laid out in `rect` by the platform's format flags (DT_...); with DT_CALCRECT the
    // rectangle is grown to fit instead. Answers the text's height.
    int DrawText(std::string_view text, platform::RECT& rect, platform::UINT format);
    platform::SIZE TextExtent(std::string_view text);
    int TextWidth(std::string_view text) { return TextExtent(text).cx; }
    int TextHeight(std::string_view text) { return TextExtent(text).cy; }

    void Draw(int x, int y, TGraphic& graphic);
    void StretchDraw(const platform::RECT& rect, TGraphic& graphic);
    void CopyRect(const platform::RECT& destination, TCanvas& source, const platform::RECT& sourceRect);

    TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor color);

private:
    friend class CanvasSelection;

    platform::HDC handle_ = nullptr;
    TFont font_;
    TBrush brush_;
    TPen pen_;
    platform::POINT penPos_{};
};

} // namespace fundara::framework

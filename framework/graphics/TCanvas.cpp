/*
 * Draws on a device context that the canvas does not own. Shape and text methods create a
 * CanvasSelection on the stack. It selects the font, brush or pen the call needs, and when the
 * call's scope ends it selects back whatever the context held before. FillRect and FrameRect pass
 * the brush handle straight to the platform, and DrawFocusRect uses none of the canvas's objects.
 * Graphics draw themselves through TGraphic::Draw. TCanvas and TGraphic are registered here as
 * well.
 */
#include "framework/graphics/TCanvas.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/graphics/TGraphic.h"
#include "platform/Gdi.h"

namespace fundara::framework {

using namespace platform;

FUNDARA_DEFINE_CLASS(TCanvas,
                     [] { return TClassBuilder<TCanvas>("TCanvas", &TPersistent::StaticClass()).Build(); })
FUNDARA_DEFINE_CLASS(TGraphic,
                     [] { return TClassBuilder<TGraphic>("TGraphic", &TPersistent::StaticClass()).Build(); })

// Selects the canvas's objects for one call and restores the context's own on leaving.
class CanvasSelection {
public:
    // Bit flags, combined with | to pick several objects at once.
    enum Needs : unsigned { NeedFont = 1, NeedBrush = 2, NeedPen = 4 };

    // Reads the canvas's private fields through its friend declaration.
    CanvasSelection(TCanvas& canvas, unsigned needs) : dc_(canvas.handle_) {
        if (needs & NeedFont) {
            oldFont_ = SelectObject(dc_, canvas.font_.Handle());
            SetTextColor(dc_, ColorToRGB(canvas.font_.Color()));
            const bool clear = canvas.brush_.Style() == bsClear;
            // A clear brush sets transparent background mode, so only the glyphs are painted.
            // Otherwise the brush colour fills behind the text.
            SetBkMode(dc_, clear ? TRANSPARENT : OPAQUE);
            SetBkColor(dc_, ColorToRGB(canvas.brush_.Color()));
        }
        if (needs & NeedBrush)
            oldBrush_ = SelectObject(dc_, canvas.brush_.Handle());
        if (needs & NeedPen)
            oldPen_ = SelectObject(dc_, canvas.pen_.Handle());
    }
    // Only the slots this selection filled are restored. A handle that a later Changed deletes is
    // then no longer held by the context.
    ~CanvasSelection() {
        if (oldFont_)
            SelectObject(dc_, oldFont_);
        if (oldBrush_)
            SelectObject(dc_, oldBrush_);
        if (oldPen_)
            SelectObject(dc_, oldPen_);
    }
    CanvasSelection(const CanvasSelection&) = delete;
    CanvasSelection& operator=(const CanvasSelection&) = delete;

private:
    HDC dc_;
    HGDIOBJ oldFont_ = nullptr;
    HGDIOBJ oldBrush_ = nullptr;
    HGDIOBJ oldPen_ = nullptr;
};

void TCanvas::FillRect(const RECT& rect) {
    // A clear brush fills nothing, so the platform call is skipped.
    if (brush_.Style() != bsClear)
        platform::FillRect(handle_, &rect, brush_.Handle());
}

void TCanvas::FrameRect(const RECT& rect) {
    // The brush is passed directly, with nothing selected into the context.
    platform::FrameRect(handle_, &rect, brush_.Handle());
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    CanvasSelection selection(*this, CanvasSelection::NeedBrush | CanvasSelection::NeedPen);
    platform::Rectangle(handle_, left, top, right, bottom);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    CanvasSelection selection(*this, CanvasSelection::NeedBrush | CanvasSelection::NeedPen);
    platform::Ellipse(handle_, left, top, right, bottom);
}

void TCanvas::Polygon(std::span<const POINT> points) {
    CanvasSelection selection(*this, CanvasSelection::NeedBrush | CanvasSelection::NeedPen);
    platform::Polygon(handle_, points.data(), int(points.size()));
}

void TCanvas::Polyline(std::span<const POINT> points) {
    CanvasSelection selection(*this, CanvasSelection::NeedPen);
    platform::Polyline(handle_, points.data(), int(points.size()));
}

void TCanvas::MoveTo(int x, int y) {
    // Both the context and penPos_ are updated, so the two agree.
    platform::MoveToEx(handle_, x, y, nullptr);
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    CanvasSelection selection(*this, CanvasSelection::NeedPen);
    // The context's position is reset from penPos_ first, so a call in between that moved the
    // context's own position does not move the line's start.
    platform::MoveToEx(handle_, penPos_.x, penPos_.y, nullptr);
    platform::LineTo(handle_, x, y);
    penPos_ = {x, y};
}

void TCanvas::DrawFocusRect(const RECT& rect) {
    platform::DrawFocusRect(handle_, &rect);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    CanvasSelection selection(*this, CanvasSelection::NeedFont);
    platform::TextOut(handle_, x, y, text.data(), int(text.size()));
}

void TCanvas::TextRect(const RECT& rect, int x, int y, std::string_view text) {
    CanvasSelection selection(*this, CanvasSelection::NeedFont);
    // ETO_OPAQUE fills the rectangle with the background colour set from the brush.
    const UINT options = ETO_CLIPPED | (brush_.Style() == bsClear ? 0 : ETO_OPAQUE);
    platform::ExtTextOut(handle_, x, y, options, &rect, text.data(), UINT(text.size()), nullptr);
}

int TCanvas::DrawText(std::string_view text, RECT& rect, UINT format) {
    CanvasSelection selection(*this, CanvasSelection::NeedFont);
    return platform::DrawText(handle_, text.data(), int(text.size()), &rect, format);
}

SIZE TCanvas::TextExtent(std::string_view text) {
    CanvasSelection selection(*this, CanvasSelection::NeedFont);
    SIZE size{};
    platform::GetTextExtentPoint32(handle_, text.data(), int(text.size()), &size);
    return size;
}

void TCanvas::Draw(int x, int y, TGraphic& graphic) {
    // Drawn at natural size: a 16x16 graphic at (10, 20) gets the rectangle {10, 20, 26, 36}.
    graphic.Draw(*this, {x, y, x + graphic.Width(), y + graphic.Height()});
}

void TCanvas::StretchDraw(const RECT& rect, TGraphic& graphic) {
    graphic.Draw(*this, rect);
}

void TCanvas::CopyRect(const RECT& destination, TCanvas& source, const RECT& sourceRect) {
    // Copies from the source context, scaling when the two rectangles differ in size.
    platform::StretchBlt(handle_, destination.left, destination.top, destination.Width(),
                         destination.Height(), source.handle_, sourceRect.left, sourceRect.top,
                         sourceRect.Width(), sourceRect.Height(), SRCCOPY);
}

TColor TCanvas::Pixels(int x, int y) const {
    // The raw platform value is returned, with no mapping to system colours.
    return TColor(platform::GetPixel(handle_, x, y));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    // ColorToRGB resolves system colours and the special values before the pixel is set.
    platform::SetPixel(handle_, x, y, ColorToRGB(color));
}

} // namespace fundara::framework

/*
 * Implements the hint popup. CalcHintRect measures wrapped text on the screen context with the
 * window's font and adds margin and border. ActivateHint keeps a given rectangle on the screen,
 * sets the text, makes sure the handle exists, moves the window there and shows it. PaintWindow
 * draws the stored text inside the margin. Hit tests report transparent, so mouse input goes to
 * the window beneath.
 */
#include "framework/controls/THintWindow.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/graphics/TCanvas.h"
#include "platform/Windowing.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

namespace {

// Room between the border and the text.
constexpr int textMargin = 2;
constexpr int borderWidth = 1;
// Measuring and painting share one format, so the painted text wraps exactly as it was measured.
constexpr UINT hintFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

// Copies the system status font's face and height. If the query fails, the font keeps what it had.
void useStatusFont(TFont& font) {
    NONCLIENTMETRICS metrics;
    if (!SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return;
    font.SetName(metrics.lfStatusFont.lfFaceName);
    font.SetHeight(int(metrics.lfStatusFont.lfHeight));
}

} // namespace

FUNDARA_DEFINE_CLASS(THintWindow, [] {
    return TClassBuilder<THintWindow>("THintWindow", &TWinControl::StaticClass()).Build();
})

THintWindow::THintWindow(TComponent* AOwner) : TWinControl(AOwner) {
    // The window stays hidden until ActivateHint shows it.
    SetVisible(false);
    SetColor(clInfoBk);
    useStatusFont(*Font());
    Font()->SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    // Assignment replaces the base styles entirely, making a top-level popup with a thin border.
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    Params.WndParent = nullptr;
}

RECT THintWindow::CalcHintRect(int MaxWidth, const std::string& AHint) {
    const HDC dc = GetDC(nullptr);
    TCanvas canvas(dc);
    canvas.Font()->Assign(*Font());
    // A MaxWidth of 300 leaves 294 for text. The max keeps the width at least 1 when MaxWidth is
    // tiny.
    RECT text{0, 0, std::max(MaxWidth - 2 * (textMargin + borderWidth), 1), 0};
    canvas.DrawText(AHint, text, hintFormat | DT_CALCRECT);
    ReleaseDC(nullptr, dc);
    const int frame = 2 * (textMargin + borderWidth);
    // A text extent of 120 x 15 gives a window of 126 x 21.
    return {0, 0, text.Width() + frame, text.Height() + frame};
}

void THintWindow::ActivateHint(RECT Rect, const std::string& AHint) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int width = Rect.Width(), height = Rect.Height();
    // On a 1920-wide screen, a 200-wide hint at left 1800 moves to 1720. A negative left becomes
    // 0, and so does any hint wider than the screen.
    const int left = std::max(0, std::min(int(Rect.left), screenWidth - width));
    const int top = std::max(0, std::min(int(Rect.top), screenHeight - height));
    SetText(AHint);
    // The window is created before it is sized and shown.
    HandleNeeded();
    SetBounds(left, top, width, height);
    Invalidate();
    Show();
}

bool THintWindow::HandleMessage(TMessage& Message) {
    if (Message.Msg == WM_NCHITTEST) {
        // HTTRANSPARENT passes mouse hits to the window beneath.
        Message.Result = HTTRANSPARENT;
        return true;
    }
    return TWinControl::HandleMessage(Message);
}

void THintWindow::PaintWindow(HDC dc) {
    TCanvas canvas(dc);
    canvas.Font()->Assign(*Font());
    canvas.Brush()->SetStyle(bsClear);
    RECT text = ClientRect();
    // Only the margin is taken off: the WS_BORDER line lies outside the client area.
    text = {text.left + textMargin, text.top + textMargin, text.right - textMargin, text.bottom - textMargin};
    canvas.DrawText(Text(), text, hintFormat);
}

} // namespace fundara::framework

#pragma once

#include "framework/controls/TWinControl.h"

#include <string>

namespace fundara::framework {

// The small bordered popup that shows a hint: the tooltip background, the text in the system's
// status font, as large as the text needs. It never takes the activation or the mouse, so the
// window under it keeps both.
class THintWindow : public TWinControl {
    FUNDARA_CLASS()
public:
    explicit THintWindow(TComponent* AOwner);

    // The window's size for the text, wrapped at `MaxWidth`, with its top-left at (0, 0).
    platform::RECT CalcHintRect(int MaxWidth, const std::string& AHint);
    // Shows the text in a window of `Rect` (screen coordinates), kept on the screen.
    void ActivateHint(platform::RECT Rect, const std::string& AHint);

protected:
    void CreateParams(TCreateParams& Params) override;
    bool HandleMessage(TMessage& Message) override;
    void PaintWindow(platform::HDC dc) override;
};

} // namespace fundara::framework

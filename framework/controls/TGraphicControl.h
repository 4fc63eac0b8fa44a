#pragma once

#include "framework/controls/TWinControl.h"
#include "framework/graphics/TCanvas.h"

namespace fundara::framework {

// A control without a window of its own: its parent paints it (on the parent's context, with the
// origin at the control's top-left) and hands it the mouse messages over it.
class TGraphicControl : public TControl {
    FUNDARA_CLASS()
public:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
    TCanvas* Canvas() { return &canvas_; }

protected:
    virtual void Paint() {}
    bool HandleMessage(TMessage& Message) override;

private:
    TCanvas canvas_;
};

// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl {
    FUNDARA_CLASS()
public:
    explicit TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}
    TCanvas* Canvas() { return &canvas_; }

protected:
    virtual void Paint() {}
    void PaintWindow(platform::HDC dc) override;

private:
    TCanvas canvas_;
};

} // namespace fundara::framework

/*
 * Registers both painting bases and sends their painting to Paint. The graphic control borrows the
 * context that the parent passes in WM_PAINT's WParam, while the windowed control receives its own
 * through PaintWindow. Both attach the context to the canvas, copy the control's font, then
 * detach.
 */
#include "framework/controls/TGraphicControl.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/Windowing.h"

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TGraphicControl, [] {
    return TClassBuilder<TGraphicControl>("TGraphicControl", &TControl::StaticClass()).Build();
})
FUNDARA_DEFINE_CLASS(TCustomControl, [] {
    return TClassBuilder<TCustomControl>("TCustomControl", &TWinControl::StaticClass()).Build();
})

// The canvas lends the parent's context only for the time of one paint.
bool TGraphicControl::HandleMessage(TMessage& Message) {
    if (Message.Msg != platform::WM_PAINT)
        return TControl::HandleMessage(Message);
    canvas_.SetHandle(platform::HDC(Message.WParam));
    canvas_.Font()->Assign(*Font());
    Paint();
    // Detaching keeps the canvas from holding a context after the paint returns.
    canvas_.SetHandle(nullptr);
    return true;
}

void TCustomControl::PaintWindow(platform::HDC dc) {
    canvas_.SetHandle(dc);
    canvas_.Font()->Assign(*Font());
    // The brush takes the control's colour, so fills inside Paint use it by default.
    canvas_.Brush()->SetColor(Color());
    Paint();
    canvas_.SetHandle(nullptr);
}

} // namespace fundara::framework

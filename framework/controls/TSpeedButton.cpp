/*
 * Draws a button on its parent's surface and follows the left mouse button through MouseDown,
 * MouseMove and MouseUp, so that pressed_ and pressedInside_ give the pushed look while a press is
 * held over it. The grouped down state is kept by SetDown, which calls RaiseGroup to lift the
 * other buttons of the same parent and group. Paint draws the face with PaintFace, shifts the
 * content while pushed, then places the glyph and caption with the shared placement helpers,
 * picking the glyph picture from the current state. Each setter that changes the look ends with
 * Invalidate, so nothing is drawn until the next paint.
 */
#include "framework/controls/TSpeedButton.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/Windowing.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/Frames.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

namespace {

// The pictures of a glyph with several: up, disabled, pressed, down.
enum GlyphPicture { glyphUp, glyphDisabled, glyphPressed, glyphDown };

} // namespace

// Registers the published properties by name with their getter and setter; Glyph has only a getter
// because the bitmap is a member that is edited in place.
FUNDARA_DEFINE_CLASS(TSpeedButton, [] {
    return TClassBuilder<TSpeedButton>("TSpeedButton", &TGraphicControl::StaticClass())
        .Creatable()
        .Boolean("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp)
        .Integer("GroupIndex", "Integer", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex)
        .Boolean("Down", &TSpeedButton::Down, &TSpeedButton::SetDown)
        .Boolean("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat)
        .Object("Glyph", "TBitmap", &TSpeedButton::Glyph)
        .Enumeration("Layout", ButtonLayoutInfo, &TSpeedButton::Layout, &TSpeedButton::SetLayout)
        .Integer("Margin", "Integer", &TSpeedButton::Margin, &TSpeedButton::SetMargin)
        .Integer("NumGlyphs", "TNumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs)
        .Integer("Spacing", "Integer", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing)
        .Build();
})

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    // Default size is 23 by 22 pixels.
    SetBounds(0, 0, 23, 22);
    SetColor(clBtnFace);
    glyph_.SetTransparent(true);
    // Any change to the glyph bitmap, such as loading a new picture, repaints the button.
    glyph_.OnChange = [this](TObject*) { Invalidate(); };
}

// Only a grouped button stays down, and one that may not be all up is raised only by another.
void TSpeedButton::SetDown(bool Value) {
    // An ungrouped button can never be down, so SetDown(true) on it does nothing.
    if (groupIndex_ == 0)
        Value = false;
    // While loading, the guard is lifted, so a stored Down of false still applies to a button that
    // may not be all up.
    if (Value == down_ || (down_ && !allowAllUp_ && !HasState(csLoading)))
        return;
    down_ = Value;
    // Only going down lowers the rest of the group; going up touches no other button.
    if (down_)
        RaiseGroup();
    Invalidate();
}

void TSpeedButton::RaiseGroup() {
    if (!Parent())
        return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        // Writes down_ directly instead of calling SetDown, so the AllowAllUp guard does not stop
        // the other button from being raised.
        if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
            other->down_ = false;
            other->Invalidate();
        }
    }
}

void TSpeedButton::SetGroupIndex(int Value) {
    groupIndex_ = Value;
    // Leaving every group lifts a down button, which keeps the rule that only grouped buttons stay
    // down.
    if (Value == 0 && down_) {
        down_ = false;
        Invalidate();
    }
}

void TSpeedButton::SetFlat(bool Value) {
    flat_ = Value;
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int Value) {
    // Out-of-range counts are pinned: 0 becomes 1, 7 becomes 4.
    numGlyphs_ = std::clamp(Value, 1, 4);
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout Value) {
    placement_.Layout = Value;
    Invalidate();
}

void TSpeedButton::SetMargin(int Value) {
    placement_.Margin = Value;
    Invalidate();
}

void TSpeedButton::SetSpacing(int Value) {
    placement_.Spacing = Value;
    Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    // The base handler runs first for every button; only a left press on an enabled button starts
    // tracking.
    if (Button != mbLeft || !Enabled())
        return;
    pressed_ = pressedInside_ = true;
    Invalidate();
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    const RECT client = ClientRect();
    // Client coordinates: a point to the left of or above the button has a negative X or Y and
    // counts as outside.
    const bool inside = X >= 0 && Y >= 0 && X < client.right && Y < client.bottom;
    // Repaints only when the mouse crosses the edge during a press, not on every move.
    if (pressed_ && inside != pressedInside_) {
        pressedInside_ = inside;
        Invalidate();
    }
}

// A press that ends over the button toggles a grouped one before the click is reported.
void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || !pressed_)
        return;
    pressed_ = false;
    // A grouped button that is down and not AllowAllUp stays down here, because SetDown ignores
    // the request; an ungrouped one just springs back.
    if (pressedInside_ && groupIndex_ != 0)
        SetDown(!down_);
    Invalidate();
}

bool TSpeedButton::HandleMessage(TMessage& Message) {
    const bool handled = TGraphicControl::HandleMessage(Message);
    // The flat face depends on MouseInControl, so entering or leaving must repaint it.
    if (flat_ && (Message.Msg == CM_MOUSEENTER || Message.Msg == CM_MOUSELEAVE))
        Invalidate();
    return handled;
}

// Disabled takes precedence over down, and down over a press in progress.
int TSpeedButton::GlyphIndex() const {
    if (!Enabled())
        return glyphDisabled;
    if (down_)
        return glyphDown;
    return pressed_ && pressedInside_ ? glyphPressed : glyphUp;
}

// Narrows face to the area inside the drawn edge: 2 pixels on each side for the framed look, 1 for
// the flat look.
void TSpeedButton::PaintFace(RECT& face) {
    Canvas()->Brush()->SetStyle(bsSolid);
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(face);
    if (!flat_) {
        DrawFrameControl(Canvas()->Handle(), &face, DFC_BUTTON,
                         DFCS_BUTTONPUSH | (Pushed() ? DFCS_PUSHED : 0));
        face = {face.left + 2, face.top + 2, face.right - 2, face.bottom - 2};
        return;
    }
    if (Pushed() || MouseInControl())
        DrawEdge(Canvas()->Handle(), &face, Pushed() ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    face = {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
}

void TSpeedButton::Paint() {
    RECT face = ClientRect();
    PaintFace(face);
    // The whole content rectangle moves one pixel right and down, so glyph and caption appear
    // sunk.
    if (Pushed())
        face = {face.left + 1, face.top + 1, face.right + 1, face.bottom + 1};
    RECT glyphRect, textRect;
    PlaceGlyphAndCaption(face, GlyphSize(glyph_, numGlyphs_), CaptionSize(*Font(), Caption()), placement_,
                         glyphRect, textRect);
    DrawGlyph(Canvas()->Handle(), glyph_, numGlyphs_, GlyphIndex(), {glyphRect.left, glyphRect.top});
    Canvas()->Brush()->SetStyle(bsClear);
    if (!Enabled())
        Canvas()->Font()->SetColor(clGrayText);
    // DT_NOCLIP lets a caption wider than its rectangle still be drawn in full.
    Canvas()->DrawText(Caption(), textRect, DT_SINGLELINE | DT_NOCLIP);
}

} // namespace fundara::framework

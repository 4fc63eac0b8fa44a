#pragma once

#include "framework/controls/ButtonGlyph.h"
#include "framework/controls/TGraphicControl.h"

namespace fundara::framework {

// A button without a window, painted on its parent, that never takes the focus. Speed buttons of
// one parent with the same non-zero GroupIndex act like radio buttons: pressing one leaves it
// down and raises the others; with AllowAllUp a click raises a down button again. A flat button
// shows its edge only while the mouse is over it or it is down.
class TSpeedButton : public TGraphicControl {
    FUNDARA_CLASS()
public:
    explicit TSpeedButton(TComponent* AOwner);

    bool Down() const { return down_; }
    void SetDown(bool Value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool Value) { allowAllUp_ = Value; }
    bool Flat() const { return flat_; }
    void SetFlat(bool Value);
    TBitmap* Glyph() { return &glyph_; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int Value);
    TButtonLayout Layout() const { return placement_.Layout; }
    void SetLayout(TButtonLayout Value);
    int Margin() const { return placement_.Margin; }
    void SetMargin(int Value);
    int Spacing() const { return placement_.Spacing; }
    void SetSpacing(int Value);

protected:
    void Paint() override;
    bool HandleMessage(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    bool Pushed() const { return down_ || (pressed_ && pressedInside_); }
    void PaintFace(platform::RECT& face);
    int GlyphIndex() const;
    void RaiseGroup();

    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool flat_ = false;
    bool pressed_ = false;       // the left button went down on it and is held
    bool pressedInside_ = false; // and the mouse is still over it
    TBitmap glyph_;
    int numGlyphs_ = 1;
    TGlyphPlacement placement_;
};

} // namespace fundara::framework

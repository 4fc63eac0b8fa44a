#pragma once

#include "framework/controls/ButtonGlyph.h"
#include "framework/controls/TWinControl.h"
#include "platform/controls/OwnerDraw.h"

namespace fundara::framework {

// A push button on the platform's button control. Its window reports clicks itself; a default
// button also takes Enter, and a cancel button Escape, when the focused control does not.
class TButton : public TWinControl {
    FUNDARA_CLASS()
public:
    explicit TButton(TComponent* AOwner);

    bool Default() const { return default_; }
    void SetDefault(bool Value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool Value) { cancel_ = Value; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int Value) { modalResult_ = Value; }
    void Click() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    bool HandleMessage(TMessage& Message) override;
    bool ClicksOnMouseUp() const override { return false; }
    // Whether Enter belongs to this button now: it is focused, or it is the default button and
    // no other button is.
    bool TakesEnter() const;

private:
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
};

// A button that draws its picture and caption itself: the glyph's bottom-left colour is left
// out, and with Margin -1 glyph and caption are centred together, Spacing pixels apart.
class TBitBtn : public TButton {
    FUNDARA_CLASS()
public:
    explicit TBitBtn(TComponent* AOwner);

    TBitmap* Glyph() { return &glyph_; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int Value);
    TButtonLayout Layout() const { return placement_.Layout; }
    void SetLayout(TButtonLayout Value);
    int Margin() const { return placement_.Margin; }
    void SetMargin(int Value);
    int Spacing() const { return placement_.Spacing; }
    void SetSpacing(int Value);
    // Where glyph and caption land inside a face of that size.
    void CalcLayout(const platform::RECT& face, platform::RECT& glyph, platform::RECT& text);

protected:
    void CreateParams(TCreateParams& Params) override;
    bool HandleMessage(TMessage& Message) override;

private:
    void DrawItem(const platform::DRAWITEMSTRUCT& item);

    TBitmap glyph_;
    int numGlyphs_ = 1;
    TGlyphPlacement placement_;
};

} // namespace fundara::framework

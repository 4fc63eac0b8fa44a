#include "framework/controls/TButton.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/forms/TCustomForm.h"
#include "platform/Windowing.h"
#include "platform/controls/ControlStyles.h"
#include "platform/gdi/FrameControl.h"

namespace fundara::framework {

using namespace platform;

namespace {

const TEnumInfo layoutInfo{"TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};

RECT inset(RECT rect, int by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

} // namespace

FUNDARA_DEFINE_CLASS(TButton, [] {
    return TClassBuilder<TButton>("TButton", &TWinControl::StaticClass())
        .Creatable()
        .Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel)
        .Boolean("Default", &TButton::Default, &TButton::SetDefault)
        .Integer("ModalResult", "TModalResult", &TButton::ModalResult, &TButton::SetModalResult)
        .Build();
})

FUNDARA_DEFINE_CLASS(TBitBtn, [] {
    return TClassBuilder<TBitBtn>("TBitBtn", &TButton::StaticClass())
        .Creatable()
        .Object("Glyph", "TBitmap", &TBitBtn::Glyph)
        .Enumeration("Layout", layoutInfo, &TBitBtn::Layout, &TBitBtn::SetLayout)
        .Integer("Margin", "Integer", &TBitBtn::Margin, &TBitBtn::SetMargin)
        .Integer("NumGlyphs", "TNumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs)
        .Integer("Spacing", "Integer", &TBitBtn::Spacing, &TBitBtn::SetSpacing)
        .Build();
})

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    SetColor(clBtnFace);
}

void TButton::SetDefault(bool Value) {
    default_ = Value;
    if (HandleAllocated())
        SendMessage(Handle(), BM_SETSTYLE, Value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, 1);
}

void TButton::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = "BUTTON";
    Params.Style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

bool TButton::TakesEnter() const {
    if (Focused())
        return true;
    const TWinControl* focused = FindControl(GetFocus());
    return default_ && !dynamic_cast<const TButton*>(focused);
}

bool TButton::HandleMessage(TMessage& Message) {
    switch (Message.Msg) {
    case CN_COMMAND:
        if (HIWORD(Message.WParam) == BN_CLICKED)
            Click();
        return true;
    case CM_DIALOGKEY: {
        const bool key =
            (Message.WParam == VK_RETURN && TakesEnter()) || (Message.WParam == VK_ESCAPE && cancel_);
        if (key && CanFocus() && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
            Click();
            Message.Result = 1;
        }
        return true;
    }
    default:
        return TWinControl::HandleMessage(Message);
    }
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {
    glyph_.SetTransparent(true);
    glyph_.OnChange = [this](TObject*) { Invalidate(); };
}

void TBitBtn::SetNumGlyphs(int Value) {
    numGlyphs_ = std::max(Value, 1);
    Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout Value) {
    layout_ = Value;
    Invalidate();
}

void TBitBtn::SetMargin(int Value) {
    margin_ = Value;
    Invalidate();
}

void TBitBtn::SetSpacing(int Value) {
    spacing_ = Value;
    Invalidate();
}

void TBitBtn::CreateParams(TCreateParams& Params) {
    TButton::CreateParams(Params);
    Params.Style = (Params.Style & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

// Glyph and caption side by side (or stacked for top and bottom layouts), as one block centred
// in the face unless a margin places the glyph.
void TBitBtn::CalcLayout(const RECT& face, RECT& glyph, RECT& text) {
    const SIZE glyphSize{glyph_.Empty() ? 0 : glyph_.Width() / numGlyphs_,
                         glyph_.Empty() ? 0 : glyph_.Height()};
    TCanvas measure(GetDC(nullptr));
    measure.Font()->Assign(*Font());
    RECT caption{0, 0, 0, 0};
    measure.DrawText(Caption(), caption, DT_CALCRECT | DT_SINGLELINE);
    ReleaseDC(nullptr, measure.Handle());
    const bool across = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    const int gap = glyphSize.cx > 0 && !Caption().empty() ? spacing_ : 0;
    const int total = across ? glyphSize.cx + gap + caption.right : glyphSize.cy + gap + caption.bottom;
    const int room = across ? face.Width() : face.Height();
    const int start = (margin_ < 0 ? (room - total) / 2 : margin_) + (across ? face.left : face.top);
    const int middleX = face.left + face.Width() / 2, middleY = face.top + face.Height() / 2;
    if (across) {
        const int glyphX = layout_ == blGlyphLeft ? start : start + caption.right + gap;
        const int textX = layout_ == blGlyphLeft ? start + glyphSize.cx + gap : start;
        glyph = {glyphX, middleY - glyphSize.cy / 2, glyphX + glyphSize.cx,
                 middleY - glyphSize.cy / 2 + glyphSize.cy};
        text = {textX, middleY - caption.bottom / 2, textX + caption.right,
                middleY - caption.bottom / 2 + caption.bottom};
        return;
    }
    const int glyphY = layout_ == blGlyphTop ? start : start + caption.bottom + gap;
    const int textY = layout_ == blGlyphTop ? start + glyphSize.cy + gap : start;
    glyph = {middleX - glyphSize.cx / 2, glyphY, middleX - glyphSize.cx / 2 + glyphSize.cx,
             glyphY + glyphSize.cy};
    text = {middleX - caption.right / 2, textY, middleX - caption.right / 2 + caption.right,
            textY + caption.bottom};
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& item) {
    TCanvas canvas(item.hDC);
    canvas.Font()->Assign(*Font());
    RECT face = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    if (TakesEnter()) {
        canvas.Brush()->SetColor(clBlack);
        canvas.FrameRect(face);
        face = inset(face, 1);
    }
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    RECT content = inset(face, 2);
    if (pressed)
        content = {content.left + 1, content.top + 1, content.right + 1, content.bottom + 1};
    RECT glyphRect, textRect;
    CalcLayout(content, glyphRect, textRect);
    if (!glyph_.Empty()) {
        const int width = glyph_.Width() / numGlyphs_;
        TransparentBlt(item.hDC, glyphRect.left, glyphRect.top, width, glyph_.Height(),
                       glyph_.Canvas()->Handle(), Enabled() || numGlyphs_ < 2 ? 0 : width, 0, width,
                       glyph_.Height(), UINT(ColorToRGB(glyph_.TransparentColor())));
    }
    canvas.Brush()->SetStyle(bsClear);
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    canvas.DrawText(Caption(), textRect, DT_SINGLELINE | DT_NOCLIP);
    if (item.itemState & ODS_FOCUS) {
        const RECT focus = inset(face, 3);
        DrawFocusRect(item.hDC, &focus);
    }
}

bool TBitBtn::HandleMessage(TMessage& Message) {
    if (Message.Msg != CN_DRAWITEM)
        return TButton::HandleMessage(Message);
    DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam));
    Message.Result = 1;
    return true;
}

} // namespace fundara::framework

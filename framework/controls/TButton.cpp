/*
 * Describes TButton and TBitBtn to the stored-layout reader and implements both. TButton sits on
 * the platform "BUTTON" window class and turns the notifications, mnemonic characters and dialog
 * keys routed to it into Click, which hands its ModalResult to the parent form. TBitBtn turns that
 * window into an owner-drawn one and paints it on CN_DRAWITEM: frame, glyph, caption and focus
 * rectangle, with glyph and caption placed from its layout, margin and spacing. Each TBitBtn
 * setter only stores its value and invalidates, so a change shows at the next paint.
 */
#include "framework/controls/TButton.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/forms/TCustomForm.h"
#include "platform/Windowing.h"
#include "platform/controls/ControlStyles.h"
#include "platform/gdi/FrameControl.h"
#include "platform/text/Mnemonics.h"

namespace fundara::framework {

using namespace platform;

namespace {

// Shrinks a rectangle by the same amount on every side; for example {0, 0, 75, 25} inset by 1
// gives {1, 1, 74, 24}.
RECT inset(RECT rect, int by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

} // namespace

// A function-local static, so the table is built once on first use and the address handed to the
// class builder stays valid; with it ModalResult can be stored and read by name, such as mrOk,
// instead of by number.
const TIdentInfo& ModalResultIdents() {
    static const TIdentInfo idents{{{"mrNone", mrNone},
                                    {"mrOk", mrOk},
                                    {"mrCancel", mrCancel},
                                    {"mrAbort", mrAbort},
                                    {"mrRetry", mrRetry},
                                    {"mrIgnore", mrIgnore},
                                    {"mrYes", mrYes},
                                    {"mrNo", mrNo}}};
    return idents;
}

// TButton's description extends TWinControl's, so the inherited properties come with it; the three
// own properties are read and written through the getter and setter pairs below.
FUNDARA_DEFINE_CLASS(TButton, [] {
    return TClassBuilder<TButton>("TButton", &TWinControl::StaticClass())
        .Creatable()
        .Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel)
        .Boolean("Default", &TButton::Default, &TButton::SetDefault)
        .Integer("ModalResult", "TModalResult", &TButton::ModalResult, &TButton::SetModalResult,
                 &ModalResultIdents())
        .Build();
})

FUNDARA_DEFINE_CLASS(TBitBtn, [] {
    // Glyph is registered with a getter only, because it returns the bitmap embedded in the button
    // rather than one that could be swapped out.
    return TClassBuilder<TBitBtn>("TBitBtn", &TButton::StaticClass())
        .Creatable()
        .Object("Glyph", "TBitmap", &TBitBtn::Glyph)
        .Enumeration("Layout", ButtonLayoutInfo, &TBitBtn::Layout, &TBitBtn::SetLayout)
        .Integer("Margin", "Integer", &TBitBtn::Margin, &TBitBtn::SetMargin)
        .Integer("NumGlyphs", "TNumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs)
        .Integer("Spacing", "Integer", &TBitBtn::Spacing, &TBitBtn::SetSpacing)
        .Build();
})

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    // Starts at 75 by 25 pixels; the bounds start at zero, so SetBounds sees a change and keeps
    // these values.
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    // SetColor also clears ParentColor, so the button keeps the button-face colour instead of
    // taking its parent's.
    SetColor(clBtnFace);
}

// The flag is always stored, so a window created later gets the right style from CreateParams; a
// window that already exists is switched now, and the last argument of BM_SETSTYLE asks it to
// redraw.
void TButton::SetDefault(bool Value) {
    default_ = Value;
    if (HandleAllocated())
        SendMessage(Handle(), BM_SETSTYLE, Value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, 1);
}

void TButton::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = "BUTTON";
    // Exactly one of the two push-button kinds is added; TBitBtn::CreateParams later replaces it
    // with the owner-draw kind.
    Params.Style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

// The form learns its answer before the button's own handler runs, which may still change it.
void TButton::Click() {
    // Only a ModalResult other than mrNone reaches the form, and only when a parent form is found.
    if (TCustomForm* form = ParentForm(); form && modalResult_ != mrNone)
        form->SetModalResult(modalResult_);
    TWinControl::Click();
}

// A focused button always takes Enter. Otherwise a default button takes it unless the focused
// control is a TButton, TBitBtn included, which then handles its own Enter; when focused is null
// the cast gives null, so the default button takes Enter.
bool TButton::TakesEnter() const {
    if (Focused())
        return true;
    const TWinControl* focused = FindControl(GetFocus());
    return default_ && !dynamic_cast<const TButton*>(focused);
}

bool TButton::HandleMessage(TMessage& Message) {
    switch (Message.Msg) {
    // The parent passes the window's own notifications back as CN_COMMAND; only BN_CLICKED clicks,
    // but every code counts as handled so none falls through to TWinControl.
    case CN_COMMAND:
        if (HIWORD(Message.WParam) == BN_CLICKED)
            Click();
        return true;
    case CM_DIALOGCHAR:
        // A character clicks only when it is the underlined mnemonic of the caption and the button
        // can take focus; Result 1 tells the sender the character was used.
        if (UnderlinesCharacter(Caption(), char32_t(Message.WParam)) && CanFocus()) {
            Click();
            Message.Result = 1;
        }
        return true;
    case CM_DIALOGKEY: {
        // Enter counts as TakesEnter decides; Escape counts only for a Cancel button.
        const bool key =
            (Message.WParam == VK_RETURN && TakesEnter()) || (Message.WParam == VK_ESCAPE && cancel_);
        // GetKeyState is negative while a key is held, so Ctrl+Enter or Alt+Escape is left to
        // other handlers.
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
    // OnChange repaints the button whenever the bitmap changes, such as when a picture is loaded
    // into it; the lambda captures this, which is safe to use because glyph_ is a member and does
    // not outlive the button.
    glyph_.SetTransparent(true);
    glyph_.OnChange = [this](TObject*) { Invalidate(); };
}

void TBitBtn::SetNumGlyphs(int Value) {
    // Counts below one are raised to one; for example 0 or -3 become 1.
    numGlyphs_ = std::max(Value, 1);
    Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout Value) {
    placement_.Layout = Value;
    Invalidate();
}

void TBitBtn::SetMargin(int Value) {
    placement_.Margin = Value;
    Invalidate();
}

void TBitBtn::SetSpacing(int Value) {
    placement_.Spacing = Value;
    Invalidate();
}

void TBitBtn::CreateParams(TCreateParams& Params) {
    TButton::CreateParams(Params);
    // Button kinds are values in the low bits, not flags, so the kind TButton added is masked out
    // with BS_TYPEMASK before BS_OWNERDRAW goes in; the platform then asks the parent to draw,
    // which arrives here as CN_DRAWITEM.
    Params.Style = (Params.Style & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

void TBitBtn::CalcLayout(const RECT& face, RECT& glyph, RECT& text) {
    // The glyph's size comes from the bitmap and NumGlyphs, the caption's from the control's font;
    // the placement settings then decide where both land inside face.
    PlaceGlyphAndCaption(face, GlyphSize(glyph_, numGlyphs_), CaptionSize(*Font(), Caption()), placement_,
                         glyph, text);
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& item) {
    // The canvas draws on the device context the platform supplies; the font is copied so the
    // caption matches the control's font.
    TCanvas canvas(item.hDC);
    canvas.Font()->Assign(*Font());
    RECT face = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    // When Enter would click this button a one-pixel black frame marks it and the face shrinks by
    // one; for example rcItem {0, 0, 75, 25} leaves the face at {1, 1, 74, 24}.
    if (TakesEnter()) {
        canvas.Brush()->SetColor(clBlack);
        canvas.FrameRect(face);
        face = inset(face, 1);
    }
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    // Glyph and caption stay two pixels inside the face; while pressed they move one pixel right
    // and down with the sunken face, so {3, 3, 72, 22} becomes {4, 4, 73, 23}.
    RECT content = inset(face, 2);
    if (pressed)
        content = {content.left + 1, content.top + 1, content.right + 1, content.bottom + 1};
    RECT glyphRect, textRect;
    CalcLayout(content, glyphRect, textRect);
    // DrawGlyph gets 0 while the button is enabled and 1 while it is disabled.
    DrawGlyph(item.hDC, glyph_, numGlyphs_, Enabled() ? 0 : 1, {glyphRect.left, glyphRect.top});
    // With a clear brush the caption is drawn without filling its background, so the face drawn
    // above stays visible behind it.
    canvas.Brush()->SetStyle(bsClear);
    // Only the canvas's copy of the font turns grey; the control's own font is unchanged.
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    // DT_NOCLIP lets a caption longer than textRect run past it instead of being cut.
    canvas.DrawText(Caption(), textRect, DT_SINGLELINE | DT_NOCLIP);
    if (item.itemState & ODS_FOCUS) {
        // Placed three pixels inside the face rather than the content, so it does not move while
        // the button is pressed; a face of {1, 1, 74, 24} gives {4, 4, 71, 21}.
        const RECT focus = inset(face, 3);
        DrawFocusRect(item.hDC, &focus);
    }
}

bool TBitBtn::HandleMessage(TMessage& Message) {
    // Every message except CN_DRAWITEM goes through TButton's handling.
    if (Message.Msg != CN_DRAWITEM)
        return TButton::HandleMessage(Message);
    // For CN_DRAWITEM, LParam carries the platform's DRAWITEMSTRUCT; Result 1 reports that the
    // item was drawn.
    DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam));
    Message.Result = 1;
    return true;
}

} // namespace fundara::framework

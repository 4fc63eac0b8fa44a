/*
 * Implements the label. Setters that change the text's extent call AdjustBounds, and the others
 * only invalidate. AdjustBounds measures on the screen context and resizes the label. It does
 * nothing while loading, so Loaded runs it once after all properties are streamed. HandleMessage
 * turns CM_DIALOGCHAR into focusing FocusControl, and re-measures after text and font changes.
 * FocusControl is tracked through free notification so the pointer is cleared when that control
 * goes.
 */
#include "framework/controls/TLabel.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/controls/TWinControl.h"
#include "platform/Windowing.h"
#include "platform/text/Mnemonics.h"

namespace fundara::framework {

using namespace platform;

namespace {

// Names in the order of the TTextLayout values.
const TEnumInfo layoutInfo{"TTextLayout", {"tlTop", "tlCenter", "tlBottom"}};

} // namespace

const TEnumInfo& AlignmentInfo() {
    // A function-local static; names follow the TAlignment values.
    static const TEnumInfo info{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
    return info;
}

FUNDARA_DEFINE_CLASS(TLabel, [] {
    return TClassBuilder<TLabel>("TLabel", &TGraphicControl::StaticClass())
        .Creatable()
        .Enumeration("Alignment", AlignmentInfo(), &TLabel::Alignment, &TLabel::SetAlignment)
        .Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
        .Enumeration("Layout", layoutInfo, &TLabel::Layout, &TLabel::SetLayout)
        .Boolean("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar)
        .Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
        .Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
        .Component<TWinControl>("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl)
        .Build();
})

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

void TLabel::SetAutoSize(bool Value) {
    // Turning AutoSize on resizes the label at once.
    autoSize_ = Value;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment Value) {
    alignment_ = Value;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout Value) {
    layout_ = Value;
    Invalidate();
}

void TLabel::SetTransparent(bool Value) {
    transparent_ = Value;
    Invalidate();
}

void TLabel::SetWordWrap(bool Value) {
    wordWrap_ = Value;
    // Wrapping changes the measured height, so the label is measured again.
    AdjustBounds();
}

void TLabel::SetShowAccelChar(bool Value) {
    showAccelChar_ = Value;
    AdjustBounds();
}

UINT TLabel::TextFormat() const {
    // With ShowAccelChar off, DT_NOPREFIX prints "&" literally instead of underlining the next
    // letter.
    UINT format = DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0) | (showAccelChar_ ? 0 : DT_NOPREFIX);
    format |= alignment_ == taRightJustify ? DT_RIGHT : alignment_ == taCenter ? DT_CENTER : DT_LEFT;
    return format;
}

// Measured with a context that draws nowhere: the label's size must be known before any paint.
void TLabel::AdjustBounds() {
    // Nothing happens without AutoSize or during loading. Loaded catches up afterwards.
    if (!autoSize_ || HasState(csLoading))
        return;
    TCanvas measure(GetDC(nullptr));
    measure.Font()->Assign(*Font());
    // With WordWrap the current width is the wrap limit and only the height grows. A width of 0
    // lets DT_CALCRECT widen to the single line.
    RECT rect{0, 0, wordWrap_ ? Width() : 0, 0};
    // An empty caption is measured as a space, so the label keeps one line's height.
    const std::string text = Caption().empty() ? " " : Caption();
    measure.DrawText(text, rect, TextFormat() | DT_CALCRECT);
    ReleaseDC(nullptr, measure.Handle());
    // Left 100, width 65 and text 40 wide give left 125, so the right edge stays at 165.
    const int left = alignment_ == taRightJustify ? Left() + Width() - rect.right : Left();
    SetBounds(left, Top(), rect.right, rect.bottom);
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* Value) {
    // The old control's notification is dropped before the pointer moves on.
    if (focusControl_)
        focusControl_->RemoveFreeNotification(this);
    focusControl_ = Value;
    // Registering means Notification clears the pointer when the control is freed.
    if (Value)
        Value->FreeNotification(this);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == focusControl_)
        focusControl_ = nullptr;
}

bool TLabel::HandleMessage(TMessage& Message) {
    if (Message.Msg == CM_DIALOGCHAR) {
        // Alt plus a letter focuses the target only if the label is enabled, shows accelerator
        // characters, the target can take focus and the caption underlines that character. Result
        // 1 marks the character as used.
        if (focusControl_ && Enabled() && showAccelChar_ && focusControl_->CanFocus() &&
            UnderlinesCharacter(Caption(), char32_t(Message.WParam))) {
            focusControl_->SetFocus();
            Message.Result = 1;
        }
        return true;
    }
    const bool handled = TGraphicControl::HandleMessage(Message);
    // Re-measuring after the base class has handled the message means the new caption or font is
    // already in place.
    if (Message.Msg == CM_TEXTCHANGED || Message.Msg == CM_FONTCHANGED)
        AdjustBounds();
    return handled;
}

void TLabel::Paint() {
    TCanvas& canvas = *Canvas();
    RECT rect = ClientRect();
    if (!transparent_) {
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(rect);
    }
    // A clear brush keeps the text from repainting its background, which a transparent label
    // needs.
    canvas.Brush()->SetStyle(bsClear);
    if (layout_ != tlTop) {
        RECT measured = rect;
        canvas.DrawText(Caption(), measured, TextFormat() | DT_CALCRECT);
        const int offset = rect.Height() - measured.Height();
        // With a client height of 40 and text 15 high, the offset is 25: tlCenter moves the text
        // down 12, tlBottom 25.
        rect.top += layout_ == tlCenter ? offset / 2 : offset;
    }
    if (!Enabled()) {
        // A disabled label draws its text in the gray text colour.
        canvas.Font()->SetColor(clGrayText);
    }
    canvas.DrawText(Caption(), rect, TextFormat());
}

} // namespace fundara::framework

/*
 * Implements the TAdvEdit control. It registers the control's properties and events with the class
 * system, keeps the value-shaping settings in settings_, and routes keys, clipboard commands and
 * property writes through the rule functions. Each path reads the window's text and selection with
 * Content(), hands them with Settings() to a rule, applies the answer with Apply() and then sets
 * the modified state; the rules never touch the window. swallowNextChange_ lets a rule mark the
 * next change notification as the field's own. The label is a separate control that PlaceLabel
 * keeps beside the field.
 */
#include "controls/TAdvEdit.h"

#include "controls/AdvEditKeyDown.h"
#include "controls/AdvEditPaste.h"
#include "controls/AdvEditText.h"
#include "controls/AdvEditValue.h"
#include "controls/AdvEditWrites.h"
#include "controls/ClipboardText.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/forms/TCustomForm.h"
#include "platform/Windowing.h"
#include "platform/controls/ControlStyles.h"
#include "platform/system/RegionalSettings.h"
#include "platform/system/SystemVersion.h"

namespace fundara::controls {

using namespace framework;
using namespace platform;

namespace {

// The names are listed in the order of TAdvEditType's values.
const TEnumInfo editTypeInfo{"TAdvEditType",
                             {"etString", "etNumeric", "etFloat", "etUppercase", "etMixedCase", "etLowerCase",
                              "etPassword", "etMoney", "etRange", "etHex", "etAlphaNumeric", "etValidChars"}};
const TEnumInfo editAlignInfo{"TEditAlign", {"eaLeft", "eaRight", "eaDefault", "eaCenter"}};
const TEnumInfo labelPositionInfo{"TLabelPosition",
                                  {"lpLeftTop", "lpLeftCenter", "lpLeftBottom", "lpTopLeft", "lpBottomLeft",
                                   "lpLeftTopLeft", "lpLeftCenterLeft", "lpLeftBottomLeft", "lpTopCenter",
                                   "lpBottomCenter"}};

// The edit's own clipboard keys would bypass the field's clipboard messages, so the field sends
// the messages itself: Ctrl+C, Ctrl+V and Ctrl+X typed ...
UINT clipboardCommand(char32_t character) {
    switch (character) {
    case 3:
        return WM_COPY;
    case 22:
        return WM_PASTE;
    case 24:
        return WM_CUT;
    default:
        return 0;
    }
}

// ... and Ctrl+Insert, Shift+Insert and Shift+Delete pressed.
UINT clipboardCommand(UINT key, bool shift, bool ctrl) {
    if (key == VK_INSERT && ctrl)
        return WM_COPY;
    if (key == VK_INSERT && shift)
        return WM_PASTE;
    return key == VK_DELETE && shift ? WM_CUT : 0;
}

} // namespace

FUNDARA_DEFINE_CLASS(TAdvEdit, [] {
    // Each entry ties a published name to its getter and setter; TColor properties also receive
    // the color identifier table.
    return TClassBuilder<TAdvEdit>("TAdvEdit", &TCustomEdit::StaticClass())
        .Creatable()
        .Enumeration("EditType", editTypeInfo, &TAdvEdit::EditType, &TAdvEdit::SetEditType)
        .Integer("Precision", "Smallint", &TAdvEdit::Precision, &TAdvEdit::SetPrecision)
        .Boolean("Signed", &TAdvEdit::Signed, &TAdvEdit::SetSigned)
        .String("Prefix", &TAdvEdit::Prefix, &TAdvEdit::SetPrefix, "string")
        .String("Suffix", &TAdvEdit::Suffix, &TAdvEdit::SetSuffix, "string")
        .Boolean("CanUndo", &TAdvEdit::CanUndo, &TAdvEdit::SetCanUndo)
        .Integer("LengthLimit", "Smallint", &TAdvEdit::LengthLimit, &TAdvEdit::SetLengthLimit)
        .Boolean("TabOnFullLength", &TAdvEdit::TabOnFullLength, &TAdvEdit::SetTabOnFullLength)
        .Boolean("ExcelStyleDecimalSeparator", &TAdvEdit::ExcelStyleDecimalSeparator,
                 &TAdvEdit::SetExcelStyleDecimalSeparator)
        .Boolean("AutoThousandSeparator", &TAdvEdit::AutoThousandSeparator,
                 &TAdvEdit::SetAutoThousandSeparator)
        .String("ValidChars", &TAdvEdit::ValidChars, &TAdvEdit::SetValidChars, "string")
        .Boolean("ReturnIsTab", &TAdvEdit::ReturnIsTab, &TAdvEdit::SetReturnIsTab)
        .Boolean("ShowModified", &TAdvEdit::ShowModified, &TAdvEdit::SetShowModified)
        .Integer("ModifiedColor", "TColor", &TAdvEdit::ModifiedColor, &TAdvEdit::SetModifiedColor,
                 &ColorIdents())
        .Boolean("ShowError", &TAdvEdit::ShowError, &TAdvEdit::SetShowError)
        .Integer("ErrorColor", "TColor", &TAdvEdit::ErrorColor, &TAdvEdit::SetErrorColor, &ColorIdents())
        .Integer("ErrorFontColor", "TColor", &TAdvEdit::ErrorFontColor, &TAdvEdit::SetErrorFontColor,
                 &ColorIdents())
        .Enumeration("EditAlign", editAlignInfo, &TAdvEdit::EditAlign, &TAdvEdit::SetEditAlign)
        .Integer("FocusColor", "TColor", &TAdvEdit::FocusColor, &TAdvEdit::SetFocusColor, &ColorIdents())
        .Integer("FocusFontColor", "TColor", &TAdvEdit::FocusFontColor, &TAdvEdit::SetFocusFontColor,
                 &ColorIdents())
        .Boolean("FocusBorder", &TAdvEdit::FocusBorder, &TAdvEdit::SetFocusBorder)
        .Integer("DisabledColor", "TColor", &TAdvEdit::DisabledColor, &TAdvEdit::SetDisabledColor,
                 &ColorIdents())
        .Enumeration("FocusAlign", editAlignInfo, &TAdvEdit::FocusAlign, &TAdvEdit::SetFocusAlign)
        .Integer("FocusBorderColor", "TColor", &TAdvEdit::FocusBorderColor, &TAdvEdit::SetFocusBorderColor,
                 &ColorIdents())
        .Integer("FocusWidthInc", "Integer", &TAdvEdit::FocusWidthInc, &TAdvEdit::SetFocusWidthInc)
        .Boolean("FocusLabel", &TAdvEdit::FocusLabel, &TAdvEdit::SetFocusLabel)
        .Boolean("HintShowLargeText", &TAdvEdit::HintShowLargeText, &TAdvEdit::SetHintShowLargeText)
        .Boolean("AutoFocus", &TAdvEdit::AutoFocus, &TAdvEdit::SetAutoFocus)
        .Boolean("Flat", &TAdvEdit::Flat, &TAdvEdit::SetFlat)
        .Integer("FlatLineColor", "TColor", &TAdvEdit::FlatLineColor, &TAdvEdit::SetFlatLineColor,
                 &ColorIdents())
        .Boolean("FlatParentColor", &TAdvEdit::FlatParentColor, &TAdvEdit::SetFlatParentColor)
        .Boolean("SoftBorder", &TAdvEdit::SoftBorder, &TAdvEdit::SetSoftBorder)
        .Boolean("Transparent", &TAdvEdit::Transparent, &TAdvEdit::SetTransparent)
        .String("EmptyText", &TAdvEdit::EmptyText, &TAdvEdit::SetEmptyText, "string")
        .Integer("ErrorMarkerPos", "Integer", &TAdvEdit::ErrorMarkerPos, &TAdvEdit::SetErrorMarkerPos)
        .Integer("ErrorMarkerLen", "Integer", &TAdvEdit::ErrorMarkerLen, &TAdvEdit::SetErrorMarkerLen)
        .Boolean("ShowURL", &TAdvEdit::ShowURL, &TAdvEdit::SetShowURL)
        .Integer("URLColor", "TColor", &TAdvEdit::URLColor, &TAdvEdit::SetURLColor, &ColorIdents())
        .String("LabelCaption", &TAdvEdit::LabelCaption, &TAdvEdit::SetLabelCaption, "string")
        .Enumeration("LabelPosition", labelPositionInfo, &TAdvEdit::LabelPosition,
                     &TAdvEdit::SetLabelPosition)
        .Integer("LabelMargin", "Integer", &TAdvEdit::LabelMargin, &TAdvEdit::SetLabelMargin)
        .Object("LabelFont", "TFont", &TAdvEdit::LabelFont)
        .Boolean("LabelTransparent", &TAdvEdit::LabelTransparent, &TAdvEdit::SetLabelTransparent)
        .Event("OnLabelClick", &TAdvEdit::OnLabelClick)
        .Event("OnLabelDblClick", &TAdvEdit::OnLabelDblClick)
        .Event("OnClipboardCopy", &TAdvEdit::OnClipboardCopy, "TClipboardEvent")
        .Event("OnClipboardCut", &TAdvEdit::OnClipboardCut, "TClipboardEvent")
        .Event("OnClipboardPaste", &TAdvEdit::OnClipboardPaste, "TClipboardEvent")
        .Event("OnValueValidate", &TAdvEdit::OnValueValidate, "TValueValidateEvent")
        .Event("OnURLClick", &TAdvEdit::OnURLClick, "TURLClickEvent")
        .Boolean("LabelAlwaysEnabled", &TAdvEdit::LabelAlwaysEnabled, &TAdvEdit::SetLabelAlwaysEnabled)
        .String("Version", &TAdvEdit::Version, &TAdvEdit::SetVersion, "string")
        .Build();
})

TAdvEdit::TAdvEdit(TComponent* AOwner) : TCustomEdit(AOwner), laterWindows_(IsVersionAtLeast(5, 1)) {
    // The label copies the label font on every change and is then placed again.
    labelFont_.OnChange = [this](TObject*) {
        if (label_)
            label_->Font()->Assign(labelFont_);
        PlaceLabel();
    };
}

TAdvEditSettings TAdvEdit::Settings() const {
    // Separators are read from the regional settings on each call, so a locale change takes effect
    // at the next rule without touching settings_.
    TAdvEditSettings settings = settings_;
    settings.Separators = TSeparators::From(CurrentRegionalSettings());
    return settings;
}

TEditContent TAdvEdit::Content() const {
    // Without a window handle there is no selection to ask for, so SelStart and SelLength stay 0.
    TEditContent content{TWinControl::GetText(), 0, 0};
    if (HandleAllocated()) {
        DWORD start = 0, end = 0;
        SendMessage(const_cast<TAdvEdit*>(this)->Handle(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
        content.SelStart = int(start);
        // EM_GETSEL reports a start and an end; the length is their difference.
        content.SelLength = int(end) - int(start);
    }
    return content;
}

void TAdvEdit::Apply(const TEditContent& content) {
    // The selection is set after the text because its positions refer to the new text.
    TWinControl::SetText(content.Text);
    if (HandleAllocated())
        SendMessage(Handle(), EM_SETSEL, WPARAM(content.SelStart),
                    LPARAM(content.SelStart + content.SelLength));
}

void TAdvEdit::SetModified(bool Value) {
    // Loading and read-only fields keep their modified state unchanged.
    if (HasState(csLoading) || ReadOnly())
        return;
    // With ShowModified the font color shows the state; clearing it restores normalFontColor_,
    // which Loaded captures.
    if (showModified_)
        Font()->SetColor(Value ? modifiedColor_ : normalFontColor_);
    isModified_ = Value;
    // isModified_ holds the state even before a window exists; the edit's own flag is set only
    // once there is one.
    if (HandleAllocated())
        TCustomEdit::SetModified(Value);
}

void TAdvEdit::SetError(bool Value) {
    // Errors are never shown while designing or loading, and an unchanged state does nothing.
    if (HasState(csDesigning) || HasState(csLoading) || Value == isError_)
        return;
    isError_ = Value;
    if (showError_)
        SetErrorColors();
}

void TAdvEdit::SetErrorColors() {
    if (isError_) {
        TControl::SetColor(errorColor_);
        Font()->SetColor(errorFontColor_);
        return;
    }
    const bool focused = Focused();
    // When the field is focused and focusColor_ is clNone, the current color stays; unfocused, the
    // normal color is restored. The font follows the same rule with focusFontColor_.
    if (!focused || focusColor_ != clNone)
        TControl::SetColor(focused ? focusColor_ : normalColor_);
    if (!focused || focusFontColor_ != clNone)
        Font()->SetColor(focused ? focusFontColor_ : normalFontColor_);
}

// The hook may itself ask for validation; it is not called again from inside.
bool TAdvEdit::ValidateText(const std::string& Value) {
    // A call made while the hook is running reads as valid, so the outer call decides.
    if (validating_)
        return true;
    validating_ = true;
    bool valid = true;
    // valid starts true, so with no hook every value is valid.
    DoValueValidate(Value, valid);
    validating_ = false;
    return valid;
}

void TAdvEdit::DoValueValidate(const std::string& Value, bool& IsValid) {
    if (OnValueValidate)
        OnValueValidate(this, Value, IsValid);
}

// The regrouping of a money value is the field's own change, not the user's.
void TAdvEdit::Change() {
    // Only one flagged notification is dropped before the flag is cleared, so only the change
    // caused by the field's own write is hidden.
    if (swallowNextChange_) {
        swallowNextChange_ = false;
        return;
    }
    TCustomEdit::Change();
    if (!HasState(csLoading) && showError_)
        SetError(!ValidateText(GetText()));
    if (transparent_)
        Invalidate();
    UpdateUrlLook();
}

std::string TAdvEdit::GetText() const {
    // Text reads back only the value; ValueText cuts the prefix and suffix.
    return ValueText(Settings(), TWinControl::GetText());
}

// A stored layout writes its numbers with a decimal point on every machine; read back, they take
// the locale's separator, so "2.00" shows as 2,00 where the comma is the decimal separator.
void TAdvEdit::SetText(const std::string& Value) {
    std::string value = Value;
    const bool decimal = settings_.EditType == etFloat || settings_.EditType == etMoney;
    // The replacement applies only to float and money fields while loading, and only to the first
    // '.'; at other times the value is taken as written.
    if (HasState(csLoading) && decimal) {
        const std::string separator = CurrentRegionalSettings().decimalSeparator;
        if (const size_t point = value.find('.'); point != std::string::npos)
            value.replace(point, 1, separator);
    }
    // A Text write leaves the field unmodified even when the written text is formatted differently
    // from the one given.
    Apply(TextWrite(Settings(), value));
    SetModified(false);
    UpdateUrlLook();
}

double TAdvEdit::ValueAsFloat() const {
    // The value text is parsed according to the type, and a text that cannot be parsed gives 0.
    return controls::ValueAsFloat(Settings(), GetText());
}

void TAdvEdit::SetValueAsFloat(double Value) {
    // The current content is passed so that types holding no number keep their text; the field is
    // marked modified either way.
    Apply(ValueAsFloatWrite(Settings(), Content(), Value));
    SetModified(true);
}

void TAdvEdit::SetEditType(TAdvEditType Value) {
    // Setting the same type does nothing and keeps the value.
    if (Value == settings_.EditType)
        return;
    settings_.EditType = Value;
    // While loading, the type is only stored and the content is left as it is.
    if (!HasState(csLoading))
        Apply(ContentForNewEditType(Settings(), Content()));
}

void TAdvEdit::SetPrecision(int Value) {
    // The test runs on the old settings, so it compares the new precision with the stored one and
    // checks the type.
    if (!PrecisionWriteApplies(Settings(), int16_t(Value)))
        return;
    // The precision is stored before Settings() is read again, so the reformat uses the new value.
    settings_.Precision = int16_t(Value);
    if (!HasState(csLoading))
        Apply(ReformatForPrecision(Settings(), Content()));
}

void TAdvEdit::SetPrefix(const std::string& Value) {
    // The value is read with the old prefix still in place; read after the change, the old prefix
    // would stay in the value.
    const std::string value = GetText();
    settings_.Prefix = Value;
    // SetText rebuilds the window text with the new prefix and leaves the field unmodified.
    SetText(value);
}

void TAdvEdit::SetSuffix(const std::string& Value) {
    // The order is the same as in SetPrefix: ViewOf cuts the suffix's length by position, so
    // reading after the change would cut the wrong number of characters.
    const std::string value = GetText();
    settings_.Suffix = Value;
    SetText(value);
}

// The value is grouped again, or ungrouped, at once.
void TAdvEdit::SetAutoThousandSeparator(bool Value) {
    // The setting is stored while loading as well, so it applies once loading ends even though no
    // regrouping runs then.
    settings_.AutoThousandSeparator = Value;
    if (HasState(csLoading) || (settings_.EditType != etFloat && settings_.EditType != etMoney))
        return;
    const TRegroupResult regrouped = RegroupMoneyText(Settings(), Content());
    // The flag is set before Apply so that the change notification Apply causes is the one
    // swallowed; an unchanged text leaves the flag clear.
    swallowNextChange_ = regrouped.Changed;
    Apply(regrouped.Content);
}

void TAdvEdit::SetEditAlign(TEditAlign Value) {
    if (Value == editAlign_)
        return;
    editAlign_ = Value;
    // The alignment is a window style read in CreateParams, so the window must be created again.
    RecreateWnd();
    SetWidth(Width() + 1); // lays the field out again
    SetWidth(Width() - 1);
}

// One line of text all the same: the multi-line style is what lets the edit align it.
void TAdvEdit::CreateParams(TCreateParams& Params) {
    TCustomEdit::CreateParams(Params);
    // The password type keeps a single-line window.
    if (settings_.EditType != etPassword)
        Params.Style |= ES_MULTILINE;
    // ES_RIGHT and ES_CENTER exclude each other, so each clears the other; eaLeft and eaDefault
    // keep TCustomEdit's style.
    if (editAlign_ == eaRight)
        Params.Style = (Params.Style & ~ES_CENTER) | ES_RIGHT;
    if (editAlign_ == eaCenter)
        Params.Style = (Params.Style & ~ES_RIGHT) | ES_CENTER;
}

void TAdvEdit::Loaded() {
    TCustomEdit::Loaded();
    // The normal colors are captured after the stored properties are in, and they are what focus,
    // error and enabled changes restore.
    normalColor_ = Color();
    normalFontColor_ = Font()->Color();
    if (flat_)
        ApplyFlatLook();
    PlaceLabel();
    UpdateUrlLook();
}

bool TAdvEdit::HandleMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_CHAR:
        // Typed characters and key presses never reach the edit directly; the filters decide what
        // it sees, and returning true marks the message as handled.
        FilterCharacter(Message);
        return true;
    case WM_KEYDOWN:
        KeyPressed(Message);
        return true;
    case WM_PASTE:
        PasteFromClipboard();
        return true;
    case WM_COPY:
        // A refused copy or cut is still reported as handled, so the edit never sees it.
        return ClipboardCommandAllowed(OnClipboardCopy) ? TCustomEdit::HandleMessage(Message) : true;
    case WM_CUT:
        return ClipboardCommandAllowed(OnClipboardCut) ? TCustomEdit::HandleMessage(Message) : true;
    case WM_SETFOCUS:
        FocusGained(Message);
        return true;
    case WM_KILLFOCUS:
        FocusLost(Message);
        return true;
    case CM_WANTSPECIALKEY:
        // Escape is claimed, through Result 1, only when it restored the entry text; otherwise the
        // base handling decides.
        if (Message.WParam == VK_ESCAPE && UndoOnEscape()) {
            Message.Result = 1;
            return true;
        }
        return TCustomEdit::HandleMessage(Message);
    case CM_VISIBLECHANGED:
        if (label_)
            label_->SetVisible(Visible());
        return TCustomEdit::HandleMessage(Message);
    case CM_ENABLEDCHANGED:
        if (label_)
            label_->SetEnabled(Enabled() || labelAlwaysEnabled_);
        if (!HasState(csLoading))
            TControl::SetColor(Enabled() ? normalColor_ : disabledColor_);
        return TCustomEdit::HandleMessage(Message);
    default:
        // The look's messages are tried first, and the base class handles only what they leave.
        return LookMessage(Message) || TCustomEdit::HandleMessage(Message);
    }
}

void TAdvEdit::FilterCharacter(TMessage& Message) {
    // One settings snapshot serves both FilterKey and AfterKey, so both judge the key with the
    // same separators.
    const TAdvEditSettings settings = Settings();
    // A negative key state means the key is down.
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const TKeyDecision decision =
        FilterKey(settings, {Content(), char32_t(Message.WParam), Message.LParam, ctrl});
    if (decision.CallKeyPress && OnKeyPress) {
        // The handler receives a copy, so a character it changes has no effect on the decision.
        char32_t copy = decision.Character;
        OnKeyPress(this, copy);
    }
    // A refused key stops here: nothing more is applied and the edit never sees the character.
    if (decision.Verdict == TKeyVerdict::Refused)
        return;
    if (decision.Content)
        Apply(*decision.Content);
    if (decision.Modified)
        SetModified(*decision.Modified);
    if (decision.Verdict == TKeyVerdict::Passed)
        PassCharacter(Message, decision.Character, ctrl);
    if (!decision.RunAfterSteps)
        return;
    // The after steps read the content again because the edit has just processed the character.
    const TAfterKeyResult after = AfterKey(settings, decision, Content(), Modified());
    // The flag is always assigned, so a flag left from an earlier key is replaced.
    swallowNextChange_ = after.SwallowNextChange;
    if (after.Content)
        Apply(*after.Content);
    if (after.SetModified)
        SetModified(true);
    // The Tab is posted rather than sent, so it arrives as a key press of its own after this
    // message is finished.
    if (after.PostTab)
        PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
}

void TAdvEdit::PassCharacter(TMessage& Message, char32_t character, bool ctrl) {
    // With Ctrl held, a clipboard control character is sent to the field as its clipboard message,
    // so it passes through HandleMessage and the clipboard hooks.
    if (const UINT command = ctrl ? clipboardCommand(character) : 0) {
        SendMessage(Handle(), command, 0, 0);
        return;
    }
    // The edit gets the character the rule decided on, which may differ from the one typed.
    Message.WParam = WPARAM(character);
    TCustomEdit::HandleMessage(Message);
}

void TAdvEdit::KeyPressed(TMessage& Message) {
    const TAdvEditSettings settings = Settings();
    const TKeyDown key{Content(), UINT(Message.WParam), GetKeyState(VK_SHIFT) < 0,
                       GetKeyState(VK_CONTROL) < 0};
    // Clipboard keys are checked before any other rule and go through the field's clipboard
    // messages.
    if (const UINT command = clipboardCommand(key.Key, key.ShiftHeld, key.CtrlHeld)) {
        SendMessage(Handle(), command, 0, 0);
        return;
    }
    const TKeyDownDecision decision = KeyDownRule(settings, key, IsWindowVisible(Handle()));
    if (decision.Content)
        Apply(*decision.Content);
    if (decision.SetModified)
        SetModified(true);
    if (decision.PostTab)
        PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
    // A swallowed key still applies the rule's content, modified state and Tab; only the edit does
    // not see it.
    if (decision.Verdict == TKeyDownVerdict::Swallowed)
        return;
    Message.WParam = WPARAM(decision.Key);
    TCustomEdit::HandleMessage(Message);
    // The after step sees the content the edit left after handling the key.
    const TAfterKeyDown after = AfterKeyDown(settings, decision.Key, Content());
    swallowNextChange_ = after.SwallowNextChange;
    if (after.Content)
        Apply(*after.Content);
}

// The field's own paste: the edit's would let in what the type cannot hold.
void TAdvEdit::PasteFromClipboard() {
    const TPasteRequest request{Content(), ClipboardText(Handle()), ReadOnly(), MaxLength()};
    // With no handler, approve stays an empty function.
    TPasteApproval approve;
    if (OnClipboardPaste)
        approve = [this](const std::string& text) {
            // allow starts true, so the handler only has to clear it to refuse.
            bool allow = true;
            OnClipboardPaste(this, text, allow);
            return allow;
        };
    const TPasteResult result = Paste(Settings(), request, approve);
    // No content means nothing changes: neither the text nor the modified state.
    if (!result.Content)
        return;
    Apply(*result.Content);
    SetModified(true);
}

bool TAdvEdit::ClipboardCommandAllowed(const TClipboardEvent& event) {
    bool allow = true;
    // Without a handler every copy and cut is allowed; a handler sees only the selected part of
    // the value.
    if (event)
        event(this, SelectedValueText(Settings(), Content()), allow);
    return allow;
}

// Escape brings back the text the field had when it was entered.
bool TAdvEdit::UndoOnEscape() {
    // The owner may not be a form, in which case the cast gives null and only CanUndo decides.
    const TCustomForm* form = dynamic_cast<const TCustomForm*>(Owner());
    // A form with KeyPreview keeps Escape for itself.
    if (!settings_.CanUndo || (form && form->KeyPreview()))
        return false;
    // SetText rebuilds the window from entryText_ and leaves the field unmodified.
    SetText(entryText_);
    if (focusFontColor_ != clNone)
        Font()->SetColor(focusFontColor_);
    SelectOnEntry();
    SetModified(false);
    return true;
}

std::string TAdvEdit::LabelCaption() const {
    // Before any caption has been written there is no label, and the caption reads as empty.
    return label_ ? label_->Caption() : std::string();
}

void TAdvEdit::SetLabelCaption(const std::string& Value) {
    // The label is created by the first caption write, even an empty caption, and it receives the
    // field's label font, handlers and parent.
    if (!label_) {
        label_ = new TLabel(this); // owned by the field, freed with it
        label_->SetFocusControl(this);
        label_->Font()->Assign(labelFont_);
        // The label's clicks are reported as the field's own, with the field as sender.
        label_->OnClick = [this](TObject*) {
            if (OnLabelClick)
                OnLabelClick(this);
        };
        label_->OnDblClick = [this](TObject*) {
            if (OnLabelDblClick)
                OnLabelDblClick(this);
        };
        // The label is a sibling of the field, so both share one parent and one coordinate space,
        // which PlaceLabel relies on.
        label_->SetParent(Parent());
    }
    label_->SetCaption(Value);
    PlaceLabel();
}

void TAdvEdit::SetLabelAlwaysEnabled(bool Value) {
    labelAlwaysEnabled_ = Value;
    // The label follows the same rule that CM_ENABLEDCHANGED applies.
    if (label_)
        label_->SetEnabled(Enabled() || Value);
}

void TAdvEdit::SetLabelPosition(TLabelPosition Value) {
    labelPosition_ = Value;
    PlaceLabel();
}

void TAdvEdit::SetLabelMargin(int Value) {
    labelMargin_ = Value;
    PlaceLabel();
}

void TAdvEdit::SetLabelTransparent(bool Value) {
    labelTransparent_ = Value;
    PlaceLabel();
}

void TAdvEdit::SetParent(TWinControl* AParent) {
    // The label moves with the field to the new parent.
    TCustomEdit::SetParent(AParent);
    if (label_)
        label_->SetParent(AParent);
}

void TAdvEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    // The label follows the field, and the text margins are set again for the new size.
    PlaceLabel();
    SetTextMargins(flat_);
}

// Halves are truncated toward zero, as integer division does.
void TAdvEdit::PlaceLabel() {
    if (!label_)
        return;
    label_->SetTransparent(labelTransparent_);
    const int width = label_->Width(), height = label_->Height(), margin = labelMargin_;
    // Top 100, Height 21 and a label 13 high give centredTop = 100 + 4 = 104.
    const int centredTop = Top() + (Height() - height) / 2;
    const int below = Top() + Height() + margin, above = Top() - height - margin;
    // leftOf ends the label margin pixels before the field: Left 50, width 40 and margin 4 give 6.
    const int leftOf = Left() - width - margin, centredLeft = Left() + (Width() - width) / 2;
    switch (labelPosition_) {
    case lpLeftTop:
        label_->SetBounds(leftOf, Top(), width, height);
        break;
    case lpLeftCenter:
        label_->SetBounds(leftOf, centredTop, width, height);
        break;
    case lpLeftBottom:
        label_->SetBounds(leftOf, Top() + Height() - height, width, height);
        break;
    case lpTopLeft:
        label_->SetBounds(Left(), above, width, height);
        break;
    case lpBottomLeft:
        label_->SetBounds(Left(), below, width, height);
        break;
    case lpLeftTopLeft:
        // The positions ending in Left start the label margin pixels to the left of the field's
        // left edge, whatever the label's width.
        label_->SetBounds(Left() - margin, Top(), width, height);
        break;
    case lpLeftCenterLeft:
        label_->SetBounds(Left() - margin, centredTop, width, height);
        break;
    case lpLeftBottomLeft:
        label_->SetBounds(Left() - margin, Top() + Height() - height, width, height);
        break;
    case lpTopCenter:
        label_->SetBounds(centredLeft, above, width, height);
        break;
    case lpBottomCenter:
        label_->SetBounds(centredLeft, below, width, height);
        break;
    }
    // The label's visibility is made to match the field's each time it is placed.
    label_->SetVisible(Visible());
}

} // namespace fundara::controls

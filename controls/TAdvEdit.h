#pragma once

#include "controls/AdvEditKeyFilter.h"
#include "controls/AdvEditTypes.h"
#include "framework/controls/TCustomEdit.h"
#include "framework/controls/THintInfo.h"
#include "framework/controls/TLabel.h"
#include "framework/graphics/TCanvas.h"

#include <functional>
#include <optional>
#include <string>

namespace fundara::controls {

using framework::TColor;

enum TEditAlign { eaLeft, eaRight, eaDefault, eaCenter };
enum TLabelPosition {
    lpLeftTop,
    lpLeftCenter,
    lpLeftBottom,
    lpTopLeft,
    lpBottomLeft,
    lpLeftTopLeft,
    lpLeftCenterLeft,
    lpLeftBottomLeft,
    lpTopCenter,
    lpBottomCenter
};

// Sees the text a clipboard command would take or make, and may refuse it.
using TClipboardEvent = std::function<void(framework::TObject* Sender, const std::string& Text, bool& Allow)>;

// Sees the address a click on a field with the URL look would open, and may keep it from opening.
using TURLClickEvent = std::function<void(framework::TObject* Sender, const std::string& URL, bool& Show)>;

// Sees a value text and may answer that it is not valid.
using TValueValidateEvent =
    std::function<void(framework::TObject* Sender, const std::string& Value, bool& IsValid)>;

// The labelled numeric input field. The value rules (what a typed character does, how a value is
// written and read) are pure functions over the field's settings and content; this control feeds
// them its window's text and selection and applies what they answer. It also keeps the focus
// look and an attached label that follows the field wherever it goes. Its look (focus colours,
// alignment and width while focused, borders, flat and transparent modes, the hint of an empty
// field, the error underline and the URL look) lives in TAdvEditLook.cpp.
class TAdvEdit : public framework::TCustomEdit {
    FUNDARA_CLASS()
public:
    explicit TAdvEdit(framework::TComponent* AOwner);

    TAdvEditType EditType() const { return settings_.EditType; }
    void SetEditType(TAdvEditType Value);
    int Precision() const { return settings_.Precision; }
    void SetPrecision(int Value);
    bool Signed() const { return settings_.Signed; }
    void SetSigned(bool Value) { settings_.Signed = Value; }
    const std::string& Prefix() const { return settings_.Prefix; }
    void SetPrefix(const std::string& Value);
    const std::string& Suffix() const { return settings_.Suffix; }
    void SetSuffix(const std::string& Value);
    bool CanUndo() const { return settings_.CanUndo; }
    void SetCanUndo(bool Value) { settings_.CanUndo = Value; }
    int LengthLimit() const { return settings_.LengthLimit; }
    void SetLengthLimit(int Value) { settings_.LengthLimit = int16_t(Value); }
    bool TabOnFullLength() const { return settings_.TabOnFullLength; }
    void SetTabOnFullLength(bool Value) { settings_.TabOnFullLength = Value; }
    bool ExcelStyleDecimalSeparator() const { return settings_.ExcelStyleDecimalSeparator; }
    void SetExcelStyleDecimalSeparator(bool Value) { settings_.ExcelStyleDecimalSeparator = Value; }
    bool AutoThousandSeparator() const { return settings_.AutoThousandSeparator; }
    void SetAutoThousandSeparator(bool Value);
    const std::string& ValidChars() const { return settings_.ValidChars; }
    void SetValidChars(const std::string& Value) { settings_.ValidChars = Value; }
    bool ReturnIsTab() const { return settings_.ReturnIsTab; }
    void SetReturnIsTab(bool Value) { settings_.ReturnIsTab = Value; }

    // The value text: the window text without prefix and suffix.
    std::string GetText() const override;
    void SetText(const std::string& Value) override;
    double ValueAsFloat() const;
    void SetValueAsFloat(double Value);
    bool IsModified() const { return isModified_; }
    void SetModified(bool Value);
    bool ShowModified() const { return showModified_; }
    void SetShowModified(bool Value) { showModified_ = Value; }
    TColor ModifiedColor() const { return modifiedColor_; }
    void SetModifiedColor(TColor Value) { modifiedColor_ = Value; }
    bool IsError() const { return isError_; }
    void SetError(bool Value);
    bool ShowError() const { return showError_; }
    void SetShowError(bool Value) { showError_ = Value; }
    TColor ErrorColor() const { return errorColor_; }
    void SetErrorColor(TColor Value) { errorColor_ = Value; }
    TColor ErrorFontColor() const { return errorFontColor_; }
    void SetErrorFontColor(TColor Value) { errorFontColor_ = Value; }
    virtual bool ValidateText(const std::string& Value);

    // The colour the field returns to: a focus, error or disabled colour shows over it for a while.
    void SetColor(TColor Value) override;
    TEditAlign EditAlign() const { return editAlign_; }
    void SetEditAlign(TEditAlign Value);
    TEditAlign FocusAlign() const { return focusAlign_; }
    void SetFocusAlign(TEditAlign Value) { focusAlign_ = Value; }
    TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(TColor Value) { focusColor_ = Value; }
    TColor FocusFontColor() const { return focusFontColor_; }
    void SetFocusFontColor(TColor Value) { focusFontColor_ = Value; }
    bool FocusBorder() const { return focusBorder_; }
    void SetFocusBorder(bool Value);
    TColor FocusBorderColor() const { return focusBorderColor_; }
    void SetFocusBorderColor(TColor Value);
    int FocusWidthInc() const { return focusWidthInc_; }
    void SetFocusWidthInc(int Value) { focusWidthInc_ = Value; }
    bool FocusLabel() const { return focusLabel_; }
    void SetFocusLabel(bool Value) { focusLabel_ = Value; }
    // A value too wide for the field shows whole in its hint, over the field.
    bool HintShowLargeText() const { return hintShowLargeText_; }
    void SetHintShowLargeText(bool Value) { hintShowLargeText_ = Value; }
    bool AutoFocus() const { return autoFocus_; }
    void SetAutoFocus(bool Value) { autoFocus_ = Value; }
    TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor Value);
    bool Flat() const { return flat_; }
    void SetFlat(bool Value);
    TColor FlatLineColor() const { return flatLineColor_; }
    void SetFlatLineColor(TColor Value);
    bool FlatParentColor() const { return flatParentColor_; }
    void SetFlatParentColor(bool Value);
    bool SoftBorder() const { return softBorder_; }
    void SetSoftBorder(bool Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    const std::string& EmptyText() const { return emptyText_; }
    void SetEmptyText(const std::string& Value);
    // The underlined characters count from the first character of the value.
    int ErrorMarkerPos() const { return errorMarkerPos_; }
    void SetErrorMarkerPos(int Value);
    int ErrorMarkerLen() const { return errorMarkerLen_; }
    void SetErrorMarkerLen(int Value);
    bool ShowURL() const { return showUrl_; }
    void SetShowURL(bool Value);
    TColor URLColor() const { return urlColor_; }
    void SetURLColor(TColor Value) { urlColor_ = Value; }

    std::string LabelCaption() const;
    void SetLabelCaption(const std::string& Value);
    TLabelPosition LabelPosition() const { return labelPosition_; }
    void SetLabelPosition(TLabelPosition Value);
    int LabelMargin() const { return labelMargin_; }
    void SetLabelMargin(int Value);
    framework::TFont* LabelFont() { return &labelFont_; }
    bool LabelTransparent() const { return labelTransparent_; }
    void SetLabelTransparent(bool Value);
    bool LabelAlwaysEnabled() const { return labelAlwaysEnabled_; }
    void SetLabelAlwaysEnabled(bool Value);
    framework::TLabel* AttachedLabel() const { return label_; }

    void SetParent(framework::TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    TClipboardEvent OnClipboardCopy;
    TClipboardEvent OnClipboardCut;
    TClipboardEvent OnClipboardPaste;
    TValueValidateEvent OnValueValidate;
    // Called before an address is opened; Show false keeps it from opening.
    TURLClickEvent OnURLClick;
    framework::TNotifyEvent OnLabelClick;
    framework::TNotifyEvent OnLabelDblClick;

    std::string Version() const { return std::string(AdvEditVersion); }
    void SetVersion(const std::string&) {}

protected:
    void CreateParams(framework::TCreateParams& Params) override;
    void CreateWindowHandle() override;
    bool HandleMessage(framework::TMessage& Message) override;
    void Loaded() override;
    void Change() override;
    virtual void DoValueValidate(const std::string& Value, bool& IsValid);

private:
    TAdvEditSettings Settings() const;
    TEditContent Content() const;
    void Apply(const TEditContent& content);
    void SetErrorColors();
    bool ErrorShown() const { return showError_ && isError_; }
    void FilterCharacter(framework::TMessage& Message);
    void PassCharacter(framework::TMessage& Message, char32_t character, bool ctrl);
    void KeyPressed(framework::TMessage& Message);
    void FocusGained(framework::TMessage& Message);
    void FocusLost(framework::TMessage& Message);
    // The handling the field builds on: the edit's, or the platform's where the edit has none.
    void Inherited(framework::TMessage& Message);
    bool LookMessage(framework::TMessage& Message);
    void SelectOnEntry();
    void SwitchAlignmentForFocus();
    void RestoreAlignment();
    void SetLabelBold(bool Value);
    void NudgeWidth();
    void Redraw();
    void SetTextMargins(bool flat);
    void ApplyFlatLook();
    void RemoveFlatLook();
    void PaintOverClient();
    void DrawHoverBorder();
    void DrawEmptyText(framework::TCanvas& canvas);
    void DrawErrorMarker(framework::TCanvas& canvas);
    void PaintParentBackground(platform::HDC dc);
    void MouseEntered(framework::TMessage& Message);
    void ShowLargeText(framework::THintInfo& Info);
    void MouseLeft(framework::TMessage& Message);
    void UpdateUrlLook();
    void OpenUrl();
    bool UndoOnEscape();
    void PasteFromClipboard();
    bool ClipboardCommandAllowed(const TClipboardEvent& event);
    void PlaceLabel();

    TAdvEditSettings settings_;
    TEditAlign editAlign_ = eaLeft;
    TEditAlign focusAlign_ = eaDefault;
    std::optional<TEditAlign> alignBeforeFocus_; // set while a focus alignment is shown
    bool alignSwitching_ = false;
    TColor focusColor_ = framework::clNone;
    TColor focusFontColor_ = framework::clWindowText;
    bool focusBorder_ = false;
    TColor focusBorderColor_ = framework::clNone;
    int focusWidthInc_ = 0;
    bool focusLabel_ = false;
    bool hintShowLargeText_ = false;
    bool autoFocus_ = false;
    TColor disabledColor_ = framework::clSilver;
    bool flat_ = false;
    TColor flatLineColor_ = framework::clBlack;
    bool flatParentColor_ = true;
    bool softBorder_ = false;
    std::optional<TColor> colourBeforeFlat_; // the colour a parent-coloured flat field took over
    framework::TBorderStyle borderBeforeFlat_ = framework::bsSingleBorder;
    bool transparent_ = false;
    std::string emptyText_;
    int errorMarkerPos_ = 0;
    int errorMarkerLen_ = 0;
    bool showUrl_ = false;
    TColor urlColor_ = framework::clBlue;
    bool urlLook_ = false;
    bool laterWindows_ = false;
    TColor normalColor_ = framework::clWindow;
    TColor normalFontColor_ = framework::clWindowText;
    TLabelPosition labelPosition_ = lpLeftTop;
    int labelMargin_ = 4;
    bool labelTransparent_ = false;
    bool labelAlwaysEnabled_ = false;
    framework::TFont labelFont_;
    framework::TLabel* label_ = nullptr;
    std::string entryText_;
    bool isModified_ = false;
    bool showModified_ = false;
    TColor modifiedColor_ = framework::clHighlight;
    bool isError_ = false;
    bool showError_ = false;
    TColor errorColor_ = framework::clRed;
    TColor errorFontColor_ = framework::clWhite;
    bool validating_ = false;
    bool swallowNextChange_ = false;
};

} // namespace fundara::controls

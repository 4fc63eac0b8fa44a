#pragma once

#include "controls/AdvEditKeyFilter.h"
#include "controls/AdvEditTypes.h"
#include "framework/controls/TCustomEdit.h"
#include "framework/controls/TLabel.h"

#include <functional>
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

// Sees a value text and may answer that it is not valid.
using TValueValidateEvent =
    std::function<void(framework::TObject* Sender, const std::string& Value, bool& IsValid)>;

// The labelled numeric input field. The value rules (what a typed character does, how a value is
// written and read) are pure functions over the field's settings and content; this control feeds
// them its window's text and selection and applies what they answer. It also keeps the focus
// look and an attached label that follows the field wherever it goes.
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

    TEditAlign EditAlign() const { return editAlign_; }
    void SetEditAlign(TEditAlign Value);
    TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(TColor Value) { focusColor_ = Value; }
    TColor FocusFontColor() const { return focusFontColor_; }
    void SetFocusFontColor(TColor Value) { focusFontColor_ = Value; }
    bool FocusBorder() const { return focusBorder_; }
    void SetFocusBorder(bool Value) { focusBorder_ = Value; }
    TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor Value) { disabledColor_ = Value; }

    std::string LabelCaption() const;
    void SetLabelCaption(const std::string& Value);
    TLabelPosition LabelPosition() const { return labelPosition_; }
    void SetLabelPosition(TLabelPosition Value);
    int LabelMargin() const { return labelMargin_; }
    void SetLabelMargin(int Value);
    framework::TFont* LabelFont() { return &labelFont_; }
    bool LabelAlwaysEnabled() const { return labelAlwaysEnabled_; }
    void SetLabelAlwaysEnabled(bool Value);
    framework::TLabel* AttachedLabel() const { return label_; }

    void SetParent(framework::TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    TClipboardEvent OnClipboardCopy;
    TClipboardEvent OnClipboardCut;
    TClipboardEvent OnClipboardPaste;
    TValueValidateEvent OnValueValidate;

    std::string Version() const { return std::string(AdvEditVersion); }
    void SetVersion(const std::string&) {}

protected:
    void CreateParams(framework::TCreateParams& Params) override;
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
    void FocusColours();
    void FilterCharacter(framework::TMessage& Message);
    void PassCharacter(framework::TMessage& Message, char32_t character, bool ctrl);
    void KeyPressed(framework::TMessage& Message);
    void FocusGained(framework::TMessage& Message);
    void FocusLost(framework::TMessage& Message);
    bool UndoOnEscape();
    void PasteFromClipboard();
    bool ClipboardCommandAllowed(const TClipboardEvent& event);
    void PlaceLabel();

    TAdvEditSettings settings_;
    TEditAlign editAlign_ = eaLeft;
    TColor focusColor_ = framework::clNone;
    TColor focusFontColor_ = framework::clWindowText;
    bool focusBorder_ = false;
    TColor disabledColor_ = framework::clSilver;
    TColor normalColor_ = framework::clWindow;
    TColor normalFontColor_ = framework::clWindowText;
    TLabelPosition labelPosition_ = lpLeftTop;
    int labelMargin_ = 4;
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

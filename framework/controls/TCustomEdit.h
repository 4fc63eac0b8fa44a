#pragma once

#include "framework/controls/TWinControl.h"

namespace fundara::framework {

enum TBorderStyle { bsNoBorder, bsSingleBorder };

// A one-line text field on the platform's edit control: the text, the selection, the modified
// flag and OnChange, which fires on every change of the text by the user or the program.
class TCustomEdit : public TWinControl {
    FUNDARA_CLASS()
public:
    explicit TCustomEdit(TComponent* AOwner);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int Value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool Value);
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool Value) { autoSelect_ = Value; }
    char32_t PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char32_t Value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle Value);

    bool Modified();
    void SetModified(bool Value);
    // Positions count characters of the text.
    int SelStart();
    int SelLength();
    void SetSelStart(int Value);
    void SetSelLength(int Value);
    void SelectAll();
    void Clear() { SetText(""); }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void Undo();

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWindowHandle() override;
    bool HandleMessage(TMessage& Message) override;
    virtual void Change();

private:
    std::pair<int, int> Selection();

    int maxLength_ = 0;
    bool readOnly_ = false;
    bool autoSelect_ = true;
    char32_t passwordChar_ = 0;
    TBorderStyle borderStyle_ = bsSingleBorder;
};

class TEdit : public TCustomEdit {
    FUNDARA_CLASS()
public:
    using TCustomEdit::TCustomEdit;
};

const TEnumInfo& BorderStyleInfo();

} // namespace fundara::framework

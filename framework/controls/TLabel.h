#pragma once

#include "framework/controls/TGraphicControl.h"

namespace fundara::framework {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// Text painted on its parent. With AutoSize the label fits its text: a right-aligned one keeps
// its right edge, any other its left edge. A label that is not transparent fills its bounds
// with its colour first; "&" underlines the next letter unless ShowAccelChar is off.
class TLabel : public TGraphicControl {
    FUNDARA_CLASS()
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool Value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool Value);
    TWinControl* FocusControl() const { return focusControl_; }
    // The control Alt and the caption's underlined letter focus; forgotten when it goes.
    void SetFocusControl(TWinControl* Value);
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void Paint() override;
    void Loaded() override;
    bool HandleMessage(TMessage& Message) override;

private:
    platform::UINT TextFormat() const;
    void AdjustBounds();

    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
};

const TEnumInfo& AlignmentInfo();

} // namespace fundara::framework

#pragma once

#include "framework/controls/TWinControl.h"
#include "platform/controls/ControlStyles.h"

namespace fundara::framework {

// A check box or radio button on the platform's button control. The framework keeps the check
// itself (the platform buttons are the non-automatic kinds), so that a check set before the
// window exists, or by the program, reaches the window and runs OnClick like a click does.
class TButtonControl : public TWinControl {
    FUNDARA_CLASS()
public:
    explicit TButtonControl(TComponent* AOwner);

    bool Checked() const { return check_ == platform::BST_CHECKED; }
    virtual void SetChecked(bool Value);

protected:
    void CreateWindowHandle() override;
    bool HandleMessage(TMessage& Message) override;
    bool ClicksOnMouseUp() const override { return false; }
    // What a click on the window does to the check.
    virtual void Toggle() = 0;
    // Keeps the check and shows it; false when it was already so.
    bool StoreCheck(bool Value);
    // The same for the platform's check states (BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE).
    bool StoreCheckState(platform::WPARAM Value);
    platform::WPARAM CheckState() const { return check_; }

private:
    platform::WPARAM check_ = platform::BST_UNCHECKED;
};

} // namespace fundara::framework

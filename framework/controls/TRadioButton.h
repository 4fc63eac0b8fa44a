#pragma once

#include "framework/controls/TButtonControl.h"

namespace fundara::framework {

// One of a group of choices: the radio buttons with the same parent form the group, and
// checking one unchecks the others. OnClick runs when a button becomes the checked one.
class TRadioButton : public TButtonControl {
    FUNDARA_CLASS()
public:
    explicit TRadioButton(TComponent* AOwner);

    void SetChecked(bool Value) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Toggle() override { SetChecked(true); }
    // The arrow keys move to the next (Down, Right) or previous (Up, Left) button of the group,
    // round its ends, and check it.
    bool WantsKey(platform::WORD key) override;
    void KeyDown(platform::WORD& Key, TShiftState Shift) override;

private:
    void UncheckSiblings();
};

} // namespace fundara::framework

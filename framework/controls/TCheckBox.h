#pragma once

#include "framework/controls/TButtonControl.h"

namespace fundara::framework {

// A box that a click checks and unchecks; every change of the check runs OnClick.
class TCheckBox : public TButtonControl {
    FUNDARA_CLASS()
public:
    explicit TCheckBox(TComponent* AOwner);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Toggle() override { SetChecked(!Checked()); }
};

} // namespace fundara::framework

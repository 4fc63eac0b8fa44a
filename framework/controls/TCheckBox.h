#pragma once

#include "framework/controls/TButtonControl.h"

namespace fundara::framework {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A box that a click checks and unchecks; every change of the check runs OnClick. With
// AllowGrayed a click goes on from checked to grayed (neither yes nor no) and from there back to
// unchecked; the program may set the grayed state either way.
class TCheckBox : public TButtonControl {
    FUNDARA_CLASS()
public:
    explicit TCheckBox(TComponent* AOwner);

    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool Value) { allowGrayed_ = Value; }
    TCheckBoxState State() const { return TCheckBoxState(CheckState()); }
    void SetState(TCheckBoxState Value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Toggle() override;

private:
    bool allowGrayed_ = false;
};

} // namespace fundara::framework

/*
 * Describes TCheckBox to the stored-layout reader with AllowGrayed and a three-valued State, and
 * moves the check on each click. State reads the check stored by TButtonControl cast to
 * TCheckBoxState, which relies on cbUnchecked, cbChecked and cbGrayed having the values of
 * BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE (0, 1, 2). Every change goes through SetState,
 * so a click and a change made by the program both run OnClick once.
 */
#include "framework/controls/TCheckBox.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/controls/ControlStyles.h"

namespace fundara::framework {

namespace {

// The names are listed in the order of the enum values they stand for.
const TEnumInfo stateInfo{"TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"}};

} // namespace

FUNDARA_DEFINE_CLASS(TCheckBox, [] {
    return TClassBuilder<TCheckBox>("TCheckBox", &TButtonControl::StaticClass())
        .Creatable()
        .Boolean("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed)
        .Enumeration("State", stateInfo, &TCheckBox::State, &TCheckBox::SetState)
        .Build();
})

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
    // Starts at 97 by 17 pixels.
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState Value) {
    // As with SetChecked, OnClick runs only on a real change and not while loading; cbGrayed can
    // be set even without AllowGrayed.
    if (StoreCheckState(platform::WPARAM(Value)) && !HasState(csLoading))
        Click();
}

void TCheckBox::Toggle() {
    switch (State()) {
    case cbUnchecked:
        SetState(cbChecked);
        break;
    case cbChecked:
        // From checked a click goes to grayed only when AllowGrayed is set; otherwise it goes to
        // unchecked.
        SetState(allowGrayed_ ? cbGrayed : cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbUnchecked);
        break;
    }
}

// The platform's three-state kind, not the automatic one: the check is the framework's to keep.
void TCheckBox::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.WinClassName = "BUTTON";
    Params.Style |= platform::BS_3STATE;
}

} // namespace fundara::framework

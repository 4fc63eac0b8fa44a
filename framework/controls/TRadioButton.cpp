#include "framework/controls/TRadioButton.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/controls/ControlStyles.h"

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TRadioButton, [] {
    return TClassBuilder<TRadioButton>("TRadioButton", &TButtonControl::StaticClass()).Creatable().Build();
})

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool Value) {
    if (!StoreCheck(Value) || !Value)
        return;
    UncheckSiblings();
    if (!HasState(csLoading))
        Click();
}

void TRadioButton::UncheckSiblings() {
    if (!Parent())
        return;
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); sibling && sibling != this)
            sibling->SetChecked(false);
}

void TRadioButton::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.WinClassName = "BUTTON";
    Params.Style |= platform::BS_RADIOBUTTON;
}

} // namespace fundara::framework

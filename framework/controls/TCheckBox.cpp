#include "framework/controls/TCheckBox.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/controls/ControlStyles.h"

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TCheckBox, [] {
    return TClassBuilder<TCheckBox>("TCheckBox", &TButtonControl::StaticClass()).Creatable().Build();
})

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.WinClassName = "BUTTON";
    Params.Style |= platform::BS_CHECKBOX;
}

} // namespace fundara::framework

/*
 * Implements the base of check boxes and radio buttons, which keeps the check itself in check_.
 * StoreCheckState changes it, mirrors it to the window if one exists and reports whether anything
 * changed; CreateWindowHandle copies it to each new window. Clicks on the window and mnemonic
 * characters both go through Toggle, which each derived class defines.
 */
#include "framework/controls/TButtonControl.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/Windowing.h"
#include "platform/controls/ControlStyles.h"
#include "platform/text/Mnemonics.h"

namespace fundara::framework {

using namespace platform;

// Only Checked is registered here, and the class is not marked Creatable, so only derived classes
// such as TCheckBox are built from a stored layout.
FUNDARA_DEFINE_CLASS(TButtonControl, [] {
    return TClassBuilder<TButtonControl>("TButtonControl", &TWinControl::StaticClass())
        .Boolean("Checked", &TButtonControl::Checked, &TButtonControl::SetChecked)
        .Build();
})

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
    SetTabStop(true);
}

void TButtonControl::SetChecked(bool Value) {
    // OnClick runs only when the check actually changed, and never while a layout is loading, so
    // reading a stored Checked value does not fire it.
    if (StoreCheck(Value) && !HasState(csLoading))
        Click();
}

bool TButtonControl::StoreCheck(bool Value) {
    return StoreCheckState(Value ? BST_CHECKED : BST_UNCHECKED);
}

bool TButtonControl::StoreCheckState(WPARAM Value) {
    // Storing the current value again changes nothing, sends nothing to the window and returns
    // false.
    if (check_ == Value)
        return false;
    check_ = Value;
    if (HandleAllocated())
        SendMessage(Handle(), BM_SETCHECK, check_, 0);
    return true;
}

void TButtonControl::CreateWindowHandle() {
    TWinControl::CreateWindowHandle();
    // A check stored before the window existed only reaches it here.
    SendMessage(Handle(), BM_SETCHECK, check_, 0);
}

bool TButtonControl::HandleMessage(TMessage& Message) {
    if (Message.Msg == CM_DIALOGCHAR) {
        if (UnderlinesCharacter(Caption(), char32_t(Message.WParam)) && CanFocus()) {
            // A mnemonic character also moves focus to the control before the check changes.
            SetFocus();
            Toggle();
            Message.Result = 1;
        }
        return true;
    }
    if (Message.Msg != CN_COMMAND)
        return TWinControl::HandleMessage(Message);
    // Only BN_CLICKED changes the check; every other notification still counts as handled.
    if (HIWORD(Message.WParam) == BN_CLICKED)
        Toggle();
    return true;
}

} // namespace fundara::framework

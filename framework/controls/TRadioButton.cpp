/*
 * Implements the radio button over the platform BUTTON. Checking a button unchecks every other
 * TRadioButton under the same parent, and fires Click unless loading. Arrow keys move focus and
 * the check to the next radio button in dialog group order. BS_RADIOBUTTON does not check itself,
 * so only SetChecked changes the state.
 */
#include "framework/controls/TRadioButton.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/Windowing.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/DialogGroups.h"

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TRadioButton, [] {
    return TClassBuilder<TRadioButton>("TRadioButton", &TButtonControl::StaticClass()).Creatable().Build();
})

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool Value) {
    // The call goes on only if StoreCheck lets it through and it checks the button. Unchecking
    // stops here.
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

namespace {

bool isArrow(platform::WORD key) {
    return key == platform::VK_LEFT || key == platform::VK_RIGHT || key == platform::VK_UP ||
           key == platform::VK_DOWN;
}

} // namespace

bool TRadioButton::WantsKey(platform::WORD key) {
    // Claims the four arrows in addition to the keys the base class wants, so KeyDown receives
    // them.
    return isArrow(key) || TButtonControl::WantsKey(key);
}

// The dialog manager's walk through a group: the framework's windows carry no group marks, so
// the group it walks is every sibling, and the buttons among them are this button's group.
void TRadioButton::KeyDown(platform::WORD& Key, TShiftState Shift) {
    TButtonControl::KeyDown(Key, Shift);
    if (!isArrow(Key) || !Parent())
        return;
    // Left and up walk backwards through the group.
    const platform::BOOL previous = Key == platform::VK_LEFT || Key == platform::VK_UP;
    const platform::HWND self = Handle();
    // Walks until the group returns to this button or ends, and skips siblings that are not radio
    // buttons.
    for (platform::HWND next = platform::GetNextDlgGroupItem(Parent()->Handle(), self, previous);
         next && next != self; next = platform::GetNextDlgGroupItem(Parent()->Handle(), next, previous))
        if (auto* button = dynamic_cast<TRadioButton*>(FindControl(next))) {
            button->SetFocus();
            button->SetChecked(true);
            break;
        }
    // Zeroing the key keeps it from being handled again.
    Key = 0;
}

void TRadioButton::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.WinClassName = "BUTTON";
    Params.Style |= platform::BS_RADIOBUTTON;
}

} // namespace fundara::framework

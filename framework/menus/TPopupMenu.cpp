#include "framework/menus/TPopupMenu.h"

#include "framework/classes/TClassBuilder.h"

namespace fundara::framework {

using namespace platform;

FUNDARA_DEFINE_CLASS(TPopupMenu, [] {
    return TClassBuilder<TPopupMenu>("TPopupMenu", &TComponent::StaticClass())
        .Creatable()
        .Event("OnPopup", &TPopupMenu::OnPopup)
        .Build();
})

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner), items_(nullptr), window_([](TMessage&) { return false; }) {}

// The platform menu lives only while shown, so it always reflects the items as they are now
// (OnPopup may still change them). The item is clicked after the menu is gone.
void TPopupMenu::Popup(int X, int Y) {
    if (OnPopup)
        OnPopup(this);
    handle_ = CreatePopupMenu();
    for (int i = 0; i < items_.Count(); ++i)
        items_.Items(i)->AppendTo(handle_);
    const UINT command = UINT(TrackPopupMenu(handle_, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, X, Y, 0,
                                             window_.Handle(), nullptr));
    DestroyMenu(handle_);
    handle_ = nullptr;
    if (TMenuItem* chosen = command ? items_.FindCommand(command) : nullptr)
        chosen->Click();
}

} // namespace fundara::framework

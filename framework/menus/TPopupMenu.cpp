#include "framework/menus/TPopupMenu.h"

#include "framework/classes/TClassBuilder.h"

namespace fundara::framework {

using namespace platform;

FUNDARA_DEFINE_CLASS(TPopupMenu, [] {
    return TClassBuilder<TPopupMenu>("TPopupMenu", &TMenu::StaticClass())
        .Creatable()
        .Event("OnPopup", &TPopupMenu::OnPopup)
        .Build();
})

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TMenu(AOwner), window_([](TMessage& Message) { return TMenu::DispatchOwnerDraw(Message); }) {}

// The platform menu lives only while shown, so it always reflects the items as they are now
// (OnPopup may still change them). The item is clicked after the menu is gone.
void TPopupMenu::Popup(int X, int Y) {
    if (OnPopup)
        OnPopup(this);
    handle_ = CreatePopupMenu();
    Items()->RethinkHotkeys();
    for (int i = 0; i < Items()->Count(); ++i)
        Items()->Items(i)->AppendTo(handle_, Items()->Items(i)->DrawnByOwner());
    const UINT command = UINT(TrackPopupMenu(handle_, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, X, Y, 0,
                                             window_.Handle(), nullptr));
    DestroyMenu(handle_);
    handle_ = nullptr;
    if (TMenuItem* chosen = command ? Items()->FindCommand(command) : nullptr)
        chosen->Click();
}

} // namespace fundara::framework

#include "framework/menus/TMainMenu.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/forms/TCustomForm.h"

namespace fundara::framework {

using namespace platform;

FUNDARA_DEFINE_CLASS(TMainMenu, [] {
    return TClassBuilder<TMainMenu>("TMainMenu", &TMenu::StaticClass()).Creatable().Build();
})

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() {
    DestroyHandle();
}

HMENU TMainMenu::Handle() {
    if (!handle_)
        Build();
    return handle_;
}

// The bar's entries are the platform's to draw; the drop-downs are drawn by the framework when
// they show pictures or the menu is owner-drawn.
void TMainMenu::Build() {
    handle_ = CreateMenu();
    Items()->RethinkHotkeys();
    for (int i = 0; i < Items()->Count(); ++i)
        Items()->Items(i)->AppendTo(handle_, false);
}

void TMainMenu::DestroyHandle() {
    if (!handle_)
        return;
    if (window_ && GetMenu(window_) == handle_)
        SetMenu(window_, nullptr);
    DestroyMenu(std::exchange(handle_, nullptr));
}

// The platform menu is made anew and put on the bar in place of the old one.
void TMainMenu::ItemsChanged() {
    if (!handle_)
        return;
    const HMENU old = std::exchange(handle_, nullptr);
    Build();
    if (window_ && GetMenu(window_) == old)
        SetMenu(window_, handle_);
    DestroyMenu(old);
}

// Until a layout can name the form's menu, the first main menu a form's layout holds is its menu.
void TMainMenu::SetParentComponent(TComponent* Value) {
    if (auto* form = dynamic_cast<TCustomForm*>(Value); form && !form->Menu())
        form->SetMenu(this);
}

} // namespace fundara::framework

#include "framework/menus/TMainMenu.h"

#include "framework/classes/TClassBuilder.h"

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

} // namespace fundara::framework

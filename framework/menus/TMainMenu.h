#pragma once

#include "framework/menus/TMenu.h"

namespace fundara::framework {

class TCustomForm;

// The menu on a form's menu bar. The top-level items are the bar's entries, their sub-items the
// drop-downs. While a form shows it, the platform menu is made again whenever an item changes.
class TMainMenu : public TMenu {
    FUNDARA_CLASS()
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // The platform menu the form shows; made on first use.
    platform::HMENU Handle();
    // Forgets the platform menu (its window destroys it, or it is taken off and destroyed here).
    void DestroyHandle();
    // The form whose bar shows this menu; set by the form.
    void SetWindow(platform::HWND Value) { window_ = Value; }
    void ItemsChanged() override;

private:
    void Build();

    platform::HMENU handle_ = nullptr;
    platform::HWND window_ = nullptr;
};

} // namespace fundara::framework

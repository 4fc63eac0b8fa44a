#pragma once

#include "framework/controls/TUtilityWindow.h"
#include "framework/menus/TMenu.h"

namespace fundara::framework {

// A menu shown at a point on demand. Popup builds a platform menu from the items, runs it, and
// clicks the item chosen. The menu's messages go to a hidden window of its own, so that it works
// without a form.
class TPopupMenu : public TMenu {
    FUNDARA_CLASS()
public:
    explicit TPopupMenu(TComponent* AOwner);

    // The platform menu while it is shown, null otherwise.
    platform::HMENU Handle() const { return handle_; }
    platform::HWND WindowHandle() const { return window_.Handle(); }

    // Shows the menu with its top-left corner at a screen point; answers once it is closed.
    virtual void Popup(int X, int Y);

    TNotifyEvent OnPopup;

private:
    TUtilityWindow window_;
    platform::HMENU handle_ = nullptr;
};

} // namespace fundara::framework

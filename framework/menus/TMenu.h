#pragma once

#include "framework/controls/ControlMessages.h"
#include "framework/menus/TMenuItem.h"

namespace fundara::framework {

class TImageList;

// What main menus and popup menus share: the items below Items, the image list their entries
// show pictures from, whether captions get accelerators of their own, whether the entries are
// drawn by the framework (and so by OnDrawItem handlers), and the shortcut keys of the items.
class TMenu : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    TMenuItem* Items() { return &items_; }
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* Value);
    // maAutomatic or maManual; maParent reads as maAutomatic.
    TMenuAutoFlag AutoHotkeys() const { return autoHotkeys_; }
    void SetAutoHotkeys(TMenuAutoFlag Value);
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool Value);
    // Entries with pictures or an owner-draw menu are drawn by the framework.
    bool DrawsItems() const { return ownerDraw_ || images_; }

    // Clicks the item whose shortcut the key makes with the modifiers, when it can be reached;
    // answers whether one was clicked.
    bool IsShortCut(platform::WORD Key, TShiftState Shift);
    // Called whenever an item below changed, was added or removed.
    virtual void ItemsChanged() {}

    // The item with that command number in any menu.
    static TMenuItem* FindItem(platform::UINT command);
    // Measures or draws a menu entry for the window that received WM_MEASUREITEM or
    // WM_DRAWITEM; answers false for messages about anything but menu entries of these menus.
    static bool DispatchOwnerDraw(TMessage& Message);

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TMenuItem items_;
    TImageList* images_ = nullptr;
    TMenuAutoFlag autoHotkeys_ = maAutomatic;
    bool ownerDraw_ = false;
};

} // namespace fundara::framework

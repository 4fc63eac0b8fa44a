/*
 * Holds what every menu shares and routes owner-draw messages to the items. Each menu registers
 * itself in a process-wide list for its whole lifetime. FindItem searches that list by command
 * number, so a WM_MEASUREITEM or WM_DRAWITEM sent to any window reaches the right item. Setters
 * for images, hotkeys and owner drawing end in ItemsChanged, which lets a subclass rebuild its
 * platform menu.
 */
#include "framework/menus/TMenu.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/graphics/TCanvas.h"
#include "framework/graphics/TImageList.h"
#include "platform/Gdi.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/paint/PaintApi.h"
#include "platform/window/Messages.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

namespace {

// Every menu alive, so that an entry's messages find their item whichever window gets them.
std::vector<TMenu*>& allMenus() {
    // The constructor adds each menu here and the destructor erases it.
    static std::vector<TMenu*> menus;
    return menus;
}

const TEnumInfo autoFlagInfo{"TMenuAutoFlag", {"maAutomatic", "maManual", "maParent"}};

// Translates the platform's item-state bits into the framework's flag set, one bit per flag.
TOwnerDrawState ownerDrawState(UINT state) {
    TOwnerDrawState result;
    const std::pair<UINT, TOwnerDrawStateFlag> flags[] = {
        {ODS_SELECTED, odSelected}, {ODS_GRAYED, odGrayed}, {ODS_DISABLED, odDisabled},
        {ODS_CHECKED, odChecked},   {ODS_FOCUS, odFocused}, {ODS_DEFAULT, odDefault}};
    for (const auto& [bit, flag] : flags)
        if (state & bit)
            result.Include(flag);
    return result;
}

void measure(TMenuItem& item, MEASUREITEMSTRUCT& measure) {
    // WM_MEASUREITEM brings no device context, so text is measured on a screen DC that is released
    // right after.
    HDC dc = GetDC(nullptr);
    TCanvas canvas(dc);
    int width = 0, height = 0;
    item.MeasureItem(canvas, width, height);
    ReleaseDC(nullptr, dc);
    // Handlers may report negative sizes; they are clamped to 0 before becoming unsigned.
    measure.itemWidth = UINT(std::max(width, 0));
    measure.itemHeight = UINT(std::max(height, 0));
}

void draw(TMenuItem& item, const DRAWITEMSTRUCT& draw) {
    // Saving and restoring the DC keeps fonts, brushes and colours set while drawing off the DC
    // the platform lent.
    const int saved = SaveDC(draw.hDC);
    TCanvas canvas(draw.hDC);
    item.DrawItem(canvas, draw.rcItem, ownerDrawState(draw.itemState));
    RestoreDC(draw.hDC, saved);
}

} // namespace

FUNDARA_DEFINE_CLASS(TMenu, [] {
    return TClassBuilder<TMenu>("TMenu", &TComponent::StaticClass())
        .Enumeration("AutoHotkeys", autoFlagInfo, &TMenu::AutoHotkeys, &TMenu::SetAutoHotkeys)
        .Boolean("OwnerDraw", &TMenu::OwnerDraw, &TMenu::SetOwnerDraw)
        .Component<TImageList>("Images", &TMenu::Images, &TMenu::SetImages)
        .Build();
})

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), items_(nullptr) {
    // The root item points back at its menu, so GetParentMenu from any item below climbs to it.
    items_.menu_ = this;
    allMenus().push_back(this);
}

TMenu::~TMenu() {
    std::erase(allMenus(), this);
    // Clearing the images also drops the free notification registered on the list.
    SetImages(nullptr);
}

void TMenu::SetImages(TImageList* Value) {
    if (Value == images_)
        return;
    if (images_)
        images_->RemoveFreeNotification(this);
    images_ = Value;
    if (images_)
        images_->FreeNotification(this);
    // Whether entries are drawn by the framework depends on the images, so the menu is rebuilt.
    ItemsChanged();
}

void TMenu::SetAutoHotkeys(TMenuAutoFlag Value) {
    // A menu has no parent to defer to, so maParent is stored as maAutomatic.
    autoHotkeys_ = Value == maParent ? maAutomatic : Value;
    ItemsChanged();
}

void TMenu::SetOwnerDraw(bool Value) {
    ownerDraw_ = Value;
    ItemsChanged();
}

void TMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // When the image list is destroyed, the menu forgets it and rebuilds.
    if (Operation == TOperation::opRemove && AComponent == images_) {
        images_ = nullptr;
        ItemsChanged();
    }
}

bool TMenu::IsShortCut(WORD Key, TShiftState Shift) {
    const TShortCut shortCut = ShortCut(Key, Shift);
    // ShortCut returns 0 for key codes above 0xFF, and a shortcut with no key byte searches
    // nothing. Ctrl+S looks for 'S' | scCtrl among enabled items.
    TMenuItem* item = shortCut & 0xFF ? items_.FindShortCut(shortCut) : nullptr;
    if (!item)
        return false;
    item->Click();
    return true;
}

TMenuItem* TMenu::FindItem(UINT command) {
    for (TMenu* menu : allMenus())
        if (TMenuItem* item = menu->items_.FindCommand(command); item && item != &menu->items_)
            return item;
    return nullptr;
}

bool TMenu::DispatchOwnerDraw(TMessage& Message) {
    if (Message.Msg == WM_MEASUREITEM) {
        // For these messages LParam points at the platform's structure, which measure fills in
        // place.
        auto& measured = *reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
        TMenuItem* item = measured.CtlType == ODT_MENU ? FindItem(measured.itemID) : nullptr;
        if (!item)
            return false;
        measure(*item, measured);
    } else if (Message.Msg == WM_DRAWITEM) {
        const auto& drawn = *reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
        TMenuItem* item = drawn.CtlType == ODT_MENU ? FindItem(drawn.itemID) : nullptr;
        if (!item)
            return false;
        draw(*item, drawn);
    } else {
        return false;
    }
    // TRUE tells the platform the entry was measured or drawn here.
    Message.Result = TRUE;
    return true;
}

} // namespace fundara::framework

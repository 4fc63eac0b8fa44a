/*
 * Defines menu items as a tree of components, together with the conversions between shortcut
 * values and text such as "Ctrl+S". Every item has a command number unique in the process. Any
 * change to an item calls Changed, which climbs to the root item's menu and calls its
 * ItemsChanged. AppendTo turns the tree into platform menus recursively, adding hotkeys level by
 * level and choosing owner drawing per item. MeasureItem and DrawItem let event handlers replace
 * or adjust the default look.
 */
#include "framework/menus/TMenuItem.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/graphics/TBitmap.h"
#include "framework/graphics/TCanvas.h"
#include "framework/menus/Hotkeys.h"
#include "framework/menus/MenuItemLook.h"
#include "framework/menus/TMenu.h"
#include "platform/input/VirtualKeys.h"
#include "platform/system/TextCase.h"

#include <algorithm>
#include <utility>

namespace fundara::framework {

using namespace platform;

namespace {

// Command numbers start clear of the dialog ids the platform's boxes use.
UINT nextCommand = 0x1000;

// Names of keys that are neither letters, digits nor function keys, as they appear in shortcut
// text.
const std::pair<UINT, const char*> keyNames[] = {
    {VK_BACK, "BkSp"},  {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},   {VK_END, "End"},      {VK_HOME, "Home"},  {VK_LEFT, "Left"},
    {VK_UP, "Up"},      {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},    {VK_INSERT, "Ins"}, {VK_DELETE, "Del"}};

// This order fixes the text order, so any combination reads Shift+Ctrl+Alt+ before the key.
const std::pair<TShortCut, const char*> modifierNames[] = {
    {scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}};

std::string KeyName(UINT key) {
    for (const auto& [code, name] : keyNames)
        if (code == key)
            return name;
    // Covers F1 to F24: VK_F1 + 4 gives "F5".
    if (key >= VK_F1 && key < VK_F1 + 24)
        return "F" + std::to_string(key - VK_F1 + 1);
    // Letters and digits have virtual key codes equal to their upper-case ASCII, so the code is
    // its own name. Any other key gets an empty name.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, char(key));
    return {};
}

// The key a name stands for, 0 for none.
UINT KeyNamed(std::string_view name) {
    // Reverses KeyName by trying every one-byte code and ignoring case, so "f5" and "F5" both give
    // VK_F1 + 4.
    for (UINT key = 1; key < 0x100; ++key)
        if (const std::string known = KeyName(key); !known.empty() && EqualsIgnoringCase(known, name))
            return key;
    return 0;
}

const TEnumInfo autoFlagInfo{"TMenuItemAutoFlag", {"maAutomatic", "maManual", "maParent"}};

} // namespace

TShortCut ShortCut(WORD Key, TShiftState Shift) {
    // A key needs the low byte, because modifiers are kept as flags above it. A key with a high
    // byte cannot be encoded and gives 0.
    if (Key & 0xFF00)
        return 0;
    TShortCut result = Key;
    if (Shift.Contains(ssShift))
        result |= scShift;
    if (Shift.Contains(ssCtrl))
        result |= scCtrl;
    if (Shift.Contains(ssAlt))
        result |= scAlt;
    return result;
}

std::string ShortCutToText(TShortCut shortCut) {
    // The key is the low byte. A value whose key has no name yields empty text, even with
    // modifiers set.
    const std::string key = KeyName(shortCut & 0xFF);
    if (key.empty())
        return {};
    std::string text;
    for (const auto& [flag, name] : modifierNames)
        if (shortCut & flag)
            text += name;
    return text + key;
}

TShortCut TextToShortCut(std::string_view text) {
    TShortCut modifiers = 0;
    // Passes repeat until none finds a prefix, so modifiers are accepted in any order:
    // "alt+ctrl+x" yields Alt, Ctrl and key 'X'. A prefix is taken only while text remains after
    // it, so "Ctrl+" alone keeps its text and then names no key.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [flag, name] : modifierNames) {
            const std::string_view prefix(name);
            if (text.size() > prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix)) {
                modifiers |= flag;
                text.remove_prefix(prefix.size());
                found = true;
            }
        }
    }
    const UINT key = KeyNamed(text);
    // An unknown key name yields 0 and drops any modifiers that were parsed.
    return key ? TShortCut(modifiers | key) : 0;
}

FUNDARA_DEFINE_CLASS(TMenuItem, [] {
    return TClassBuilder<TMenuItem>("TMenuItem", &TComponent::StaticClass())
        .Creatable()
        .Enumeration("AutoHotkeys", autoFlagInfo, &TMenuItem::AutoHotkeys, &TMenuItem::SetAutoHotkeys)
        .Bytes("Bitmap", &TMenuItem::BitmapData, &TMenuItem::SetBitmapData)
        .String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
        .Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
        .Boolean("Default", &TMenuItem::Default, &TMenuItem::SetDefault)
        .Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
        .Integer("ImageIndex", "TImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex)
        .Integer("ShortCut", "TShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut)
        .Event("OnClick", &TMenuItem::OnClick)
        .Event("OnDrawItem", &TMenuItem::OnDrawItem, "TMenuDrawItemEvent")
        .Event("OnAdvancedDrawItem", &TMenuItem::OnAdvancedDrawItem, "TAdvancedMenuDrawItemEvent")
        .Event("OnMeasureItem", &TMenuItem::OnMeasureItem, "TMenuMeasureItemEvent")
        .Build();
})

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), command_(nextCommand++) {}

// Children are detached first, so they do not call Remove on this item while it is being
// destroyed. Then the item leaves its own parent, which notifies the menu.
TMenuItem::~TMenuItem() {
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
    if (parent_)
        parent_->Remove(this);
}

// Each setter calls Changed after storing, so the owning menu rebuilds its platform menu.
void TMenuItem::SetCaption(const std::string& Value) {
    caption_ = Value;
    Changed();
}

void TMenuItem::SetChecked(bool Value) {
    checked_ = Value;
    Changed();
}

void TMenuItem::SetEnabled(bool Value) {
    enabled_ = Value;
    Changed();
}

void TMenuItem::SetDefault(bool Value) {
    default_ = Value;
    Changed();
}

void TMenuItem::SetShortCut(int Value) {
    shortCut_ = TShortCut(Value);
    Changed();
}

void TMenuItem::SetAutoHotkeys(TMenuAutoFlag Value) {
    autoHotkeys_ = Value;
    Changed();
}

void TMenuItem::SetImageIndex(int Value) {
    imageIndex_ = Value;
    Changed();
}

TBitmap* TMenuItem::Bitmap() {
    // The bitmap is created on first use. Its OnChange also calls Changed, so edits to the picture
    // rebuild the menu.
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>();
        bitmap_->OnChange = [this](TObject*) { Changed(); };
    }
    return bitmap_.get();
}

std::vector<uint8_t> TMenuItem::BitmapData() const {
    // An item without a bitmap, or with an empty one, stores no data.
    return HasBitmap() ? bitmap_->Data() : std::vector<uint8_t>{};
}

void TMenuItem::SetBitmapData(const std::vector<uint8_t>& Value) {
    Bitmap()->SetData(Value);
}

bool TMenuItem::HasBitmap() const {
    return bitmap_ && !bitmap_->Empty();
}

void TMenuItem::Add(TMenuItem* Item) {
    // An item already under a parent is removed there first, so it never appears under two
    // parents. Re-adding it to the same parent moves it to the end.
    if (Item->parent_)
        Item->parent_->Remove(Item);
    items_.push_back(Item);
    Item->parent_ = this;
    Changed();
}

void TMenuItem::Remove(TMenuItem* Item) {
    std::erase(items_, Item);
    Item->parent_ = nullptr;
    Changed();
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* root = this;
    // Only a root item created by a TMenu has menu_ set, so the menu is found by climbing to the
    // top.
    while (root->parent_)
        root = root->parent_;
    return root->menu_;
}

void TMenuItem::Changed() {
    // Items being destroyed do not trigger rebuilds.
    if (TMenu* menu = HasState(csDestroying) ? nullptr : GetParentMenu())
        menu->ItemsChanged();
}

// In a layout, an item's enclosing object is the item or the menu it belongs to.
void TMenuItem::SetParentComponent(TComponent* Value) {
    // An item is checked before a menu, so a parent that is a menu item takes the child as a
    // submenu entry.
    if (auto* item = dynamic_cast<TMenuItem*>(Value))
        item->Add(this);
    else if (auto* menu = dynamic_cast<TMenu*>(Value))
        menu->Items()->Add(this);
}

TMenuItem* TMenuItem::FindCommand(UINT command) {
    // Depth-first; the first item with the number wins.
    if (command == command_)
        return this;
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->FindCommand(command))
            return found;
    return nullptr;
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
    for (TMenuItem* item : items_) {
        // A disabled item is skipped together with its whole submenu, so its children's shortcuts
        // do not fire either. Separators never match.
        if (!item->enabled_)
            continue;
        if (item->shortCut_ == shortCut && !item->IsLine())
            return item;
        if (TMenuItem* found = item->FindShortCut(shortCut))
            return found;
    }
    return nullptr;
}

// maParent defers up the parents. At the root the menu's setting decides, and a root without a
// menu counts as automatic.
bool TMenuItem::AutomaticHotkeys() const {
    if (autoHotkeys_ != maParent)
        return autoHotkeys_ == maAutomatic;
    if (parent_)
        return parent_->AutomaticHotkeys();
    return !menu_ || menu_->AutoHotkeys() != maManual;
}

void TMenuItem::RethinkHotkeys() {
    if (!AutomaticHotkeys())
        return;
    // Captions are rewritten through caption_, not SetCaption, so adding hotkeys during a build
    // calls no Changed and starts no new rebuild. Only direct children are handled here.
    std::vector<std::string> captions;
    for (const TMenuItem* item : items_)
        captions.push_back(item->caption_);
    const std::vector<std::string> rethought = WithHotkeys(captions);
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->caption_ = rethought[i];
}

bool TMenuItem::DrawnByOwner() const {
    const TMenu* menu = GetParentMenu();
    // An item with its own bitmap is drawn by the framework even in a menu that otherwise leaves
    // drawing to the platform.
    return (menu && menu->DrawsItems()) || HasBitmap();
}

UINT TMenuItem::StateFlags() const {
    return (checked_ ? MFS_CHECKED : 0) | (enabled_ ? 0 : MFS_GRAYED) | (default_ ? MFS_DEFAULT : 0);
}

// The shortcut's text follows the caption after a tab, where the menu right-aligns it.
void TMenuItem::AppendTo(HMENU menu, bool ownerDrawn) {
    std::string text = caption_;
    if (const std::string keys = ShortCutToText(shortCut_); !keys.empty() && !IsLine())
        text += "\t" + keys;
    MENUITEMINFO info;
    info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE | (items_.empty() ? 0 : MIIM_SUBMENU);
    info.fType = (IsLine() ? MFT_SEPARATOR : MFT_STRING) | (ownerDrawn ? MFT_OWNERDRAW : 0);
    info.fState = StateFlags();
    info.wID = command_;
    info.dwTypeData = IsLine() ? nullptr : text.data();
    if (!items_.empty()) {
        // Hotkeys for the children are settled before each child builds its own text. Each child
        // decides its owner drawing for itself.
        RethinkHotkeys();
        info.hSubMenu = CreatePopupMenu();
        for (TMenuItem* item : items_)
            item->AppendTo(info.hSubMenu, item->DrawnByOwner());
    }
    // Inserting at the current count appends, keeping the items in order.
    InsertMenuItem(menu, UINT(GetMenuItemCount(menu)), TRUE, &info);
}

void TMenuItem::Click() {
    // Disabled items ignore clicks, so shortcuts and commands do nothing for them.
    if (enabled_ && OnClick)
        OnClick(this);
}

void TMenuItem::MeasureItem(TCanvas& ACanvas, int& Width, int& Height) {
    const SIZE size = MeasureMenuItemLook(*this, ACanvas);
    Width = size.cx;
    Height = size.cy;
    // The handler receives the framework's own size and may change it.
    if (OnMeasureItem)
        OnMeasureItem(this, &ACanvas, Width, Height);
}

void TMenuItem::DrawItem(TCanvas& ACanvas, const RECT& ARect, TOwnerDrawState State) {
    // OnAdvancedDrawItem is used before OnDrawItem, which only learns whether the entry is
    // selected. The framework's look is used only when neither handler is set.
    if (OnAdvancedDrawItem)
        OnAdvancedDrawItem(this, &ACanvas, ARect, State);
    else if (OnDrawItem)
        OnDrawItem(this, &ACanvas, ARect, State.Contains(odSelected));
    else
        DrawMenuItemLook(*this, ACanvas, ARect, State);
}

} // namespace fundara::framework

#include "framework/menus/TMenuItem.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/menus/TPopupMenu.h"
#include "platform/input/VirtualKeys.h"

#include <algorithm>
#include <utility>

namespace fundara::framework {

using namespace platform;

namespace {

// Command numbers start clear of the dialog ids the platform's boxes use.
UINT nextCommand = 0x1000;

std::string KeyName(UINT key) {
    static const std::pair<UINT, const char*> names[] = {
        {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},    {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
        {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},    {VK_END, "End"},
        {VK_HOME, "Home"},   {VK_LEFT, "Left"},  {VK_UP, "Up"},        {VK_RIGHT, "Right"},
        {VK_DOWN, "Down"},   {VK_INSERT, "Ins"}, {VK_DELETE, "Del"}};
    for (const auto& [code, name] : names)
        if (code == key)
            return name;
    if (key >= VK_F1 && key < VK_F1 + 24)
        return "F" + std::to_string(key - VK_F1 + 1);
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, char(key));
    return {};
}

} // namespace

std::string ShortCutToText(TShortCut shortCut) {
    const std::string key = KeyName(shortCut & 0xFF);
    if (key.empty())
        return {};
    std::string text;
    if (shortCut & scShift)
        text += "Shift+";
    if (shortCut & scCtrl)
        text += "Ctrl+";
    if (shortCut & scAlt)
        text += "Alt+";
    return text + key;
}

FUNDARA_DEFINE_CLASS(TMenuItem, [] {
    return TClassBuilder<TMenuItem>("TMenuItem", &TComponent::StaticClass())
        .Creatable()
        .String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
        .Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
        .Boolean("Default", &TMenuItem::Default, &TMenuItem::SetDefault)
        .Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
        .Integer("ShortCut", "TShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut)
        .Event("OnClick", &TMenuItem::OnClick)
        .Build();
})

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), command_(nextCommand++) {}

TMenuItem::~TMenuItem() {
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
    if (parent_)
        parent_->Remove(this);
}

void TMenuItem::Add(TMenuItem* Item) {
    if (Item->parent_)
        Item->parent_->Remove(Item);
    items_.push_back(Item);
    Item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* Item) {
    std::erase(items_, Item);
    Item->parent_ = nullptr;
}

// In a layout, an item's enclosing object is the item or the menu it belongs to.
void TMenuItem::SetParentComponent(TComponent* Value) {
    if (auto* item = dynamic_cast<TMenuItem*>(Value))
        item->Add(this);
    else if (auto* menu = dynamic_cast<TPopupMenu*>(Value))
        menu->Items()->Add(this);
}

TMenuItem* TMenuItem::FindCommand(UINT command) {
    if (command == command_)
        return this;
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->FindCommand(command))
            return found;
    return nullptr;
}

UINT TMenuItem::StateFlags() const {
    return (checked_ ? MFS_CHECKED : 0) | (enabled_ ? 0 : MFS_GRAYED) | (default_ ? MFS_DEFAULT : 0);
}

// The shortcut's text follows the caption after a tab, where the menu right-aligns it.
void TMenuItem::AppendTo(HMENU menu) const {
    if (IsLine()) {
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    std::string text = caption_;
    if (const std::string keys = ShortCutToText(shortCut_); !keys.empty())
        text += "\t" + keys;
    MENUITEMINFO info;
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | (items_.empty() ? 0 : MIIM_SUBMENU);
    info.fState = StateFlags();
    info.wID = command_;
    info.dwTypeData = text.data();
    if (!items_.empty()) {
        info.hSubMenu = CreatePopupMenu();
        for (const TMenuItem* item : items_)
            item->AppendTo(info.hSubMenu);
    }
    InsertMenuItem(menu, UINT(GetMenuItemCount(menu)), TRUE, &info);
}

void TMenuItem::Click() {
    if (enabled_ && OnClick)
        OnClick(this);
}

} // namespace fundara::framework

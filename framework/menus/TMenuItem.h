#pragma once

#include "framework/classes/TComponent.h"
#include "platform/controls/Menu.h"

#include <string>
#include <vector>

namespace fundara::framework {

// A key and its modifiers, as a menu item shows and takes it: the virtual key in the low byte.
using TShortCut = platform::WORD;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

// "Ctrl+S", "Shift+F5"; empty for no shortcut.
std::string ShortCutToText(TShortCut shortCut);

// One entry of a menu: a command, a separator (caption "-") or, with items of its own, a submenu.
// Items are owned by their component owner (the form); an item only lists its sub-items. Each
// item has a command number of its own, by which the chosen entry of a shown menu is found.
class TMenuItem : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& Value) { caption_ = Value; }
    bool Checked() const { return checked_; }
    void SetChecked(bool Value) { checked_ = Value; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value) { enabled_ = Value; }
    bool Default() const { return default_; }
    void SetDefault(bool Value) { default_ = Value; }
    int ShortCut() const { return shortCut_; }
    void SetShortCut(int Value) { shortCut_ = TShortCut(Value); }
    platform::UINT Command() const { return command_; }
    bool IsLine() const { return caption_ == "-"; }

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(size_t(index)); }
    TMenuItem* Parent() const { return parent_; }
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);
    // This item or one below it with that command number.
    TMenuItem* FindCommand(platform::UINT command);
    // Appends this item's entry (and its submenu) to a platform menu.
    void AppendTo(platform::HMENU menu) const;

    // Runs OnClick when the item is enabled.
    virtual void Click();
    void SetParentComponent(TComponent* Value) override;

    TNotifyEvent OnClick;

private:
    platform::UINT StateFlags() const;

    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool default_ = false;
    TShortCut shortCut_ = 0;
    platform::UINT command_;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
};

} // namespace fundara::framework

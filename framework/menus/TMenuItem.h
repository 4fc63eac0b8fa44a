#pragma once

#include "framework/classes/TComponent.h"
#include "framework/classes/TSet.h"
#include "framework/controls/ControlTypes.h"
#include "platform/controls/Menu.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::framework {

class TBitmap;
class TCanvas;
class TMenu;

// A key and its modifiers, as a menu item shows and takes it: the virtual key in the low byte.
using TShortCut = platform::WORD;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(platform::WORD Key, TShiftState Shift);
// "Ctrl+S", "Shift+F5"; empty for no shortcut.
std::string ShortCutToText(TShortCut shortCut);
// The other way round, without regard to case; 0 for a text that names no shortcut.
TShortCut TextToShortCut(std::string_view text);

// Whether captions get accelerator letters of their own: a menu is automatic or manual, an item
// follows its parent unless it says otherwise for its sub-items.
enum TMenuAutoFlag { maAutomatic, maManual, maParent };

enum TOwnerDrawStateFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;

using TMenuDrawItemEvent =
    std::function<void(TObject* Sender, TCanvas* ACanvas, const platform::RECT& ARect, bool Selected)>;
using TAdvancedMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas,
                                                      const platform::RECT& ARect, TOwnerDrawState State)>;
using TMenuMeasureItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height)>;

// One entry of a menu: a command, a separator (caption "-") or, with items of its own, a submenu.
// Items are owned by their component owner (the form); an item only lists its sub-items. Each
// item has a command number of its own, by which the chosen entry of a shown menu is found.
class TMenuItem : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& Value);
    bool Checked() const { return checked_; }
    void SetChecked(bool Value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    bool Default() const { return default_; }
    void SetDefault(bool Value);
    int ShortCut() const { return shortCut_; }
    void SetShortCut(int Value);
    // The picture of the menu's image list shown beside the caption; -1 for none.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    // A picture of the item's own, shown when the menu's image list has none for it.
    TBitmap* Bitmap();
    bool HasBitmap() const;
    // For stored layouts: the bitmap's BMP bytes.
    std::vector<uint8_t> BitmapData() const;
    void SetBitmapData(const std::vector<uint8_t>& Value);
    TMenuAutoFlag AutoHotkeys() const { return autoHotkeys_; }
    void SetAutoHotkeys(TMenuAutoFlag Value);
    platform::UINT Command() const { return command_; }
    bool IsLine() const { return caption_ == "-"; }

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(size_t(index)); }
    TMenuItem* Parent() const { return parent_; }
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);
    // The menu this item belongs to, through its parents; null while it hangs in no menu.
    TMenu* GetParentMenu() const;
    // This item or one below it with that command number.
    TMenuItem* FindCommand(platform::UINT command);
    // The item below this one whose shortcut that is and that can be reached: it and every item
    // above it enabled.
    TMenuItem* FindShortCut(TShortCut shortCut);
    // Whether the sub-items' captions get accelerators of their own when shown.
    bool AutomaticHotkeys() const;
    // Puts a '&' into each sub-item caption that has none, before a letter no sibling uses.
    void RethinkHotkeys();
    // Appends this item's entry (and its submenu) to a platform menu; an owner-drawn entry is
    // measured and drawn through MeasureItem and DrawItem.
    void AppendTo(platform::HMENU menu, bool ownerDrawn);
    // Whether the entry is drawn by the framework rather than the platform.
    bool DrawnByOwner() const;

    // Runs OnClick when the item is enabled.
    virtual void Click();
    // The size of an owner-drawn entry: the framework's own, then OnMeasureItem's say.
    virtual void MeasureItem(TCanvas& ACanvas, int& Width, int& Height);
    // Draws an owner-drawn entry: OnAdvancedDrawItem, else OnDrawItem, else the framework's look.
    virtual void DrawItem(TCanvas& ACanvas, const platform::RECT& ARect, TOwnerDrawState State);
    void SetParentComponent(TComponent* Value) override;

    TNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawItem;
    TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;
    TMenuMeasureItemEvent OnMeasureItem;

private:
    friend class TMenu;
    platform::UINT StateFlags() const;
    void Changed();

    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool default_ = false;
    TShortCut shortCut_ = 0;
    int imageIndex_ = -1;
    std::unique_ptr<TBitmap> bitmap_;
    TMenuAutoFlag autoHotkeys_ = maParent;
    platform::UINT command_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr; // set on a menu's own root item
    std::vector<TMenuItem*> items_;
};

} // namespace fundara::framework

/*
 * Checks popup menus built from the embedded layout: the platform menu that is shown mirrors the
 * items' texts and states, a mouse click or keys choose an item whose OnClick runs after the menu
 * has closed, a disabled item is never clicked, items form a tree under their menu, and shortcuts
 * convert to and from text. TMenuForm::Clicked, bound by name in the layout, logs chosen items
 * into the shared clicks vector, which SetUp empties after showing the form. PopupAnd queues a
 * step as an idle callback, then Popup runs the menu until the step closes it.
 */
#include "FormFixture.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/StandardClasses.h"
#include "framework/layout/LayoutReader.h"
#include "framework/menus/TPopupMenu.h"
#include "platform/input/VirtualKeys.h"

#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

using namespace platform;

// Filled by Clicked and shared by all tests in this file, so SetUp empties it.
std::vector<std::string> clicks;

class TMenuForm : public TForm {
    FUNDARA_CLASS()
public:
    using TForm::TForm;
    // The Sender is cast to a component only to log its layout name, such as "open".
    void Clicked(TObject* Sender) { clicks.push_back(static_cast<TComponent*>(Sender)->Name()); }
    TPopupMenu* menu = nullptr;
};

FUNDARA_DEFINE_CLASS(TMenuForm, [] {
    return TClassBuilder<TMenuForm>("TMenuForm", &TForm::StaticClass())
        .Method("Clicked", &TMenuForm::Clicked)
        .Field("menu", &TMenuForm::menu)
        .Build();
})

// ShortCut 16463 is Ctrl+O: scCtrl (0x4000) with the key 'O' (0x4F).
const char* layout = R"(object Menus: TMenuForm
  ClientWidth = 200
  ClientHeight = 100
  object menu: TPopupMenu
    AutoHotkeys = maManual
    object open: TMenuItem
      Caption = '&Open'
      ShortCut = 16463
      OnClick = Clicked
    end
    object line: TMenuItem
      Caption = '-'
    end
    object wrap: TMenuItem
      Caption = 'Wrap'
      Checked = True
      OnClick = Clicked
    end
    object print: TMenuItem
      Caption = 'Print'
      Enabled = False
      OnClick = Clicked
    end
    object calculate: TMenuItem
      Caption = 'Calculate'
      Default = True
      OnClick = Clicked
    end
    object recent: TMenuItem
      Caption = 'Recent'
      object first: TMenuItem
        Caption = 'strip.fnd'
        OnClick = Clicked
      end
      object second: TMenuItem
        Caption = 'pad.fnd'
        OnClick = Clicked
      end
    end
  end
end
)";

class PopupMenuTest : public testing::FormFixture {
protected:
    void SetUp() override {
        RegisterFrameworkClasses();
        TClassRegistry::Instance().Register(TMenuForm::StaticClass());
        form = std::make_unique<TMenuForm>(nullptr);
        ReadLayout(*form, layout);
        form->Show();
        Pump();
        clicks.clear();
    }
    // Shows the menu and, once it is up, runs the step; the step must close it.
    void PopupAnd(std::function<void(HMENU shown)> step) {
        // The handle is read when the step runs, that is while the menu is up, and the step is
        // copied into the callback.
        host.WhenIdle([this, step] { step(form->menu->Handle()); });
        form->menu->Popup(300, 300);
        Pump();
    }
    POINT Centre(HMENU shown, UINT position) {
        RECT rect{};
        // The rectangle is asked of the menu's own window, which owns the shown popup.
        EXPECT_TRUE(GetMenuItemRect(form->menu->WindowHandle(), shown, position, &rect));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    std::unique_ptr<TMenuForm> form;
};

TEST_F(PopupMenuTest, TheShownMenuHoldsTheItemsAsStored) {
    struct Row {
        const char* text;
        UINT state;
    };
    // Open's text carries its shortcut after a tab, and AutoHotkeys = maManual keeps hotkey
    // letters from being added to Wrap, Print and the rest.
    const Row rows[] = {{"&Open\tCtrl+O", 0}, {"", MF_SEPARATOR},        {"Wrap", MF_CHECKED},
                        {"Print", MF_GRAYED}, {"Calculate", MF_DEFAULT}, {"Recent", MF_POPUP}};
    std::vector<std::string> texts, subTexts;
    std::vector<UINT> states;
    PopupAnd([&](HMENU shown) {
        ASSERT_NE(shown, nullptr);
        for (int i = 0; i < GetMenuItemCount(shown); ++i) {
            char text[64] = "";
            GetMenuString(shown, UINT(i), text, sizeof text, MF_BYPOSITION);
            texts.push_back(text);
            // Only the five flags being compared are kept from each entry's state.
            states.push_back(GetMenuState(shown, UINT(i), MF_BYPOSITION) &
                             (MF_SEPARATOR | MF_CHECKED | MF_GRAYED | MF_DEFAULT | MF_POPUP));
        }
        // Position 5 is Recent, whose submenu holds the two file names.
        const HMENU sub = GetSubMenu(shown, 5);
        for (int i = 0; i < GetMenuItemCount(sub); ++i) {
            char text[64] = "";
            GetMenuString(sub, UINT(i), text, sizeof text, MF_BYPOSITION);
            subTexts.push_back(text);
        }
        host.TypeKey(VK_ESCAPE);
    });
    ASSERT_EQ(texts.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(texts[i], rows[i].text) << "item " << i;
        // The popup flag is left out here and checked on its own for Recent below.
        EXPECT_EQ(states[i] & ~UINT(MF_POPUP), rows[i].state & ~UINT(MF_POPUP)) << "item " << i;
    }
    EXPECT_NE(states[5] & MF_POPUP, 0u) << "Recent opens a submenu";
    EXPECT_EQ(subTexts, (std::vector<std::string>{"strip.fnd", "pad.fnd"}));
    EXPECT_TRUE(clicks.empty()) << "Escape chooses nothing";
    EXPECT_EQ(form->menu->Handle(), nullptr) << "the platform menu lives only while shown";
}

TEST_F(PopupMenuTest, AClickedItemRunsItsOnClickAfterTheMenuCloses) {
    struct Row {
        UINT position;
        std::vector<std::string> clicks;
    };
    const Row rows[] = {{0, {"open"}}, {2, {"wrap"}}, {4, {"calculate"}}};
    for (const Row& row : rows) {
        clicks.clear();
        bool shownDuringClick = true;
        // The handler is replaced per row to record whether the platform menu still existed when
        // OnClick ran.
        form->menu->Items()->Items(int(row.position))->OnClick = [&](TObject* Sender) {
            shownDuringClick = form->menu->Handle() != nullptr;
            form->Clicked(Sender);
        };
        PopupAnd([&](HMENU shown) { host.Click(Centre(shown, row.position)); });
        EXPECT_EQ(clicks, row.clicks) << "position " << row.position;
        EXPECT_FALSE(shownDuringClick);
    }
}

TEST_F(PopupMenuTest, KeysChooseTooAndADisabledItemIsNeverClicked) {
    // Items(3) is Print, which the layout disables.
    form->menu->Items()->Items(3)->Click();
    EXPECT_TRUE(clicks.empty()) << "a disabled item ignores Click";
    PopupAnd([&](HMENU) {
        // Down highlights the first entry, Open, and Return chooses it, as the expected click
        // confirms.
        host.TypeKey(VK_DOWN);
        host.TypeKey(VK_RETURN);
    });
    EXPECT_EQ(clicks, std::vector<std::string>{"open"});
}

TEST_F(PopupMenuTest, ItemsFromTheLayoutHangBelowTheirMenuAndItem) {
    TMenuItem* items = form->menu->Items();
    ASSERT_EQ(items->Count(), 6);
    TMenuItem* recent = items->Items(5);
    ASSERT_EQ(recent->Count(), 2);
    EXPECT_EQ(recent->Items(1)->Name(), "second");
    EXPECT_EQ(recent->Items(1)->Parent(), recent);
    // FindCommand, asked of the root, finds a nested item by its command number.
    EXPECT_EQ(items->FindCommand(recent->Items(1)->Command()), recent->Items(1));
    // Deleting the item itself, with no call on the parent, is enough to drop it from the parent's
    // list.
    delete recent->Items(0);
    EXPECT_EQ(recent->Count(), 1) << "a freed item leaves its parent";
}

TEST(ShortCutText, NamesModifiersAndKeysAndReadsThemBack) {
    struct Row {
        TShortCut shortCut;
        const char* text;
    };
    const Row rows[] = {{TShortCut(scCtrl | 'S'), "Ctrl+S"},
                        {TShortCut(scShift | VK_F5), "Shift+F5"},
                        {TShortCut(scShift | scCtrl | scAlt | VK_DELETE), "Shift+Ctrl+Alt+Del"},
                        {TShortCut(VK_F12), "F12"},
                        {TShortCut('7'), "7"},
                        {TShortCut(scCtrl | VK_RETURN), "Ctrl+Enter"},
                        {0, ""}};
    // Each row is checked both ways; the zero shortcut and the empty text map to each other.
    for (const Row& row : rows) {
        EXPECT_EQ(ShortCutToText(row.shortCut), row.text) << row.text;
        EXPECT_EQ(TextToShortCut(row.text), row.shortCut) << row.text;
    }
}

// Modifiers are read in any order and case, but an unknown modifier or key, or a missing key,
// gives 0.
TEST(ShortCutText, ReadsAnyCaseAndAnyModifierOrderButNoUnknownKey) {
    struct Row {
        const char* text;
        TShortCut shortCut;
    };
    const Row rows[] = {{"ctrl+shift+pgdn", TShortCut(scCtrl | scShift | VK_NEXT)},
                        {"Alt+f4", TShortCut(scAlt | VK_F4)},
                        {"Ctrl+", 0},
                        {"Ctrl+Hyper", 0},
                        {"Meta+S", 0},
                        {"F25", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(TextToShortCut(row.text), row.shortCut) << row.text;
}

TEST(ShortCutText, AKeyAndTheModifiersHeldMakeTheShortcut) {
    EXPECT_EQ(ShortCut('O', {ssCtrl}), TShortCut(scCtrl | 'O'));
    // Only ssCtrl, ssShift and ssAlt become modifier bits; ssLeft adds nothing.
    EXPECT_EQ(ShortCut(VK_F5, {ssShift, ssAlt, ssLeft}), TShortCut(scShift | scAlt | VK_F5))
        << "buttons do not count";
    // A key code above the byte range makes no shortcut and yields 0.
    EXPECT_EQ(ShortCut(0x1FF, {}), 0) << "no virtual key is that large";
}

} // namespace
} // namespace fundara::framework

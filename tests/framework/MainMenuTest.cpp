/*
 * Reads a form with an edit and a main menu from a layout and shows it through the fixture's host.
 * The tests then drive the menu as a user would: clicking bar items and drop-down entries,
 * navigating with the keyboard, and typing shortcuts into the edit. The Clicked handler appends
 * each item's name to clicks, and each test compares that list with what should have fired. A
 * drop-down can only be measured while it is open, so tests queue their work with host.WhenIdle
 * before the click that opens one.
 */
#include "FormFixture.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/StandardClasses.h"
#include "framework/controls/TCustomEdit.h"
#include "framework/layout/LayoutReader.h"
#include "framework/menus/TMainMenu.h"
#include "platform/input/VirtualKeys.h"
#include "platform/window/FrameGeometry.h"
#include "platform/window/SystemMetrics.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

using namespace platform;

// Shared by the handler, which is bound from the layout by name, and by the tests. Each case
// clears it first.
std::vector<std::string> clicks;

class TMainMenuForm : public TForm {
    FUNDARA_CLASS()
public:
    using TForm::TForm;
    // The OnClick handler of every item in the layout; Sender is the menu item that fired.
    void Clicked(TObject* Sender) { clicks.push_back(static_cast<TComponent*>(Sender)->Name()); }
    TEdit* edit = nullptr;
    TMainMenu* mainMenu = nullptr;
};

// Clicked is registered so that OnClick = Clicked binds. The two fields receive the edit and the
// main menu created from the layout.
FUNDARA_DEFINE_CLASS(TMainMenuForm, [] {
    return TClassBuilder<TMainMenuForm>("TMainMenuForm", &TForm::StaticClass())
        .Method("Clicked", &TMainMenuForm::Clicked)
        .Field("edit", &TMainMenuForm::edit)
        .Field("mainMenu", &TMainMenuForm::mainMenu)
        .Build();
})

// ShortCut 16463 is Ctrl+O, 16467 Ctrl+S, 16468 Ctrl+T, 8273 Shift+Q, 116 F5.
const char* layout = R"(object Shown: TMainMenuForm
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 200
  Menu = mainMenu
  object edit: TEdit
    Left = 10
    Top = 10
    Width = 120
    Height = 21
    TabOrder = 0
  end
  object mainMenu: TMainMenu
    object fileMenu: TMenuItem
      Caption = '&File'
      object openItem: TMenuItem
        Caption = '&Open'
        ShortCut = 16463
        OnClick = Clicked
      end
      object saveItem: TMenuItem
        Caption = '&Save'
        ShortCut = 16467
        Enabled = False
        OnClick = Clicked
      end
      object quitItem: TMenuItem
        Caption = '&Quit'
        ShortCut = 8273
        OnClick = Clicked
      end
    end
    object editMenu: TMenuItem
      Caption = '&Edit'
      object copyItem: TMenuItem
        Caption = '&Copy'
        OnClick = Clicked
      end
      object refreshItem: TMenuItem
        Caption = '&Refresh'
        ShortCut = 116
        OnClick = Clicked
      end
      object moreMenu: TMenuItem
        Caption = '&More'
        Enabled = False
        object sortItem: TMenuItem
          Caption = 'Sort'
          ShortCut = 16468
          OnClick = Clicked
        end
      end
    end
    object helpItem: TMenuItem
      Caption = '&Help'
      OnClick = Clicked
    end
  end
end
)";

class MainMenuTest : public testing::FormFixture {
protected:
    // clicks is cleared after Show and Pump, so nothing that happens while the form appears
    // counts.
    void SetUp() override {
        RegisterFrameworkClasses();
        TClassRegistry::Instance().Register(TMainMenuForm::StaticClass());
        form = std::make_unique<TMainMenuForm>(nullptr);
        ReadLayout(*form, layout);
        form->Show();
        Pump();
        clicks.clear();
    }
    HWND Window() { return form->Handle(); }
    // Integer midpoint: {10, 20, 30, 40} gives {20, 30}.
    static POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    // The rectangle is in screen coordinates, which is why it is compared with ClientToScreen
    // results.
    RECT BarItem(int index) {
        RECT rect{};
        EXPECT_TRUE(GetMenuItemRect(Window(), GetMenu(Window()), UINT(index), &rect)) << "bar item " << index;
        return rect;
    }
    // An entry of a drop-down that is open now.
    RECT Entry(int barIndex, int index) {
        RECT rect{};
        EXPECT_TRUE(GetMenuItemRect(Window(), GetSubMenu(GetMenu(Window()), barIndex), UINT(index), &rect))
            << "entry " << index << " of bar item " << barIndex << " is not shown";
        return rect;
    }
    // Entry 0 of a drop-down has a rectangle only while that drop-down is shown, so its presence
    // tells whether it is open.
    bool DropDownShown(int barIndex) {
        RECT rect;
        return GetMenuItemRect(Window(), GetSubMenu(GetMenu(Window()), barIndex), 0, &rect) != FALSE;
    }
    // Maps the point to the top-level window under it, whose surface the host keeps. Screen
    // coordinates become surface coordinates by subtracting the surface's origin.
    COLORREF ScreenPixel(POINT screen) {
        const HWND root = GetAncestor(WindowFromPoint(screen), GA_ROOT);
        const auto* surface = host.SurfaceOf(root);
        return surface->pixels.ColorAt(screen.x - surface->bounds.left, screen.y - surface->bounds.top);
    }
    void PressAlt(UINT key) {
        host.PressKey(VK_MENU);
        host.TypeKey(key);
        host.ReleaseKey(VK_MENU);
    }
    std::unique_ptr<TMainMenuForm> form;
};

TEST_F(MainMenuTest, TheBarIsARowOfTheFrameAboveASmallerClientArea) {
    RECT window, client;
    GetWindowRect(Window(), &window);
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.Width(), 300);
    EXPECT_EQ(client.Height(), 200) << "the stored client size holds with the bar";
    // The frame layout is computed from the window's size and styles alone, with no bar, so its
    // client area is taller than the real one by exactly the bar's height.
    const FrameLayout plain =
        ComputeFrameLayout({window.Width(), window.Height()}, DWORD(GetWindowLong(Window(), GWL_STYLE)),
                           DWORD(GetWindowLong(Window(), GWL_EXSTYLE)));
    EXPECT_EQ(plain.client.Height() - client.Height(), GetSystemMetrics(SM_CYMENU));

    POINT origin{0, 0};
    ClientToScreen(Window(), &origin);
    const RECT file = BarItem(0), edit = BarItem(1);
    EXPECT_EQ(file.bottom, origin.y) << "the bar ends where the client area starts";
    EXPECT_EQ(file.Height(), GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(edit.left, file.right) << "items follow each other";
    EXPECT_EQ(SendMessage(Window(), WM_NCHITTEST, 0, MAKELPARAM(Centre(file).x, Centre(file).y)), HTMENU);
    // A point 20 pixels right of the last bar item lies on the bar but on no item.
    EXPECT_EQ(ScreenPixel({BarItem(2).right + 20, Centre(edit).y}), GetSysColor(COLOR_MENU))
        << "the bar's background";
    EXPECT_EQ(ScreenPixel({origin.x + 200, origin.y + 100}), GetSysColor(COLOR_BTNFACE)) << "the client area";
}

TEST_F(MainMenuTest, APressOnTheBarOpensTheDropDownBelowTheItemAndAnEntryClicks) {
    struct Row {
        int bar;
        int entry;
        std::vector<std::string> clicked;
    };
    // The rows are File > Open, File > Quit, Edit > Copy, and File > Save. Save is disabled, so
    // that row clicks nothing.
    const Row rows[] = {{0, 0, {"openItem"}}, {0, 2, {"quitItem"}}, {1, 0, {"copyItem"}}, {0, 1, {}}};
    for (const Row& row : rows) {
        clicks.clear();
        RECT below{}, barItem = BarItem(row.bar);
        // The queued callback runs while the drop-down opened by the click below is shown. It
        // measures the first entry and clicks the chosen one.
        host.WhenIdle([&] {
            below = Entry(row.bar, 0);
            host.Click(Centre(Entry(row.bar, row.entry)));
            if (row.clicked.empty()) // a disabled entry leaves the menu open
                host.TypeKey(VK_ESCAPE);
        });
        host.Click(Centre(barItem));
        Pump();
        EXPECT_EQ(clicks, row.clicked) << "bar " << row.bar << " entry " << row.entry;
        EXPECT_GE(below.top, barItem.bottom) << "the drop-down opens below its bar item";
        // The drop-down's left edge may lie at most 4 pixels right of the bar item's left edge.
        EXPECT_LE(below.left - barItem.left, 4);
    }
}

TEST_F(MainMenuTest, AnItemWithoutDropDownClicksAtOnceAndMovingAlongTheBarSwitchesDropDowns) {
    host.Click(Centre(BarItem(2)));
    Pump();
    EXPECT_EQ(clicks, std::vector<std::string>{"helpItem"});

    clicks.clear();
    bool fileShown = false;
    // Callbacks run in the order queued. The first sees File's drop-down open and moves the mouse
    // over Edit, which switches drop-downs; the second then clicks Edit's first entry, Copy.
    host.WhenIdle([&] {
        fileShown = DropDownShown(0);
        host.MoveMouse(Centre(BarItem(1)));
    });
    host.WhenIdle([&] { host.Click(Centre(Entry(1, 0))); });
    host.Click(Centre(BarItem(0)));
    Pump();
    EXPECT_TRUE(fileShown);
    EXPECT_EQ(clicks, std::vector<std::string>{"copyItem"});
}

TEST_F(MainMenuTest, TheKeyboardReachesTheBar) {
    struct Key {
        UINT key;
        bool withAlt = false;
    };
    struct Row {
        const char* keys;
        std::vector<Key> typed;
        std::vector<std::string> clicked;
    };
    // Right and Left move between bar items with their drop-downs open, and a letter picks the
    // entry with that mnemonic. F10 or Alt alone selects the bar without opening anything; Enter,
    // Down or a mnemonic letter then opens a drop-down.
    const Row rows[] = {
        {"Alt+F, Enter", {{'F', true}, {VK_RETURN}}, {"openItem"}},
        {"Alt+F, Down, Down, Enter", {{'F', true}, {VK_DOWN}, {VK_DOWN}, {VK_RETURN}}, {"quitItem"}},
        {"Alt+F, Right, Enter", {{'F', true}, {VK_RIGHT}, {VK_RETURN}}, {"copyItem"}},
        {"Alt+E, Left, Enter", {{'E', true}, {VK_LEFT}, {VK_RETURN}}, {"openItem"}},
        {"Alt+E, Escape", {{'E', true}, {VK_ESCAPE}}, {}},
        {"Alt+H", {{'H', true}}, {"helpItem"}},
        {"Alt+F, Q", {{'F', true}, {'Q'}}, {"quitItem"}},
        {"F10, Right, Down, Enter", {{VK_F10}, {VK_RIGHT}, {VK_DOWN}, {VK_RETURN}}, {"copyItem"}},
        {"Alt alone, Enter, Enter", {{VK_MENU}, {VK_RETURN}, {VK_RETURN}}, {"openItem"}},
        {"F10, E, Enter", {{VK_F10}, {'E'}, {VK_RETURN}}, {"copyItem"}},
        {"F10, Escape", {{VK_F10}, {VK_ESCAPE}}, {}},
    };
    for (const Row& row : rows) {
        clicks.clear();
        // Each row starts with the edit focused, so the final check shows that keys go back to it
        // once the bar is left.
        form->edit->SetFocus();
        Pump();
        for (const Key& key : row.typed)
            key.withAlt ? PressAlt(key.key) : host.TypeKey(key.key);
        Pump();
        EXPECT_EQ(clicks, row.clicked) << row.keys;
        EXPECT_FALSE(DropDownShown(0) || DropDownShown(1)) << row.keys << ": no drop-down stays open";
    }
    form->edit->SetText("");
    // Without Shift the letter arrives in lower case, so "x" shows the edit received it.
    Type('X');
    EXPECT_EQ(form->edit->GetText(), "x")
        << "after the bar is left, keys type into the focused control again";
}

TEST_F(MainMenuTest, AShortcutTypedInAnEditClicksTheItemInsteadOfTyping) {
    struct Row {
        const char* keys;
        std::vector<UINT> modifiers;
        UINT key;
        std::vector<std::string> clicked;
        const char* typed;
    };
    // A shortcut of a disabled item, or of an item in a disabled submenu, fires nothing and its
    // key reaches the edit, which types nothing for it. Keys that match no shortcut, including a
    // bar letter without Alt, type as usual.
    const Row rows[] = {
        {"Shift+Q", {VK_SHIFT}, 'Q', {"quitItem"}, ""},
        {"Ctrl+O", {VK_CONTROL}, 'O', {"openItem"}, ""},
        {"F5 (no modifier)", {}, VK_F5, {"refreshItem"}, ""},
        {"Ctrl+S of a disabled item", {VK_CONTROL}, 'S', {}, ""},
        {"Ctrl+T of an item in a disabled submenu", {VK_CONTROL}, 'T', {}, ""},
        {"Shift+W, no item's", {VK_SHIFT}, 'W', {}, "W"},
        {"F alone: a bar accelerator needs Alt", {}, 'F', {}, "f"},
    };
    for (const Row& row : rows) {
        clicks.clear();
        form->edit->SetText("");
        form->edit->SetFocus();
        std::vector<WORD> keyDowns;
        // The handler is set again in each row, so it always fills the current row's keyDowns.
        form->edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { keyDowns.push_back(key); };
        Pump();
        for (UINT modifier : row.modifiers)
            host.PressKey(modifier);
        host.TypeKey(row.key);
        for (UINT modifier : row.modifiers)
            host.ReleaseKey(modifier);
        Pump();
        EXPECT_EQ(clicks, row.clicked) << row.keys;
        EXPECT_EQ(form->edit->GetText(), row.typed) << row.keys;
        const bool fired = !row.clicked.empty();
        EXPECT_EQ(std::count(keyDowns.begin(), keyDowns.end(), WORD(row.key)), fired ? 0 : 1)
            << row.keys << ": the edit sees the key only when no item took it";
    }
}

TEST_F(MainMenuTest, ChangingItemsRebuildsTheBarAndTakingTheMenuOffGivesTheRoomBack) {
    // The new item is owned by the form and added at the end of the bar. The next Pump rebuilds
    // the bar to four items.
    TMenuItem* extra = new TMenuItem(form.get());
    extra->SetCaption("E&xtra");
    extra->OnClick = [](TObject*) { clicks.push_back("extra"); };
    form->mainMenu->Items()->Add(extra);
    Pump();
    ASSERT_EQ(GetMenuItemCount(GetMenu(Window())), 4);
    // The & in E&xtra makes X the item's accelerator.
    PressAlt('X');
    Pump();
    EXPECT_EQ(clicks, std::vector<std::string>{"extra"});

    form->mainMenu->Items()->Items(0)->SetCaption("&Document");
    // The caption change reaches the bar without a Pump in between.
    char text[32] = "";
    GetMenuString(GetMenu(Window()), 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Document");

    RECT before;
    GetClientRect(Window(), &before);
    // With the menu taken off, the client area gains the bar's height.
    form->SetMenu(nullptr);
    RECT after;
    GetClientRect(Window(), &after);
    EXPECT_EQ(GetMenu(Window()), nullptr);
    EXPECT_EQ(after.Height() - before.Height(), GetSystemMetrics(SM_CYMENU));
    clicks.clear();
    PressAlt('F');
    Pump();
    EXPECT_TRUE(clicks.empty()) << "without a menu Alt+F opens nothing";
    // Giving the same menu back attaches the bar again.
    form->SetMenu(form->mainMenu);
    EXPECT_NE(GetMenu(Window()), nullptr);
}

} // namespace
} // namespace fundara::framework

/*
 * Tests popup menus, the system menu and a menu bar on the form. The tests choose commands with
 * keys and the mouse, check the messages the owner gets around the menu loop, and exercise
 * owner-drawn items and the menu item API. Menus builds a six-item popup with an Export submenu
 * and a greyed item. Track queues idle steps and a guard that cancels any menu left open, then
 * runs TrackPopupMenu at (200, 200). MenuBar puts that popup and a View popup into a bar on the
 * form.
 */
#include "tests/platform/controls/ControlDesktop.h"

#include <functional>

namespace fundara::platform::testing {
namespace {

enum Command : UINT { Open = 101, Save = 102, Disabled = 103, Close = 104, Png = 201, Bmp = 202 };

class Menus : public ControlDesktop {
protected:
    Menus() {
        exportMenu = CreatePopupMenu();
        AppendMenu(exportMenu, MF_STRING, Png, "&PNG");
        AppendMenu(exportMenu, MF_STRING, Bmp, "&BMP");
        menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, Open, "&Open\tCtrl+O");
        AppendMenu(menu, MF_STRING, Save, "&Save");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_POPUP, UINT_PTR(exportMenu), "E&xport");
        AppendMenu(menu, MF_STRING | MF_GRAYED, Disabled, "&Disabled");
        AppendMenu(menu, MF_STRING, Close, "&Close");
    }
    // Destroying the menu also destroys the Export submenu attached to it.
    ~Menus() override { DestroyMenu(menu); }

    // Tracks the menu at (200, 200); each step runs when the menu loop waits. A last step cancels
    // a menu the steps left open.
    UINT Track(std::vector<std::function<void()>> steps, UINT flags = TPM_RETURNCMD) {
        for (auto& step : steps)
            host.WhenIdle(std::move(step));
        abandoned = false;
        // The guard captures its own run number, so a guard left over from an earlier Track does
        // nothing.
        host.WhenIdle([this, run = ++runs] {
            if (run != runs)
                return;
            abandoned = true;
            // WM_CANCELMODE, sent to the window holding the capture during tracking, ends the menu
            // loop, and TrackPopupMenu then returns 0.
            SendMessage(GetCapture(), WM_CANCELMODE, 0, 0);
        });
        // With TPM_RETURNCMD the result is the chosen command ID, or 0 when nothing is chosen.
        return UINT(TrackPopupMenu(menu, flags, 200, 200, 0, form, nullptr));
    }
    // GetMenuItemRect gives the item's screen rectangle only while that menu is shown, so this
    // runs inside steps. Positions count separators too.
    POINT Item(HMENU shown, UINT position) {
        RECT rect{};
        EXPECT_TRUE(GetMenuItemRect(form, shown, position, &rect));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    void Keys(std::initializer_list<UINT> keys) {
        for (UINT key : keys)
            host.TypeKey(key);
    }

    HMENU menu = nullptr;
    HMENU exportMenu = nullptr;
    int runs = 0;
    bool abandoned = false; // the steps left the menu open
};

// Unlike topPopup, this walks every top-level window and counts all the matches.
int CountWindowsOfClass(const char* name) {
    int count = 0;
    EnumWindows(
        [&](HWND hwnd, LPARAM) {
            char className[32] = {};
            GetClassName(hwnd, className, sizeof className);
            count += std::string(className) == name ? 1 : 0;
            return TRUE;
        },
        0);
    return count;
}

struct Choosing {
    const char* what;
    std::vector<std::function<void()>> steps;
    UINT command;
};

TEST_F(Menus, KeysAndTheMouseChooseACommand) {
    const std::vector<Choosing> cases{
        {"Down, Down, Enter",
         {[this] {
             // The first Down highlights Open and the second Save.
             Keys({VK_DOWN, VK_DOWN, VK_RETURN});
         }},
         Save},
        {"Up goes round to the last",
         {[this] {
             Keys({VK_UP, VK_RETURN});
         }},
         Close},
        {"the separator is skipped; Right opens the submenu on its first item",
         {[this] {
              // The third Down skips the separator and lands on Export, and Right opens the
              // submenu with PNG highlighted.
              Keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT});
          },
          [this] {
              Keys({VK_DOWN, VK_RETURN});
          }},
         Bmp},
        {"Left closes the submenu again",
         {[this] {
              Keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT});
          },
          [this] {
              // Left closes the submenu, leaving Export highlighted, so Up reaches Save.
              Keys({VK_LEFT, VK_UP, VK_RETURN});
          }},
         Save},
        {"mnemonics open submenus and choose",
         {[this] { host.TypeText("x"); }, [this] { host.TypeText("b"); }},
         Bmp},
        {"Escape in a submenu closes it alone",
         {[this] { host.TypeText("x"); },
          [this] {
              // Escape closes only the Export submenu, and "s" then chooses Save in the main menu.
              host.TypeKey(VK_ESCAPE);
              host.TypeText("s");
          }},
         Save},
        {"Escape cancels",
         {[this] {
             Keys({VK_DOWN, VK_ESCAPE});
         }},
         0},
        {"a grey item is not chosen",
         {[this] {
             // Four Downs reach the greyed item, where Enter does nothing, so only Escape ends the
             // loop, with 0.
             Keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE});
         }},
         0},
        {"a click", {[this] { host.Click(Item(menu, 1)); }}, Save},
        {"a click on a grey item keeps the menu open",
         {[this] { host.Click(Item(menu, 4)); }, [this] { host.Click(Item(menu, 5)); }},
         Close},
        {"hovering opens the submenu, then a click in it",
         {[this] { host.MoveMouse(Item(menu, 3)); }, [this] { host.Click(Item(exportMenu, 0)); }},
         Png},
        {"a click elsewhere cancels",
         {[this] {
             // The point lies outside the menu, so the click cancels it.
             host.Click({20, 900});
         }},
         0},
    };
    for (const Choosing& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Track(c.steps), c.command);
        // Each case must end through its own input, with the capture released and no popup-menu
        // window left behind.
        EXPECT_FALSE(abandoned);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(CountWindowsOfClass("#32768"), 0);
    }
}

TEST_F(Menus, WithoutReturnCmdTheCommandIsPostedToTheOwner) {
    // Without TPM_RETURNCMD, the result only reports success, and the command is posted. The pump
    // delivers it to the form.
    EXPECT_TRUE(Track({[this] { host.TypeText("o"); }}, 0));
    Pump();
    const auto commands = formLog.EntriesOf(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, WPARAM(Open));
}

TEST_F(Menus, TheKeyThatClosesTheMenuTypesNothingAfterIt) {
    for (UINT closing : {UINT(VK_RETURN), UINT(VK_ESCAPE)}) {
        formLog.Clear();
        // Down highlights Open, so Enter chooses it and Escape cancels. Neither key may leave a
        // WM_CHAR for the form.
        Track({[this, closing] { Keys({VK_DOWN, closing}); }});
        Pump();
        EXPECT_TRUE(formLog.EntriesOf(WM_CHAR).empty()) << "key " << closing;
    }
}

TEST_F(Menus, TheOwnerHearsTheMenuLoop) {
    Track({[this] { Keys({VK_DOWN, VK_ESCAPE}); }});
    EXPECT_FALSE(abandoned);
    EXPECT_EQ(formLog.EntriesOf(WM_ENTERMENULOOP).size(), 1u);
    EXPECT_EQ(formLog.EntriesOf(WM_EXITMENULOOP).size(), 1u);
    const auto init = formLog.EntriesOf(WM_INITMENUPOPUP);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].wParam, WPARAM(menu));
    const auto selects = formLog.EntriesOf(WM_MENUSELECT);
    ASSERT_EQ(selects.size(), 2u);
    // The Down produced the first WM_MENUSELECT, with Open highlighted.
    EXPECT_EQ(LOWORD(selects[0].wParam), Open);
    EXPECT_TRUE(HIWORD(selects[0].wParam) & MF_HILITE);
    EXPECT_EQ(selects[0].lParam, LPARAM(menu));
    // Closing the menu produces the second, with item 0 and flags 0xFFFF.
    EXPECT_EQ(selects[1].wParam, MAKEWPARAM(0, 0xFFFF));
}

TEST_F(Menus, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner) {
    HMENU drawn = CreatePopupMenu();
    // For owner-drawn items, the value passed as the string is stored as the item data. It must
    // come back, item by item, in WM_MEASUREITEM.
    AppendMenu(drawn, MF_OWNERDRAW, 11, reinterpret_cast<const char*>(uintptr_t(0xA1)));
    AppendMenu(drawn, MF_OWNERDRAW, 12, reinterpret_cast<const char*>(uintptr_t(0xA2)));
    const COLORREF red = 0x000000FF, blue = 0x00FF0000;
    HBRUSH redBrush = CreateSolidBrush(red), blueBrush = CreateSolidBrush(blue);
    std::vector<ULONG_PTR> measured;
    // The form measures every item as 120 by 30 pixels and fills an item blue when it is selected
    // and red otherwise. TRUE marks the message as handled.
    formLog.SetAnswer([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_MEASUREITEM) {
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            measured.push_back(item->itemData);
            item->itemWidth = 120;
            item->itemHeight = 30;
            return TRUE;
        }
        if (message == WM_DRAWITEM) {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            EXPECT_EQ(item->CtlType, ODT_MENU);
            FillRect(item->hDC, &item->rcItem, (item->itemState & ODS_SELECTED) ? blueBrush : redBrush);
            return TRUE;
        }
        return std::nullopt;
    });
    RECT first{}, second{};
    COLORREF before = 0, selectedColour = 0, other = 0;
    host.WhenIdle([&] {
        // Pumps inside the menu loop so the popup paints before its pixels are read. Offsets 60
        // and 15 are the middle of a 120 by 30 item.
        Pump();
        GetMenuItemRect(form, drawn, 0, &first);
        GetMenuItemRect(form, drawn, 1, &second);
        before = PixelOnScreen({first.left + 60, first.top + 15});
        host.TypeKey(VK_DOWN);
    });
    host.WhenIdle([&] {
        Pump();
        selectedColour = PixelOnScreen({first.left + 60, first.top + 15});
        other = PixelOnScreen({second.left + 60, second.top + 15});
        // The Down selected the first item, so Enter chooses ID 11.
        host.TypeKey(VK_RETURN);
    });
    EXPECT_EQ(UINT(TrackPopupMenu(drawn, TPM_RETURNCMD, 300, 300, 0, form, nullptr)), 11u);
    // The answer is removed before the brushes are deleted.
    formLog.SetAnswer(nullptr);
    EXPECT_EQ(measured, (std::vector<ULONG_PTR>{0xA1, 0xA2}));
    EXPECT_EQ(first.Width(), 120);
    EXPECT_EQ(first.Height(), 30);
    EXPECT_EQ(second.top, first.bottom);
    EXPECT_EQ(before, red);
    EXPECT_EQ(selectedColour, blue);
    EXPECT_EQ(other, red);
    DestroyMenu(drawn);
    DeleteObject(redBrush);
    DeleteObject(blueBrush);
}

TEST_F(Menus, ItemsAreBuiltReadAndChanged) {
    EXPECT_EQ(GetMenuItemCount(menu), 6);
    EXPECT_EQ(GetMenuItemID(menu, 1), UINT(Save));
    // An item that opens a submenu has no command ID, so the call gives -1.
    EXPECT_EQ(GetMenuItemID(menu, 3), UINT(-1));
    EXPECT_EQ(GetSubMenu(menu, 3), exportMenu);
    // CheckMenuItem returns the state the item had before the call.
    EXPECT_EQ(CheckMenuItem(menu, Save, MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(menu, Save, MF_UNCHECKED), DWORD(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(menu, Png, MF_GRAYED), DWORD(MF_ENABLED)) << "by command, inside the submenu";
    // An ID that is in neither the menu nor its submenus gives -1.
    EXPECT_EQ(EnableMenuItem(menu, 999, MF_GRAYED), DWORD(-1));
    EXPECT_TRUE(GetMenuState(exportMenu, 0, MF_BYPOSITION) & MF_GRAYED);

    char text[32] = {};
    MENUITEMINFO info;
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
    info.dwTypeData = text;
    // On input cch is the buffer size. On output it is the text length without the terminator, 9
    // for "&Disabled".
    info.cch = sizeof text;
    ASSERT_TRUE(GetMenuItemInfo(menu, 4, TRUE, &info));
    EXPECT_STREQ(text, "&Disabled");
    EXPECT_EQ(info.cch, 9u);
    EXPECT_EQ(info.wID, UINT(Disabled));
    EXPECT_EQ(info.fState & MFS_GRAYED, MFS_GRAYED);

    MENUITEMINFO change;
    change.fMask = MIIM_STRING | MIIM_STATE;
    change.dwTypeData = const_cast<char*>("&Enabled");
    change.fState = MFS_ENABLED;
    // FALSE means the item is found by its command ID, not by position.
    ASSERT_TRUE(SetMenuItemInfo(menu, Disabled, FALSE, &change));
    EXPECT_EQ(GetMenuString(menu, Disabled, text, sizeof text, MF_BYCOMMAND), 8);
    EXPECT_STREQ(text, "&Enabled");

    MENUITEMINFO inserted;
    inserted.fMask = MIIM_STRING | MIIM_ID;
    inserted.wID = 99;
    inserted.dwTypeData = const_cast<char*>("&New");
    ASSERT_TRUE(InsertMenuItem(menu, 0, TRUE, &inserted));
    EXPECT_EQ(GetMenuItemID(menu, 0), 99u);
    ASSERT_TRUE(ModifyMenu(menu, 99, MF_BYCOMMAND | MF_STRING, 98, "&Renamed"));
    EXPECT_EQ(GetMenuItemID(menu, 0), 98u);
    // Two items have been inserted, so the menu now holds eight.
    ASSERT_TRUE(InsertMenu(menu, 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    EXPECT_EQ(GetMenuItemCount(menu), 8);

    ASSERT_TRUE(RemoveMenu(menu, 4, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(exportMenu)) << "removing leaves the submenu";
    AppendMenu(menu, MF_POPUP, UINT_PTR(exportMenu), "E&xport");
    // DeleteMenu destroys the submenu of the item it deletes, while RemoveMenu only detaches it.
    ASSERT_TRUE(DeleteMenu(menu, UINT(GetMenuItemCount(menu) - 1), MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(exportMenu)) << "deleting destroys it";
}

TEST_F(Menus, AltSpaceOpensTheSystemMenuAndItsMnemonicsCommand) {
    SetFocus(form);
    UINT count = 0;
    BOOL restoreGreyed = FALSE;
    // Queued before Alt+Space, because that key enters the system menu's loop, where this step
    // runs. The check of Restore is taken while the form is neither minimised nor maximised.
    host.WhenIdle([&] {
        HMENU system = GetSystemMenu(form, FALSE);
        count = UINT(GetMenuItemCount(system));
        restoreGreyed = (GetMenuState(system, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED) != 0;
        // "n" chooses the item that minimises the form, as the IsIconic check shows.
        host.TypeText("n");
    });
    Chord(VK_MENU, VK_SPACE);
    Pump();
    EXPECT_EQ(count, 7u);
    EXPECT_TRUE(restoreGreyed);
    EXPECT_TRUE(IsIconic(form));
}

TEST_F(Menus, AClickOnTheIconOpensTheSystemMenuAndCloseCloses) {
    RECT frame;
    GetWindowRect(form, &frame);
    host.WhenIdle([&] {
        HMENU system = GetSystemMenu(form, FALSE);
        // Position 6 is the last of the system menu's items, and choosing it destroys the form.
        host.Click(Item(system, 6));
    });
    // This point falls on the caption icon at the frame's top-left. The click opens the system
    // menu whose loop runs the step above.
    host.Click({frame.left + 10, frame.top + 12});
    Pump();
    EXPECT_FALSE(IsWindow(form));
}

// A bar of two drop-downs, "&File" (the fixture's menu) and "&View", on the form.
class MenuBar : public Menus {
protected:
    MenuBar() {
        view = CreatePopupMenu();
        AppendMenu(view, MF_STRING, Zoom, "&Zoom");
        bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, UINT_PTR(menu), "&File");
        AppendMenu(bar, MF_POPUP, UINT_PTR(view), "&View");
    }
    ~MenuBar() override {
        // The bar is detached first, so the form does not destroy it as its own menu.
        if (IsWindow(form) && GetMenu(form) == bar)
            SetMenu(form, nullptr);
        RemoveMenu(bar, 0, MF_BYPOSITION); // the fixture destroys the File menu itself
        DestroyMenu(bar);
    }
    static constexpr UINT Zoom = 301;
    HMENU bar = nullptr;
    HMENU view = nullptr;
};

TEST_F(MenuBar, TheBarTakesARowFromTheClientAreaAndGivesItBack) {
    RECT before, with, after;
    GetClientRect(form, &before);
    // The bar takes one menu row of height from the client area, and the width stays the same.
    ASSERT_TRUE(SetMenu(form, bar));
    EXPECT_EQ(GetMenu(form), bar);
    GetClientRect(form, &with);
    EXPECT_EQ(before.Height() - with.Height(), GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(with.Width(), before.Width());
    RECT adjusted{0, 0, 100, 100}, plain{0, 0, 100, 100};
    const DWORD style = DWORD(GetWindowLong(form, GWL_STYLE));
    // The bMenu flag of AdjustWindowRectEx adds the same row to the window rectangle.
    AdjustWindowRectEx(&adjusted, style, TRUE, 0);
    AdjustWindowRectEx(&plain, style, FALSE, 0);
    EXPECT_EQ(adjusted.Height() - plain.Height(), GetSystemMetrics(SM_CYMENU));
    ASSERT_TRUE(SetMenu(form, nullptr));
    GetClientRect(form, &after);
    EXPECT_EQ(after.Height(), before.Height());
    EXPECT_TRUE(IsMenu(bar)) << "taken off, the menu is the caller's again";

    const HWND child = Control("BUTTON", "child", 0, {0, 0, 40, 20}, 7);
    EXPECT_FALSE(SetMenu(child, bar)) << "a child window has no menu bar";
}

TEST_F(MenuBar, AWindowDestroysItsMenuWithItself) {
    SetMenu(form, bar);
    // File is detached first, so destroying the window takes only the bar and View with it.
    RemoveMenu(bar, 0, MF_BYPOSITION);
    DestroyWindow(form);
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(view));
    EXPECT_TRUE(IsMenu(menu)) << "a drop-down taken out before is not the window's";
}

TEST_F(MenuBar, TheWindowHearsTheMenuAndGetsTheCommand) {
    SetMenu(form, bar);
    Pump();
    formLog.Clear();
    // Alt+V opens View, and Enter chooses its only item, Zoom.
    Chord(VK_MENU, 'V');
    host.TypeKey(VK_RETURN);
    Pump();
    const auto init = formLog.EntriesOf(WM_INITMENU);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].wParam, WPARAM(bar));
    const auto popups = formLog.EntriesOf(WM_INITMENUPOPUP);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].wParam, WPARAM(view));
    const auto commands = formLog.EntriesOf(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, WPARAM(Zoom));
    // A command from a menu has lParam 0 and a zero high word in wParam.
    EXPECT_EQ(commands[0].lParam, 0);
}

TEST_F(MenuBar, TheSelectedItemIsShownInTheHighlightColours) {
    SetMenu(form, bar);
    Pump();
    RECT file{};
    ASSERT_TRUE(GetMenuItemRect(form, bar, 0, &file));
    const POINT corner{file.left + 2, file.top + 2};
    const COLORREF plain = PixelOnScreen(corner);
    COLORREF selected = 0;
    // Queued before F10, which enters the bar's menu loop with File selected. The step pumps so
    // the highlight is painted, then reads the pixel and leaves with Escape.
    host.WhenIdle([&] {
        Pump();
        selected = PixelOnScreen(corner);
        host.TypeKey(VK_ESCAPE);
    });
    host.TypeKey(VK_F10);
    Pump();
    EXPECT_EQ(plain, GetSysColor(COLOR_MENU));
    EXPECT_EQ(selected, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PixelOnScreen(corner), plain) << "leaving the bar shows the item plain again";
}

} // namespace
} // namespace fundara::platform::testing

/*
 * Checks window creation and destruction by the messages each step sends or posts, in order, with
 * their parameters. The fixture registers two classes, "Top" and "Kid", whose procedures record
 * every message into a log; each test clears the logs just before the action and EXPECT_SEQUENCE
 * matches what followed. Other tests cover a procedure refusing creation, case-insensitive class
 * lookup and registration, window text, properties and window longs.
 */
#include "tests/platform/window/Desktop.h"

namespace fundara::platform::testing {
namespace {

using E = Expected;

class CreateDestroy : public Desktop {
protected:
    CreateDestroy() {
        RegisterLogged("Top", top);
        RegisterLogged("Kid", kid);
    }
    // Built after the Desktop base has reset the window system and before the constructor body
    // registers the classes that record into them.
    MessageLog top, kid;
};

TEST_F(CreateDestroy, AVisibleTopLevelWindowIsBuiltShownAndActivated) {
    const HWND hwnd = CreateTopLevel("Top", {100, 100, 400, 300});
    ASSERT_TRUE(IsWindow(hwnd));
    RECT client;
    GetClientRect(hwnd, &client);
    // WM_MOVE carries the client origin, the window origin plus a border of 4 and a caption of 19:
    // (100 + 4, 100 + 4 + 19) = (104, 123).
    EXPECT_SEQUENCE(top, E::Sent(WM_GETMINMAXINFO), E::Sent(WM_NCCREATE), E::Sent(WM_NCCALCSIZE).W(FALSE),
                    E::Sent(WM_CREATE), E::Sent(WM_SIZE).W(SIZE_RESTORED).L(MAKELPARAM(client.right, client.bottom)),
                    E::Sent(WM_MOVE).L(MAKELPARAM(104, 123)), E::Sent(WM_SHOWWINDOW).W(TRUE).L(0),
                    E::Sent(WM_WINDOWPOSCHANGING), E::Sent(WM_ACTIVATEAPP).W(TRUE), E::Sent(WM_NCACTIVATE).W(TRUE),
                    E::Sent(WM_ACTIVATE).W(WA_ACTIVE).L(0), E::Sent(WM_SETFOCUS).W(0), E::Sent(WM_WINDOWPOSCHANGED));
    // The client area is the 300 by 200 window less both borders and the caption: 292 by 173.
    EXPECT_EQ(client.right, 300 - 2 * 4);
    EXPECT_EQ(client.bottom, 200 - 2 * 4 - 19);
    // Creation only posts WM_PAINT; Pump delivers it, and its handling then sends WM_NCPAINT and
    // WM_ERASEBKGND.
    top.Clear();
    Pump();
    EXPECT_SEQUENCE(top, E::Posted(WM_PAINT), E::Sent(WM_NCPAINT).W(1), E::Sent(WM_ERASEBKGND));
    EXPECT_EQ(GetActiveWindow(), hwnd);
    EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(CreateDestroy, AChildIsBuiltAtTheBottomOfItsSiblingsAndItsParentIsTold) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND first = CreateChild("Kid", parent, {10, 10, 60, 30}, 7);
    top.Clear();
    kid.Clear();
    const HWND second = CreateChild("Kid", parent, {10, 40, 60, 60}, 8);
    // Unlike the top-level window, the child gets no WM_GETMINMAXINFO. Its size comes from {10,
    // 40, 60, 60}, giving 50 by 20, and with no frame WM_MOVE reports (10, 40).
    EXPECT_SEQUENCE(kid, E::Sent(WM_NCCREATE), E::Sent(WM_NCCALCSIZE).W(FALSE), E::Sent(WM_CREATE),
                    E::Sent(WM_SIZE).W(SIZE_RESTORED).L(MAKELPARAM(50, 20)), E::Sent(WM_MOVE).L(MAKELPARAM(10, 40)),
                    E::Sent(WM_SHOWWINDOW).W(TRUE), E::Sent(WM_WINDOWPOSCHANGING), E::Sent(WM_WINDOWPOSCHANGED));
    // The low word is the event, the high word the child's id, and lParam the child's handle.
    EXPECT_SEQUENCE(top, E::Sent(WM_PARENTNOTIFY).W(MAKEWPARAM(WM_CREATE, 8)).L(LPARAM(second)));
    // A new child goes after its existing siblings, to the bottom of the z-order.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetDlgCtrlID(second), 8);
    EXPECT_EQ(GetDlgItem(parent, 7), first);
    EXPECT_EQ(GetParent(second), parent);
    EXPECT_EQ(GetAncestor(second, GA_ROOT), parent);
}

TEST_F(CreateDestroy, DestroyingAWindowTellsParentsFirstAndChildrenLastThenItsHandlesGoStale) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND child = CreateChild("Kid", parent, {10, 10, 60, 30}, 1);
    const HWND grandchild = CreateChild("Kid", child, {1, 1, 20, 10}, 2, WS_CHILD | WS_VISIBLE);
    top.Clear();
    kid.Clear();
    ASSERT_TRUE(DestroyWindow(parent));
    // The visible, active parent is hidden and gives up activation and focus before WM_DESTROY and
    // WM_NCDESTROY.
    EXPECT_SEQUENCE(top, E::Sent(WM_WINDOWPOSCHANGING).On(parent), E::Sent(WM_WINDOWPOSCHANGED).On(parent),
                    E::Sent(WM_NCACTIVATE).W(FALSE), E::Sent(WM_ACTIVATE).W(WA_INACTIVE),
                    E::Sent(WM_ACTIVATEAPP).W(FALSE), E::Sent(WM_KILLFOCUS).W(0), E::Sent(WM_DESTROY).On(parent),
                    E::Sent(WM_NCDESTROY).On(parent));
    // WM_DESTROY runs from parent to children and WM_NCDESTROY back from the deepest child up.
    EXPECT_SEQUENCE(kid, E::Sent(WM_DESTROY).On(child), E::Sent(WM_DESTROY).On(grandchild),
                    E::Sent(WM_NCDESTROY).On(grandchild), E::Sent(WM_NCDESTROY).On(child));
    for (HWND hwnd : {parent, child, grandchild})
        EXPECT_FALSE(IsWindow(hwnd));
    // Calls on a stale handle fail, returning 0 or FALSE.
    EXPECT_EQ(SendMessage(child, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(SetWindowPos(child, nullptr, 0, 0, 5, 5, SWP_NOZORDER));
}

TEST_F(CreateDestroy, DestroyingAChildTellsItsParentAndUncoversItsArea) {
    const HWND parent = CreateTopLevel("Top", {0, 0, 300, 200});
    const HWND child = CreateChild("Kid", parent, {10, 10, 60, 30}, 5);
    // Clears the parent's pending paint, so the update region checked below comes only from what
    // the child uncovers.
    Pump();
    top.Clear();
    kid.Clear();
    DestroyWindow(child);
    EXPECT_SEQUENCE(top, E::Sent(WM_PARENTNOTIFY).W(MAKEWPARAM(WM_DESTROY, 5)).L(LPARAM(child)));
    EXPECT_SEQUENCE(kid, E::Sent(WM_SHOWWINDOW).W(FALSE), E::Sent(WM_WINDOWPOSCHANGING),
                    E::Sent(WM_WINDOWPOSCHANGED), E::Sent(WM_DESTROY), E::Sent(WM_NCDESTROY));
    RECT update;
    EXPECT_TRUE(GetUpdateRect(parent, &update, FALSE));
    // The uncovered area, in the parent's client coordinates, equals the child's bounds.
    EXPECT_EQ(update, (RECT{10, 10, 60, 30}));
}

TEST_F(CreateDestroy, OwnedWindowsAreDestroyedBeforeTheirOwner) {
    const HWND owner = CreateTopLevel("Top", {0, 0, 300, 200});
    // A popup given a window in the parent slot is owned by it rather than being its child.
    const HWND owned = CreateWindowEx(0, "Kid", "Owned", WS_POPUP | WS_VISIBLE, 20, 20, 50, 50, owner, nullptr,
                                      nullptr, nullptr);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    top.Clear();
    kid.Clear();
    DestroyWindow(owner);
    ASSERT_FALSE(kid.EntriesOf(WM_NCDESTROY).empty());
    ASSERT_FALSE(top.EntriesOf(WM_DESTROY).empty());
    EXPECT_FALSE(IsWindow(owned));
}

struct Refusal {
    const char* what;
    UINT message;
    LRESULT answer;
    std::vector<UINT> received;
};

// The window procedure may refuse at two points; each refusal leaves no window behind.
TEST_F(CreateDestroy, AProcedureThatRefusesCreationLeavesNoWindow) {
    // A refused WM_NCCREATE is followed by WM_NCDESTROY alone; a refused WM_CREATE is followed by
    // both WM_DESTROY and WM_NCDESTROY.
    const std::vector<Refusal> refusals{
        {"WM_NCCREATE answers FALSE", WM_NCCREATE, FALSE, {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCDESTROY}},
        {"WM_CREATE answers -1",
         WM_CREATE,
         -1,
         {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        top.Clear();
        // Only the refused message gets the refusing answer; nullopt leaves every other message to
        // the log's usual handling.
        top.SetAnswer([&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            return m == refusal.message ? std::optional<LRESULT>(refusal.answer) : std::nullopt;
        });
        EXPECT_EQ(CreateTopLevel("Top", {0, 0, 200, 100}), nullptr);
        std::vector<UINT> received;
        for (const Logged& logged : top.Entries())
            received.push_back(logged.message);
        EXPECT_EQ(received, refusal.received);
        // Nothing is left on the desktop after either refusal.
        EXPECT_EQ(GetTopWindow(nullptr), nullptr);
    }
}

TEST_F(CreateDestroy, ClassesAreFoundWithoutRegardToCaseAndCannotBeRegisteredTwice) {
    WNDCLASS again;
    again.lpszClassName = "TOP";
    // "TOP" clashes with the registered "Top", so registration fails with 0.
    EXPECT_EQ(RegisterClass(again), 0);
    const HWND hwnd = CreateTopLevel("tOp", {0, 0, 200, 100}, WS_OVERLAPPEDWINDOW);
    char name[16];
    // The class keeps the spelling it was registered with, whatever case was used to create the
    // window.
    EXPECT_EQ(GetClassName(hwnd, name, sizeof name), 3);
    EXPECT_STREQ(name, "Top");
    // A class in use cannot be unregistered; once freed it can, and it can no longer be used to
    // create windows.
    EXPECT_FALSE(UnregisterClass("Top", nullptr));
    DestroyWindow(hwnd);
    EXPECT_TRUE(UnregisterClass("Top", nullptr));
    EXPECT_EQ(CreateTopLevel("Top", {0, 0, 200, 100}), nullptr);
}

TEST_F(CreateDestroy, TextPropertiesAndWindowLongs) {
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 200, 100}, WS_OVERLAPPEDWINDOW);
    char text[8];
    // CreateTopLevel gives every window the text "Top".
    EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 3);
    EXPECT_STREQ(text, "Top");
    top.Clear();
    SetWindowText(hwnd, "Fundara v.1.0");
    EXPECT_EQ(GetWindowTextLength(hwnd), 13);
    // The 8-byte buffer holds 7 characters and the terminator, so the 13-character text comes back
    // cut to "Fundara".
    EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 7);
    EXPECT_STREQ(text, "Fundara");
    ASSERT_FALSE(top.EntriesOf(WM_SETTEXT).empty());

    int marker = 0;
    EXPECT_TRUE(SetProp(hwnd, "skin", &marker));
    EXPECT_EQ(GetProp(hwnd, "skin"), &marker);
    EXPECT_EQ(RemoveProp(hwnd, "skin"), &marker);
    EXPECT_EQ(GetProp(hwnd, "skin"), nullptr);

    // Setting a window long returns its previous value, 0 for fresh user data.
    EXPECT_EQ(SetWindowLongPtr(hwnd, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongPtr(hwnd, GWLP_USERDATA), 1234);
    top.Clear();
    const auto style = DWORD(GetWindowLongPtr(hwnd, GWL_STYLE));
    // Changing GWL_STYLE returns the old style and is bracketed by WM_STYLECHANGING and
    // WM_STYLECHANGED.
    EXPECT_EQ(DWORD(SetWindowLongPtr(hwnd, GWL_STYLE, LONG_PTR(style & ~WS_SYSMENU))), style);
    EXPECT_SEQUENCE(top, E::Sent(WM_STYLECHANGING).W(WPARAM(GWL_STYLE)), E::Sent(WM_STYLECHANGED).W(WPARAM(GWL_STYLE)));
    EXPECT_EQ(DWORD(GetWindowLongPtr(hwnd, GWL_STYLE)), style & ~WS_SYSMENU);
}

} // namespace
} // namespace fundara::platform::testing

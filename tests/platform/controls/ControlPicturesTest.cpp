// Whole pictures of a dialog, a message box and a popup menu against reference PNGs. Text is
// drawn by the machine's font rasteriser, whose versions move edges by a few grey levels, so a
// picture matches when no channel differs by more than 8 or at most 60 pixels differ by more.

#include "tests/platform/ReferenceImage.h"
#include "tests/platform/controls/ControlDesktop.h"
#include "tests/platform/controls/TestDialog.h"

namespace fundara::platform::testing {
namespace {

constexpr Tolerance fontTolerance{8, 60};

class ControlPictures : public ControlDesktop {};

// Walks the top-level windows and returns the first one whose class is the popup-menu class
// "#32768". Each mismatch resets `found`, so when no menu window exists the result is null.
HWND topPopup() {
    HWND found = nullptr;
    EnumWindows(
        [&](HWND hwnd, LPARAM) {
            char name[16] = {};
            GetClassName(hwnd, name, sizeof name);
            found = std::string(name) == "#32768" ? hwnd : nullptr;
            // Returning FALSE stops EnumWindows at the match; TRUE keeps it walking.
            return found ? FALSE : TRUE;
        },
        0);
    return found;
}

TEST_F(ControlPictures, TheTestDialog) {
    DialogTemplate dialogTemplate = TestDialogTemplate();
    // With WS_VISIBLE in the template, CreateDialogIndirectParam shows the modeless dialog without
    // a ShowWindow call.
    dialogTemplate.style |= WS_VISIBLE;
    HWND dialog = CreateDialogIndirectParam(nullptr, dialogTemplate, form, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    SetDlgItemText(dialog, WidthField, "2.50");
    SetDlgItemText(dialog, DepthField, "1.25");
    CheckDlgButton(dialog, Drained, BST_CHECKED);
    CheckDlgButton(dialog, SecondApproach, BST_CHECKED);
    // With lParam TRUE, wParam is taken as the handle of the control to focus. This puts the focus
    // and its highlight in DepthField before the picture is taken.
    SendMessage(dialog, WM_NEXTDLGCTL, WPARAM(GetDlgItem(dialog, DepthField)), TRUE);
    Pump();
    EXPECT_TRUE(MatchesReference(host.ComposeWindow(dialog), "controls-dialog", fontTolerance));
}

TEST_F(ControlPictures, AMessageBox) {
    Bitmap shot;
    // MessageBox does not return until it is dismissed, so the picture is taken from an idle
    // callback inside its loop. Enter then presses OK, and the call returns IDOK.
    host.WhenIdle([&] {
        shot = host.ComposeWindow(GetActiveWindow());
        host.TypeKey(VK_RETURN);
    });
    EXPECT_EQ(
        MessageBox(
            form,
            "Floating point division by zero: the effective width of the footing is zero, so no bearing "
            "resistance can be computed.",
            "Fundara", MB_OK | MB_ICONERROR),
        IDOK);
    EXPECT_TRUE(MatchesReference(shot, "controls-message-box", fontTolerance));
}

TEST_F(ControlPictures, APopupMenuWithASelectedItem) {
    HMENU submenu = CreatePopupMenu();
    AppendMenu(submenu, MF_STRING, 21, "&PNG");
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING | MF_CHECKED, 11, "&Drained\tCtrl+D");
    AppendMenu(menu, MF_STRING, 12, "&Calculate");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_POPUP, UINT_PTR(submenu), "E&xport");
    AppendMenu(menu, MF_STRING | MF_GRAYED, 13, "&Undo");
    Bitmap shot;
    // The first Down highlights "&Drained" and the second moves to "&Calculate". A separate idle
    // step follows so the popup repaints before it is photographed.
    host.WhenIdle([&] {
        host.TypeKey(VK_DOWN);
        host.TypeKey(VK_DOWN);
    });
    host.WhenIdle([&] {
        shot = host.ComposeWindow(topPopup());
        // Escape closes the menu without a choice, so TrackPopupMenu with TPM_RETURNCMD returns 0.
        host.TypeKey(VK_ESCAPE);
    });
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 150, 150, 0, form, nullptr), 0);
    EXPECT_TRUE(MatchesReference(shot, "controls-popup-menu", fontTolerance));
    // Destroying the menu also destroys the attached Export submenu.
    DestroyMenu(menu);
}

} // namespace
} // namespace fundara::platform::testing

/*
 * Drives button and static controls on a test desktop with simulated mouse and keyboard input from
 * host, pumping messages after each step and reading the parent form's message log. The Button
 * fixture creates controls on the form with WS_TABSTOP, a default id of 10 and a 100 by 23
 * rectangle, and turns client points into screen points. Table tests make a fresh control for each
 * case, pump and clear the log so creation messages are not counted, apply the input, count
 * BN_CLICKED notifications and destroy the control so cases stay apart. Other tests read button
 * states and check marks, dialog codes, screen pixels and owner drawing.
 */
#include "tests/platform/controls/ControlDesktop.h"

#include <functional>

namespace fundara::platform::testing {
namespace {

class Button : public ControlDesktop {
protected:
    HWND Make(DWORD style, int id = 10, RECT bounds = {20, 20, 120, 43}, const char* text = "&Calculate") {
        return Control("BUTTON", text, style | WS_TABSTOP, bounds, id);
    }
    // (50, 11) lies near the middle of the default 100 by 23 client area; (50, 60) lies below it.
    POINT Middle(HWND hwnd) { return OnClient(hwnd, 50, 11); }
    POINT Outside(HWND hwnd) { return OnClient(hwnd, 50, 60); }
    size_t Clicks() { return Notifications(BN_CLICKED).size(); }
};

struct Pressing {
    const char* what;
    std::function<void(HWND)> input;
    size_t clicks;
};

TEST_F(Button, APushButtonClicksWhenReleasedOverItself) {
    // A click needs both the press and the release over the button; leaving and coming back before
    // the release still counts, but a press that began outside does not.
    const std::vector<Pressing> cases{
        {"a click", [this](HWND b) { host.Click(Middle(b)); }, 1},
        {"released outside", [this](HWND b) { host.Drag(Middle(b), Outside(b)); }, 0},
        {"out and back in before the release",
         [this](HWND b) {
             host.MoveMouse(Middle(b));
             host.PressButton();
             host.MoveMouse(Outside(b));
             host.MoveMouse(Middle(b));
             host.ReleaseButton();
         },
         1},
        {"pressed outside, released over it", [this](HWND b) { host.Drag(Outside(b), Middle(b)); }, 0},
        {"Space while focused",
         [this](HWND b) {
             SetFocus(b);
             host.TypeKey(VK_SPACE);
         },
         1},
        {"Space let go after the focus left",
         [this](HWND b) {
             // The Space key goes down while the button has focus but comes up after the form took
             // it, so no click may follow.
             SetFocus(b);
             host.PressKey(VK_SPACE);
             Pump();
             SetFocus(form);
             host.ReleaseKey(VK_SPACE);
         },
         0},
        {"BM_CLICK", [](HWND b) { SendMessage(b, BM_CLICK, 0, 0); }, 1},
    };
    for (const Pressing& c : cases) {
        SCOPED_TRACE(c.what);
        HWND button = Make(BS_PUSHBUTTON);
        // Pumping before clearing keeps the messages from creating the button out of the count.
        Pump();
        formLog.Clear();
        c.input(button);
        Pump();
        EXPECT_EQ(Clicks(), c.clicks);
        if (c.clicks)
            EXPECT_EQ(Notifications(BN_CLICKED)[0].wParam, MAKEWPARAM(10, BN_CLICKED));
        DestroyWindow(button);
    }
}

TEST_F(Button, APushButtonShowsItselfPressedWhileTheMouseHoldsItOverIt) {
    HWND button = Make(BS_PUSHBUTTON);
    host.MoveMouse(Middle(button));
    host.PressButton();
    Pump();
    EXPECT_TRUE(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    // Pressing the mouse on the button also gives it the focus.
    EXPECT_TRUE(SendMessage(button, BM_GETSTATE, 0, 0) & BST_FOCUS);
    host.MoveMouse(Outside(button));
    Pump();
    EXPECT_FALSE(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    host.ReleaseButton();
    Pump();
    // After the release the button must give up the mouse capture it held while pressed.
    EXPECT_EQ(GetCapture(), nullptr);
}

struct Checking {
    DWORD style;
    std::vector<WPARAM> afterEachClick;
};

TEST_F(Button, CheckBoxesFollowTheirClicksByType) {
    // BS_CHECKBOX never changes its own check yet still notifies, BS_AUTO3STATE cycles checked,
    // indeterminate, unchecked, and a radio button stays checked when clicked again.
    const std::vector<Checking> cases{
        {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
        {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED}},
        {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
        {BS_AUTORADIOBUTTON, {BST_CHECKED, BST_CHECKED}},
    };
    for (const Checking& c : cases) {
        SCOPED_TRACE(c.style);
        // WS_GROUP starts each box in a group of its own.
        HWND box = Make(c.style | WS_GROUP);
        Pump();
        formLog.Clear();
        for (size_t i = 0; i < c.afterEachClick.size(); ++i) {
            host.Click(OnClient(box, 6, 11));
            Pump();
            EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), LRESULT(c.afterEachClick[i])) << "click " << i + 1;
        }
        // Every click sends BN_CLICKED, whether or not the check changed.
        EXPECT_EQ(Clicks(), c.afterEachClick.size());
        DestroyWindow(box);
    }
}

TEST_F(Button, AnAutomaticRadioButtonUnchecksTheOthersOfItsGroupOnly) {
    HWND first = Make(BS_AUTORADIOBUTTON | WS_GROUP, 1, {20, 20, 120, 40});
    HWND second = Make(BS_AUTORADIOBUTTON, 2, {20, 45, 120, 65});
    HWND third = Make(BS_AUTORADIOBUTTON, 3, {20, 70, 120, 90});
    // WS_GROUP starts a new group here, so this button keeps its check when the second one is
    // clicked.
    HWND otherGroup = Make(BS_AUTORADIOBUTTON | WS_GROUP, 4, {20, 95, 120, 115});
    SendMessage(first, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(otherGroup, BM_SETCHECK, BST_CHECKED, 0);
    host.Click(OnClient(second, 6, 10));
    Pump();
    EXPECT_EQ(SendMessage(first, BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED));
    EXPECT_EQ(SendMessage(second, BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
    EXPECT_EQ(SendMessage(third, BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED));
    EXPECT_EQ(SendMessage(otherGroup, BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
}

TEST_F(Button, DialogCodesTellTheKindsApart) {
    EXPECT_EQ(SendMessage(Make(BS_PUSHBUTTON), WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(Make(BS_DEFPUSHBUTTON), WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(Make(BS_AUTOCHECKBOX), WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
    EXPECT_EQ(SendMessage(Make(BS_AUTORADIOBUTTON), WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
    EXPECT_EQ(SendMessage(Make(BS_GROUPBOX), WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    EXPECT_EQ(SendMessage(Control("STATIC", "x", 0, {0, 0, 10, 10}, 5), WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(Button, TheDefaultButtonWearsABlackFrameAndBM_SETSTYLETakesItOff) {
    HWND button = Make(BS_DEFPUSHBUTTON);
    Pump();
    EXPECT_EQ(PixelOnScreen(OnClient(button, 0, 0)), GetSysColor(COLOR_WINDOWFRAME));
    // BM_SETSTYLE with TRUE in lParam redraws the button, so the frame's disappearance shows on
    // screen.
    SendMessage(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    Pump();
    EXPECT_NE(PixelOnScreen(OnClient(button, 0, 0)), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(GetWindowLong(button, GWL_STYLE) & LONG(BS_TYPEMASK), LONG(BS_PUSHBUTTON));
}

TEST_F(Button, AnOwnerDrawnButtonIsDrawnByItsParent) {
    // A COLORREF keeps red in its lowest byte.
    const COLORREF red = 0x000000FF;
    HBRUSH brush = CreateSolidBrush(red);
    std::vector<DRAWITEMSTRUCT> drawn;
    // The form answers WM_DRAWITEM itself: it copies each request, fills the item red, or with the
    // shadow colour while selected, and returns TRUE.
    formLog.SetAnswer([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_DRAWITEM)
            return std::nullopt;
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        drawn.push_back(*item);
        FillRect(item->hDC, &item->rcItem,
                 (item->itemState & ODS_SELECTED) ? GetSysColorBrush(COLOR_3DSHADOW) : brush);
        return TRUE;
    });
    HWND button = Make(BS_OWNERDRAW, 42);
    Pump();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().CtlType, ODT_BUTTON);
    EXPECT_EQ(drawn.back().CtlID, 42u);
    EXPECT_EQ(drawn.back().hwndItem, button);
    EXPECT_EQ(PixelOnScreen(Middle(button)), red);
    host.MoveMouse(Middle(button));
    host.PressButton();
    Pump();
    EXPECT_TRUE(drawn.back().itemState & ODS_SELECTED);
    EXPECT_EQ(PixelOnScreen(Middle(button)), GetSysColor(COLOR_3DSHADOW));
    host.ReleaseButton();
    Pump();
    EXPECT_EQ(Clicks(), 1u);
    // The answer is cleared before the brush is deleted and before the locals it captures go out
    // of scope.
    formLog.SetAnswer(nullptr);
    DeleteObject(brush);
}

TEST_F(Button, AGroupBoxLetsClicksThroughToItsParent) {
    HWND group = Make(BS_GROUPBOX, 7, {20, 20, 220, 120}, "Soil");
    Pump();
    formLog.Clear();
    host.Click(OnClient(group, 100, 50));
    Pump();
    // The press reaches the form, showing that the group box passed it through instead of handling
    // it.
    EXPECT_EQ(formLog.EntriesOf(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(Clicks(), 0u);
}

// Counts the pixels in area whose colour differs from background.
int inkIn(const Bitmap& screen, RECT area, COLORREF background) {
    int ink = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            ink += screen.ColorAt(x, y) != background ? 1 : 0;
    return ink;
}

TEST_F(Button, StaticTextIsAlignedByItsStyle) {
    struct Alignment {
        DWORD style;
        bool inkLeft, inkRight;
    };
    // The label is 300 wide; ink in its leftmost or rightmost 60 pixels shows which side the text
    // is aligned to, and centred text reaches neither.
    for (const Alignment& c : {Alignment{SS_LEFT, true, false}, Alignment{SS_RIGHT, false, true},
                               Alignment{SS_CENTER, false, false}}) {
        HWND label = Control("STATIC", "Width", c.style, {20, 150, 320, 170}, 9);
        Pump();
        const Bitmap screen = host.ComposeScreen();
        const POINT origin = OnClient(label, 0, 0);
        const COLORREF face = GetSysColor(COLOR_3DFACE);
        EXPECT_EQ(inkIn(screen, {origin.x, origin.y, origin.x + 60, origin.y + 20}, face) > 0, c.inkLeft)
            << c.style;
        EXPECT_EQ(inkIn(screen, {origin.x + 240, origin.y, origin.x + 300, origin.y + 20}, face) > 0,
                  c.inkRight)
            << c.style;
        // Whatever the alignment, the text must have drawn something inside the label.
        EXPECT_GT(inkIn(screen, {origin.x, origin.y, origin.x + 300, origin.y + 20}, face), 10);
        DestroyWindow(label);
    }
}

TEST_F(Button, AStaticLabelWrapsItsWordsAndAsksItsParentForColours) {
    HWND label =
        Control("STATIC", "the allowable bearing pressure under the footing", 0, {20, 150, 120, 200}, 9);
    Pump();
    EXPECT_FALSE(formLog.EntriesOf(WM_CTLCOLORSTATIC).empty());
    const Bitmap screen = host.ComposeScreen();
    const POINT origin = OnClient(label, 0, 0);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    // The label is only 100 wide, so ink in rows 16 to 30 means the text wrapped onto a second
    // line.
    EXPECT_GT(inkIn(screen, {origin.x, origin.y + 16, origin.x + 100, origin.y + 30}, face), 10);
}

} // namespace
} // namespace fundara::platform::testing

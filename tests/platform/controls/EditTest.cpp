/*
 * Tests the EDIT control class through keyboard, mouse, clipboard and message input. The checks
 * cover text and selection after edits, notifications to the form, undo, length limits, read-only
 * and password styles, dialog codes, right-aligned and scrolled layout, colours from the parent,
 * cursor shape and caret blink. Field makes a focused edit with ID 100 on the form and clears the
 * form's log, so each test counts only its own notifications. Each table case makes and destroys
 * its own field.
 */
#include "tests/platform/controls/ControlDesktop.h"

#include <functional>

namespace fundara::platform::testing {
namespace {

class Edit : public ControlDesktop {
protected:
    // WS_TABSTOP is always added. The default bounds give a field 200 by 21 pixels.
    HWND Field(const char* text, DWORD style = WS_BORDER, RECT bounds = {10, 10, 210, 31}) {
        HWND edit = Control("EDIT", text, style | WS_TABSTOP, bounds, 100);
        // Focus is set before the pump, so the focus notifications it causes are dispatched and
        // then cleared with the rest.
        SetFocus(edit);
        Pump();
        formLog.Clear();
        return edit;
    }
    std::pair<DWORD, DWORD> Selection(HWND edit) {
        DWORD start = 0, end = 0;
        SendMessage(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
        return {start, end};
    }
    // The screen point in the middle of the line at the left edge of character `index`.
    POINT AtCharacter(HWND edit, int index) {
        // EM_POSFROMCHAR packs the client x into the low word and the y into the high word. The
        // signed extraction keeps characters scrolled off to the left negative.
        const LRESULT packed = SendMessage(edit, EM_POSFROMCHAR, WPARAM(index), 0);
        // The +6 moves the point from the top of the line into its glyphs, so a click lands on the
        // line.
        return OnClient(edit, GET_X_LPARAM(packed), GET_Y_LPARAM(packed) + 6);
    }
};

struct Editing {
    const char* what;
    const char* initial;
    std::function<void(HWND)> input;
    const char* text;
    std::pair<DWORD, DWORD> selection;
};

TEST_F(Edit, TypingSelectingAndDeletingWithKeysAndMouse) {
    const std::vector<Editing> cases{
        {"typing inserts at the caret", "", [this](HWND) { host.TypeText("12.5"); }, "12.5", {4, 4}},
        {"End then Shift+Home selects all, typing replaces it",
         "abc def",
         [this](HWND) {
             host.TypeKey(VK_END);
             Chord(VK_SHIFT, VK_HOME);
             host.TypeText("x");
         },
         "x",
         {1, 1}},
        {"Shift+Right twice selects two characters",
         "12345",
         [this](HWND) {
             // The first Right moves the caret to 1, which becomes the anchor, so two Shift+Rights
             // select from 1 to 3.
             host.TypeKey(VK_RIGHT);
             host.PressKey(VK_SHIFT);
             host.TypeKey(VK_RIGHT);
             host.TypeKey(VK_RIGHT);
             host.ReleaseKey(VK_SHIFT);
         },
         "12345",
         {1, 3}},
        {"Left collapses a selection to its start",
         "12345",
         [this](HWND e) {
             SendMessage(e, EM_SETSEL, 1, 4);
             host.TypeKey(VK_LEFT);
         },
         "12345",
         {1, 1}},
        {"Ctrl+Left goes back a word",
         "abc def ghi",
         [this](HWND) {
             // End puts the caret at 11. Ctrl+Left then stops at the start of "ghi", index 8.
             host.TypeKey(VK_END);
             Chord(VK_CONTROL, VK_LEFT);
         },
         "abc def ghi",
         {8, 8}},
        {"Ctrl+Shift+Right selects a word and its space",
         "abc def",
         [this](HWND) {
             host.PressKey(VK_CONTROL);
             // From 0, the selection covers "abc" and the following space, so it ends at 4.
             Chord(VK_SHIFT, VK_RIGHT);
             host.ReleaseKey(VK_CONTROL);
         },
         "abc def",
         {0, 4}},
        {"Backspace deletes before the caret",
         "12345",
         [this](HWND) {
             // From the end of "12345", two Backspaces remove "5" and "4", leaving the caret at 3.
             host.TypeKey(VK_END);
             host.TypeKey(VK_BACK);
             host.TypeKey(VK_BACK);
         },
         "123",
         {3, 3}},
        {"Delete deletes after the caret",
         "12345",
         [this](HWND) { host.TypeKey(VK_DELETE); },
         "2345",
         {0, 0}},
        {"Delete takes a selection",
         "12345",
         [this](HWND e) {
             SendMessage(e, EM_SETSEL, 1, 3);
             host.TypeKey(VK_DELETE);
         },
         "145",
         {1, 1}},
        {"a click puts the caret at the character",
         "abcdef",
         [this](HWND e) { host.Click(AtCharacter(e, 3)); },
         "abcdef",
         {3, 3}},
        {"a drag selects",
         "abcdef",
         [this](HWND e) { host.Drag(AtCharacter(e, 1), AtCharacter(e, 4)); },
         "abcdef",
         {1, 4}},
        {"Shift+click extends from the caret",
         "abcdef",
         [this](HWND e) {
             host.PressKey(VK_SHIFT);
             host.Click(AtCharacter(e, 5));
             host.ReleaseKey(VK_SHIFT);
         },
         "abcdef",
         {0, 5}},
        {"a double click selects the word",
         "abc defg hi",
         [this](HWND e) {
             // Two clicks at the same point make a double click. Index 6 lies inside "defg", which
             // spans 4 to 8.
             host.Click(AtCharacter(e, 6));
             host.Click(AtCharacter(e, 6));
         },
         "abc defg hi",
         {4, 8}},
    };
    for (const Editing& c : cases) {
        SCOPED_TRACE(c.what);
        HWND edit = Field(c.initial);
        c.input(edit);
        // Lets the queued input be handled before the text and selection are read.
        Pump();
        EXPECT_EQ(TextOf(edit), c.text);
        EXPECT_EQ(Selection(edit), c.selection);
        // The field is destroyed so the next case's field, at the same bounds, is the only one
        // there.
        DestroyWindow(edit);
    }
}

TEST_F(Edit, EveryChangeOfTheTextTellsTheParentAndMovingTheCaretDoesNot) {
    HWND edit = Field("");
    // Three typed characters make three EN_CHANGE notifications. Left and Home only move the
    // caret, so the count stays at 3.
    host.TypeText("7.5");
    host.TypeKey(VK_LEFT);
    host.TypeKey(VK_HOME);
    Pump();
    EXPECT_EQ(Notifications(EN_CHANGE).size(), 3u);
    SetWindowText(edit, "9");
    EXPECT_EQ(Notifications(EN_CHANGE).size(), 4u);
    // wParam packs the field's ID 100 with the code, and lParam carries the edit's handle.
    EXPECT_EQ(Notifications(EN_CHANGE).back().wParam, MAKEWPARAM(100, EN_CHANGE));
    EXPECT_EQ(Notifications(EN_CHANGE).back().lParam, LPARAM(edit));
}

TEST_F(Edit, TheModifiedFlagFollowsTypingAndIsClearedBySettingTheText) {
    HWND edit = Field("1");
    // Text given at creation does not count as a modification.
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    host.TypeText("2");
    Pump();
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    SetWindowText(edit, "3");
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
}

TEST_F(Edit, FocusChangesAreReported) {
    HWND edit = Field("");
    // The second edit is not focused on creation. Field already cleared the first edit's own
    // EN_SETFOCUS, so only the switch below is logged.
    HWND other = Control("EDIT", "", 0, {10, 50, 100, 70}, 101);
    SetFocus(other);
    const auto lost = Notifications(EN_KILLFOCUS);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].lParam, LPARAM(edit));
    ASSERT_EQ(Notifications(EN_SETFOCUS).size(), 1u);
    EXPECT_EQ(Notifications(EN_SETFOCUS)[0].lParam, LPARAM(other));
}

TEST_F(Edit, UndoTakesBackTheLastEditAndASecondUndoRedoesIt) {
    HWND edit = Field("1");
    host.TypeKey(VK_END);
    host.TypeText("23");
    Pump();
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO, 0, 0));
    // Ctrl+Z takes back the whole typed run "23" in one step, and EM_UNDO afterwards restores it.
    Chord(VK_CONTROL, 'Z');
    Pump();
    EXPECT_EQ(TextOf(edit), "1");
    SendMessage(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(TextOf(edit), "123");
    SendMessage(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
}

std::optional<std::string> clipboardText() {
    return CurrentHost().ClipboardText();
}

TEST_F(Edit, CutCopyAndPasteGoThroughTheClipboard) {
    HWND edit = Field("hello world");
    host.TypeKey(VK_END);
    host.PressKey(VK_CONTROL);
    // From the end, Ctrl+Shift+Left selects "world", and Ctrl+X, typed while Ctrl is still held,
    // cuts it.
    Chord(VK_SHIFT, VK_LEFT);
    host.TypeKey('X');
    host.ReleaseKey(VK_CONTROL);
    Pump();
    EXPECT_EQ(TextOf(edit), "hello ");
    EXPECT_EQ(clipboardText(), "world");

    host.TypeKey(VK_HOME);
    // Home puts the caret at 0, so the pasted "world" goes in front.
    Chord(VK_CONTROL, 'V');
    Pump();
    EXPECT_EQ(TextOf(edit), "worldhello ");

    SendMessage(edit, EM_SETSEL, 0, 2);
    Chord(VK_CONTROL, 'C');
    Pump();
    EXPECT_EQ(clipboardText(), "wo");
    EXPECT_EQ(TextOf(edit), "worldhello ");

    // WM_CLEAR deletes the "wo" selection without touching the clipboard.
    SendMessage(edit, WM_CLEAR, 0, 0);
    EXPECT_EQ(TextOf(edit), "rldhello ");
}

TEST_F(Edit, PastingSeveralLinesKeepsTheFirst) {
    HWND edit = Field("");
    // The clipboard holds two lines, and the single-line field keeps only the text before the line
    // break.
    CurrentHost().SetClipboardText("4.25\r\nsecond line");
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(edit), "4.25");
}

TEST_F(Edit, AReadOnlyFieldRefusesChangesButCopies) {
    HWND edit = Field("fixed", WS_BORDER | ES_READONLY);
    // The clipboard is preset, so a cut or paste that got through would show up as changed text or
    // a changed clipboard.
    CurrentHost().SetClipboardText("pasted");
    host.TypeText("x");
    host.TypeKey(VK_DELETE);
    host.TypeKey(VK_END);
    host.TypeKey(VK_BACK);
    Chord(VK_CONTROL, 'V');
    Pump();
    SendMessage(edit, EM_SETSEL, 0, -1);
    SendMessage(edit, WM_CUT, 0, 0);
    EXPECT_EQ(TextOf(edit), "fixed");
    EXPECT_EQ(clipboardText(), "pasted");
    SendMessage(edit, WM_COPY, 0, 0);
    EXPECT_EQ(clipboardText(), "fixed");

    // The select-all from before is still in place, so the typed "!" replaces the whole text.
    SendMessage(edit, EM_SETREADONLY, FALSE, 0);
    host.TypeText("!");
    Pump();
    EXPECT_EQ(TextOf(edit), "!");
}

TEST_F(Edit, TheLimitStopsTyping) {
    HWND edit = Field("");
    // With a limit of 3, typing stops after "123".
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    host.TypeText("12345");
    Pump();
    EXPECT_EQ(TextOf(edit), "123");
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 3);
}

TEST_F(Edit, TheDialogCodeLeavesEnterAndEscapeToTheDialogUnlessReturnIsWanted) {
    const LRESULT usual = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    EXPECT_EQ(SendMessage(Field(""), WM_GETDLGCODE, 0, 0), usual);
    // The multiline, right-aligned field reports the same dialog code. Only ES_WANTRETURN adds
    // DLGC_WANTALLKEYS, which keeps Enter away from the dialog.
    EXPECT_EQ(SendMessage(Field("", ES_MULTILINE | ES_RIGHT), WM_GETDLGCODE, 0, 0), usual);
    EXPECT_EQ(SendMessage(Field("", ES_MULTILINE | ES_WANTRETURN), WM_GETDLGCODE, 0, 0),
              usual | DLGC_WANTALLKEYS);
}

RECT formattingRect(HWND edit) {
    RECT rect;
    SendMessage(edit, EM_GETRECT, 0, LPARAM(&rect));
    return rect;
}

int xOf(HWND edit, int index) {
    return GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, WPARAM(index), 0));
}

TEST_F(Edit, AMultiLineRightAlignedFieldEndsItsOneLineAtTheRight) {
    HWND edit = Field("12.50", ES_MULTILINE | ES_RIGHT);
    // Moving the focus to the form hides the caret, so the caret is not counted as ink.
    SetFocus(form);
    Pump();
    const RECT rect = formattingRect(edit);
    // Index 5 is just past the last character of "12.50", and with right alignment it sits on the
    // right edge of the formatting rectangle.
    EXPECT_EQ(xOf(edit, 5), rect.right);
    EXPECT_GT(xOf(edit, 0), rect.left + rect.Width() / 2);
    const Bitmap screen = host.ComposeScreen();
    // Counts the pixels in client rows 2 to 17 between two x values that differ from the window
    // colour.
    const auto inkBetween = [&](int from, int to) {
        int ink = 0;
        for (int x = from; x < to; ++x)
            for (int y = 2; y < 18; ++y) {
                const POINT p = OnClient(edit, x, y);
                ink += screen.ColorAt(p.x, p.y) == GetSysColor(COLOR_WINDOW) ? 0 : 1;
            }
        return ink;
    };
    EXPECT_EQ(inkBetween(0, rect.Width() / 2), 0);
    EXPECT_GT(inkBetween(rect.right - 30, rect.right), 20);
}

TEST_F(Edit, TextWiderThanTheFieldScrollsToTheCaret) {
    // "a rather long value that does not fit" has 37 characters, so index 37 is its end. The
    // borderless field is 60 pixels wide.
    HWND edit = Field("a rather long value that does not fit", 0, {10, 10, 70, 30});
    const RECT rect = formattingRect(edit);
    host.TypeKey(VK_END);
    Pump();
    EXPECT_LE(xOf(edit, 37), rect.right);
    // After End, the text has scrolled so the end is visible and character 0 lies left of the
    // rectangle.
    EXPECT_LT(xOf(edit, 0), rect.left);
    host.TypeKey(VK_HOME);
    Pump();
    EXPECT_EQ(xOf(edit, 0), rect.left);
}

TEST_F(Edit, APasswordFieldShowsItsCharacterAndKeepsItsText) {
    HWND password = Control("EDIT", "abc", ES_PASSWORD, {10, 10, 110, 30}, 1);
    // The plain field literally shows "***", so identical pixels mean the password field draws '*'
    // for each of its three characters.
    HWND plain = Control("EDIT", "***", 0, {10, 40, 110, 60}, 2);
    Pump();
    EXPECT_EQ(TextOf(password), "abc");
    EXPECT_EQ(SendMessage(password, EM_GETPASSWORDCHAR, 0, 0), LRESULT('*'));
    const Bitmap screen = host.ComposeScreen();
    int differing = 0, ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) {
            const POINT a = OnClient(password, x, y), b = OnClient(plain, x, y);
            differing += screen.ColorAt(a.x, a.y) != screen.ColorAt(b.x, b.y) ? 1 : 0;
            ink += screen.ColorAt(a.x, a.y) != GetSysColor(COLOR_WINDOW) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    // Requires some ink, so two blank fields cannot pass the identical-pixel check.
    EXPECT_GT(ink, 10);

    SendMessage(password, EM_SETSEL, 0, -1);
    CurrentHost().SetClipboardText("kept");
    // Copying from the password field leaves the preset clipboard text unchanged.
    SendMessage(password, WM_COPY, 0, 0);
    EXPECT_EQ(clipboardText(), "kept");
}

TEST_F(Edit, BackgroundsComeFromTheParentReadOnlyAsStatic) {
    HWND normal = Control("EDIT", "", 0, {10, 10, 110, 30}, 1);
    HWND readOnly = Control("EDIT", "", ES_READONLY, {10, 40, 110, 60}, 2);
    Pump();
    EXPECT_EQ(PixelOnScreen(OnClient(normal, 50, 10)), GetSysColor(COLOR_WINDOW));
    // The read-only field is coloured through WM_CTLCOLORSTATIC with the 3D face colour, and the
    // normal field through WM_CTLCOLOREDIT with the window colour.
    EXPECT_EQ(PixelOnScreen(OnClient(readOnly, 50, 10)), GetSysColor(COLOR_3DFACE));
    EXPECT_FALSE(formLog.EntriesOf(WM_CTLCOLOREDIT).empty());
    EXPECT_FALSE(formLog.EntriesOf(WM_CTLCOLORSTATIC).empty());

    // COLORREF stores 0x00BBGGRR, so full red and green make yellow.
    const COLORREF yellow = 0x0000FFFF;
    HBRUSH brush = CreateSolidBrush(yellow);
    // The form now answers WM_CTLCOLOREDIT with the yellow brush. The repaint below has to use
    // that brush for the background.
    formLog.SetAnswer([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CTLCOLOREDIT)
            return LRESULT(brush);
        return std::nullopt;
    });
    InvalidateRect(normal, nullptr, TRUE);
    Pump();
    EXPECT_EQ(PixelOnScreen(OnClient(normal, 50, 10)), yellow);
    // The answer is removed before the brush is deleted, so the form never hands out a deleted
    // brush.
    formLog.SetAnswer(nullptr);
    DeleteObject(brush);
}

TEST_F(Edit, TheMouseOverAFieldShowsTheTextCursor) {
    HWND edit = Field("");
    host.MoveMouse(OnClient(edit, 20, 8));
    Pump();
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_IBEAM));
    host.MoveMouse(OnClient(form, 300, 200));
    Pump();
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(Edit, TheCaretBlinksOnTheClock) {
    HWND edit = Field("");
    // The caret sits at the left edge of the formatting rectangle of the empty, focused field.
    const POINT caret = OnClient(edit, formattingRect(edit).left, 8);
    EXPECT_EQ(PixelOnScreen(caret), 0x00000000u);
    // Each 530 ms step of the host clock flips the caret, first off and then on again.
    host.AdvanceClock(530);
    Pump();
    EXPECT_EQ(PixelOnScreen(caret), GetSysColor(COLOR_WINDOW));
    host.AdvanceClock(530);
    Pump();
    EXPECT_EQ(PixelOnScreen(caret), 0x00000000u);
}

} // namespace
} // namespace fundara::platform::testing

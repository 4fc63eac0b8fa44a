/*
 * Tests keyboard input on the headless desktop. It covers how keys become key, character and
 * system messages with their packed lParam, how key state is reported while a message is handled,
 * Alt+F4 closing a window, and the US layout table behind ScanCodeForKey and CharacterForKey.
 * Tests drive the host with PressKey, TypeKey and ReleaseKey, pump, and compare the single logged
 * window's messages with tables. Hit-test, cursor and paint messages are not logged, so they
 * cannot clutter those tables.
 */
#include "platform/input/KeyboardLayout.h"
#include "tests/platform/window/Desktop.h"

namespace fundara::platform::testing {
namespace {

using E = Expected;

class Keyboard : public Desktop {
protected:
    Keyboard() {
        RegisterLogged("Top", top);
        top.Ignore({WM_NCHITTEST, WM_SETCURSOR, WM_PAINT, WM_NCPAINT, WM_ERASEBKGND});
    }
    MessageLog top;
};

// lParam of a key message: repeat count 1, the scan code, and the extended, Alt, previous-state and
// transition bits.
LPARAM data(UINT scan, bool up, bool alt = false, bool extended = false, bool repeat = false) {
    // Example: data(0x1E, false) packs repeat count 1 and scan 0x1E into bits 16..23, giving
    // 0x001E0001. With up set, bits 30 and 31 are added, giving 0xC01E0001.
    DWORD value = 1 | (scan << 16) | (extended ? 1u << 24 : 0) | (alt ? 1u << 29 : 0);
    // A release and an auto-repeat both mark the key as already down before this message.
    value |= (up || repeat) ? 1u << 30 : 0;
    value |= up ? 1u << 31 : 0;
    return LPARAM(value);
}

struct Typing {
    const char* what;
    // The expected rows are compared with the whole log, so they must list every logged message in
    // order.
    std::function<void(HeadlessHost&)> keys;
    std::vector<Expected> expected;
};

TEST_F(Keyboard, KeysAreTranslatedIntoCharactersByTheClassicRules) {
    // Scan codes of the keys used below, needed for the expected lParam values.
    const UINT a = 0x1E, x = 0x2D, shift = 0x2A, control = 0x1D, alt = 0x38;
    const std::vector<Typing> cases{
        {"a letter",
         [](HeadlessHost& h) { h.TypeKey('A'); },
         {E::Posted(WM_KEYDOWN).W('A').L(data(a, false)), E::Posted(WM_CHAR).W('a').L(data(a, false)),
          E::Posted(WM_KEYUP).W('A').L(data(a, true))}},
        {"Shift and a letter",
         [](HeadlessHost& h) {
             h.PressKey(VK_SHIFT);
             h.TypeKey('A');
             h.ReleaseKey(VK_SHIFT);
         },
         {E::Posted(WM_KEYDOWN).W(VK_SHIFT).L(data(shift, false)), E::Posted(WM_KEYDOWN).W('A'),
          E::Posted(WM_CHAR).W('A'), E::Posted(WM_KEYUP).W('A'), E::Posted(WM_KEYUP).W(VK_SHIFT).L(data(shift, true))}},
        {"Ctrl and a letter types a control character",
         [](HeadlessHost& h) {
             // Ctrl+A gives character 1 and keeps the letter's scan code.
             h.PressKey(VK_CONTROL);
             h.TypeKey('A');
             h.ReleaseKey(VK_CONTROL);
         },
         {E::Posted(WM_KEYDOWN).W(VK_CONTROL).L(data(control, false)), E::Posted(WM_KEYDOWN).W('A'),
          E::Posted(WM_CHAR).W(1).L(data(a, false)), E::Posted(WM_KEYUP).W('A'), E::Posted(WM_KEYUP).W(VK_CONTROL)}},
        {"Alt and a letter is a system key",
         [](HeadlessHost& h) {
             // Alt turns every message into a system message and sets bit 29, except on the final
             // Alt release, whose lParam has no Alt bit because Alt is no longer down.
             h.PressKey(VK_MENU);
             h.TypeKey('X');
             h.ReleaseKey(VK_MENU);
         },
         {E::Posted(WM_SYSKEYDOWN).W(VK_MENU).L(data(alt, false, true)),
          E::Posted(WM_SYSKEYDOWN).W('X').L(data(x, false, true)), E::Posted(WM_SYSCHAR).W('x').L(data(x, false, true)),
          E::Posted(WM_SYSKEYUP).W('X').L(data(x, true, true)), E::Posted(WM_SYSKEYUP).W(VK_MENU).L(data(alt, true))}},
        {"the keypad decimal key has scan code 0x53, so bit 22 is set",
         [](HeadlessHost& h) { h.TypeKey(VK_DECIMAL); },
         {E::Posted(WM_KEYDOWN).W(VK_DECIMAL).L(0x00530001), E::Posted(WM_CHAR).W('.').L(0x00530001),
          E::Posted(WM_KEYUP).W(VK_DECIMAL).L(LPARAM(0xC0530001u))}},
        {"the main full stop is another key",
         [](HeadlessHost& h) { h.TypeKey(VK_OEM_PERIOD); },
         {E::Posted(WM_KEYDOWN).W(VK_OEM_PERIOD).L(0x00340001), E::Posted(WM_CHAR).W('.').L(0x00340001),
          E::Posted(WM_KEYUP).W(VK_OEM_PERIOD)}},
        {"an arrow is an extended key and types nothing",
         [](HeadlessHost& h) { h.TypeKey(VK_RIGHT); },
         {E::Posted(WM_KEYDOWN).W(VK_RIGHT).L(data(0x4D, false, false, true)),
          E::Posted(WM_KEYUP).W(VK_RIGHT).L(data(0x4D, true, false, true))}},
        {"Enter, Tab, Escape and Backspace type their control characters",
         [](HeadlessHost& h) {
             // Each key produces its full down, char and up triple before the next key starts.
             for (UINT key : {VK_RETURN, VK_TAB, VK_ESCAPE, VK_BACK})
                 h.TypeKey(key);
         },
         {E::Posted(WM_KEYDOWN).W(VK_RETURN), E::Posted(WM_CHAR).W(13), E::Posted(WM_KEYUP),
          E::Posted(WM_KEYDOWN).W(VK_TAB), E::Posted(WM_CHAR).W(9), E::Posted(WM_KEYUP),
          E::Posted(WM_KEYDOWN).W(VK_ESCAPE), E::Posted(WM_CHAR).W(27), E::Posted(WM_KEYUP),
          E::Posted(WM_KEYDOWN).W(VK_BACK), E::Posted(WM_CHAR).W(8), E::Posted(WM_KEYUP)}},
        {"a held key repeats with the previous-state bit",
         [](HeadlessHost& h) {
             // A second press without a release is an auto-repeat: its WM_KEYDOWN sets bit 30 and
             // produces a second WM_CHAR.
             h.PressKey('A');
             h.PressKey('A');
             h.ReleaseKey('A');
         },
         {E::Posted(WM_KEYDOWN).L(data(a, false)), E::Posted(WM_CHAR).W('a'),
          E::Posted(WM_KEYDOWN).L(data(a, false, false, false, true)), E::Posted(WM_CHAR).W('a'),
          E::Posted(WM_KEYUP).L(data(a, true))}},
    };
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 300, 200});
    Pump();
    for (const Typing& typing : cases) {
        SCOPED_TRACE(typing.what);
        top.Clear();
        // The keys run on the host, but nothing is delivered until Pump.
        typing.keys(host);
        Pump();
        EXPECT_EQ(CompareSequence(top.Entries(), typing.expected), "");
    }
    // After all cases the focus is still on the only window.
    EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(Keyboard, KeyStateFollowsTheKeysAndTheMouseButtons) {
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 300, 200});
    Pump();
    std::vector<std::pair<SHORT, SHORT>> seen;
    // Key state is sampled inside the handler, so it shows the state as of the message being
    // handled.
    top.SetAnswer([&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_KEYDOWN || m == WM_LBUTTONDOWN)
            seen.emplace_back(GetKeyState(VK_SHIFT), GetKeyState(VK_LBUTTON));
        return std::nullopt;
    });
    host.PressKey(VK_SHIFT);
    host.Click(OnClient(hwnd, 5, 5));
    host.ReleaseKey(VK_SHIFT);
    Pump();
    ASSERT_EQ(seen.size(), 2u);
    // At the Shift keydown, Shift reads as down (negative) and the left button as up. At the
    // button-down, both read as down.
    EXPECT_LT(seen[0].first, 0);
    EXPECT_GE(seen[0].second, 0);
    EXPECT_LT(seen[1].first, 0);
    EXPECT_LT(seen[1].second, 0);
    // By now Shift has been released, so the asynchronous state is up even though the queued
    // messages saw it down.
    EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);
    // The button-down wParam combines the button with the Shift that was held during the click.
    EXPECT_EQ(top.EntriesOf(WM_LBUTTONDOWN).at(0).wParam, MK_LBUTTON | MK_SHIFT);
}

TEST_F(Keyboard, AltF4ClosesTheWindow) {
    const HWND hwnd = CreateTopLevel("Top", {0, 0, 300, 200});
    Pump();
    top.Clear();
    host.PressKey(VK_MENU);
    host.TypeKey(VK_F4);
    host.ReleaseKey(VK_MENU);
    Pump();
    // F4 with Alt held arrives as WM_SYSKEYDOWN with scan 0x3E and the Alt bit, and becomes
    // SC_CLOSE. Default WM_CLOSE handling destroys the window, which first loses activation and
    // focus. No key-up rows follow, since the window is gone before they arrive.
    EXPECT_SEQUENCE(top, E::Posted(WM_SYSKEYDOWN).W(VK_MENU), E::Posted(WM_SYSKEYDOWN).W(VK_F4).L(data(0x3E, false, true)),
                    E::Posted(WM_SYSCOMMAND).W(SC_CLOSE), E::Sent(WM_CLOSE), E::Sent(WM_WINDOWPOSCHANGING),
                    E::Sent(WM_WINDOWPOSCHANGED), E::Sent(WM_NCACTIVATE).W(FALSE), E::Sent(WM_ACTIVATE).W(WA_INACTIVE),
                    E::Sent(WM_ACTIVATEAPP).W(FALSE), E::Sent(WM_KILLFOCUS), E::Sent(WM_DESTROY), E::Sent(WM_NCDESTROY));
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(Keyboard, TheUsLayoutTable) {
    struct Key {
        UINT virtualKey;
        bool shift;
        UINT scan;
        char32_t character;
    };
    // Each entry gives a virtual key, whether Shift is held, the expected scan code and the
    // expected character. F1 types no character, shown as 0.
    for (const Key& key : {Key{'Q', false, 0x10, U'q'}, Key{'M', true, 0x32, U'M'}, Key{'1', true, 0x02, U'!'},
                           Key{VK_OEM_2, false, 0x35, U'/'}, Key{VK_NUMPAD7, false, 0x47, U'7'},
                           Key{VK_SPACE, false, 0x39, U' '}, Key{VK_F1, false, 0x3B, 0}}) {
        EXPECT_EQ(ScanCodeForKey(key.virtualKey).code, key.scan) << key.virtualKey;
        EXPECT_EQ(CharacterForKey(key.virtualKey, {key.shift, false, true}), key.character) << key.virtualKey;
    }
    // With the second and third flags also set, Shift with 'A' gives lowercase 'a'.
    EXPECT_EQ(CharacterForKey('A', {true, true, true}), U'a');
}

} // namespace
} // namespace fundara::platform::testing

/*
 * Checks TranslateKey against a table of keys. For each key it gives the base keysym, the keysym
 * actually typed and the keycode, and expects a Windows virtual key and a PC scan code with its
 * extended flag. The cases show that the virtual key follows the physical key, not the character
 * Shift produced. Keypad keys follow Num Lock through the typed keysym while keeping their scan
 * code. An unknown keysym gets virtual key 0 but still a scan code from its keycode.
 */
#include "platform/host/x11/KeyTranslation.h"

#include "platform/input/VirtualKeys.h"

#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

// One row: what names the case in failure output, base and typed are the keysym without modifiers
// and the one the press produced, keycode is the X keycode, and the last three fields are the
// expected results.
struct KeyCase {
    const char* what;
    uint32_t base;
    uint32_t typed;
    unsigned keycode;
    UINT virtualKey;
    UINT scanCode;
    bool extended;
};

// Keycodes are those of the evdev numbering the servers here use; keysyms are X11's values.
const KeyCase cases[] = {
    {"letter", 0x61, 0x61, 38, 'A', 0x1E, false},
    {"capital letter keeps the key", 0x71, 0x51, 24, 'Q', 0x10, false},
    {"Shift+1 is still the key 1", 0x31, 0x21, 10, '1', 0x02, false},
    {"digit 0", 0x30, 0x30, 19, '0', 0x0B, false},
    {"period", 0x2e, 0x2e, 60, VK_OEM_PERIOD, 0x34, false},
    {"minus", 0x2d, 0x2d, 20, VK_OEM_MINUS, 0x0C, false},
    {"space", 0x20, 0x20, 65, VK_SPACE, 0x39, false},
    {"Return", 0xff0d, 0xff0d, 36, VK_RETURN, 0x1C, false},
    {"Tab", 0xff09, 0xff09, 23, VK_TAB, 0x0F, false},
    {"Shift+Tab", 0xff09, 0xfe20, 23, VK_TAB, 0x0F, false},
    {"Escape", 0xff1b, 0xff1b, 9, VK_ESCAPE, 0x01, false},
    {"BackSpace", 0xff08, 0xff08, 22, VK_BACK, 0x0E, false},
    {"left Shift", 0xffe1, 0xffe1, 50, VK_LSHIFT, 0x2A, false},
    {"right Shift", 0xffe2, 0xffe2, 62, VK_RSHIFT, 0x36, false},
    {"left Control", 0xffe3, 0xffe3, 37, VK_LCONTROL, 0x1D, false},
    {"right Control is extended", 0xffe4, 0xffe4, 105, VK_RCONTROL, 0x1D, true},
    {"right Alt is extended", 0xffea, 0xffea, 108, VK_RMENU, 0x38, true},
    {"AltGr", 0xfe03, 0xfe03, 108, VK_RMENU, 0x38, true},
    {"F1", 0xffbe, 0xffbe, 67, VK_F1, 0x3B, false},
    {"F10", 0xffc7, 0xffc7, 76, VK_F10, 0x44, false},
    {"F12", 0xffc9, 0xffc9, 96, VK_F12, 0x58, false},
    {"Left arrow is extended", 0xff51, 0xff51, 113, VK_LEFT, 0x4B, true},
    {"Down arrow is extended", 0xff54, 0xff54, 116, VK_DOWN, 0x50, true},
    {"Home is extended", 0xff50, 0xff50, 110, VK_HOME, 0x47, true},
    {"End is extended", 0xff57, 0xff57, 115, VK_END, 0x4F, true},
    {"Delete is extended", 0xffff, 0xffff, 119, VK_DELETE, 0x53, true},
    {"keypad 7 with Num Lock", 0xff95, 0xffb7, 79, VK_NUMPAD7, 0x47, false},
    {"keypad 7 without Num Lock is Home", 0xff95, 0xff95, 79, VK_HOME, 0x47, false},
    {"keypad decimal with Num Lock", 0xff9f, 0xffae, 91, VK_DECIMAL, 0x53, false},
    {"keypad decimal without Num Lock is Delete", 0xff9f, 0xff9f, 91, VK_DELETE, 0x53, false},
    {"keypad Enter is extended", 0xff8d, 0xff8d, 104, VK_RETURN, 0x1C, true},
    {"keypad divide is extended", 0xffaf, 0xffaf, 106, VK_DIVIDE, 0x35, true},
    {"keypad plus", 0xffab, 0xffab, 86, VK_ADD, 0x4E, false},
    {"a letter of another layout lies where the US key does", 0xe4, 0xe4, 48, VK_OEM_7, 0x28, false},
    {"an unknown key far off the board", 0x1008ff13, 0x1008ff13, 123, 0, 0x73, false},
};

TEST(KeyTranslation, KeysymsBecomeVirtualKeysAndPcScanCodes) {
    for (const KeyCase& c : cases) {
        // Each field is checked on its own and tagged with the case name, so a failing row shows
        // which part differs while the remaining rows still run.
        const KeyTranslation key = TranslateKey(c.base, c.typed, c.keycode);
        EXPECT_EQ(key.virtualKey, c.virtualKey) << c.what;
        EXPECT_EQ(key.scan.code, c.scanCode) << c.what;
        EXPECT_EQ(key.scan.extended, c.extended) << c.what;
    }
}

} // namespace
} // namespace fundara::platform

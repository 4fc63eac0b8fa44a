/*
 * Maps a virtual key to its US-layout PC scan code and to the character it types, for hosts that
 * have no layout of their own. Letters, the numeric keypad and F1 to F10 are computed from their
 * own tables or ranges. Every other key is looked up in the keys table, which holds each key's
 * scan code, extended flag, and plain and shifted characters. A key found nowhere gets a zero scan
 * code, no extended flag and no character.
 */
#include "platform/input/KeyboardLayout.h"

#include "platform/input/VirtualKeys.h"

#include <array>
#include <string_view>

namespace fundara::platform {

namespace {

// plain and shifted hold the character the key types without and with Shift, or 0 when it types
// none.
struct KeyEntry {
    UINT virtualKey;
    UINT scanCode;
    bool extended;
    char plain;
    char shifted;
};

// Row by row as the keys lie on the board; letters come from their own rows below.
constexpr std::array keys{
    KeyEntry{VK_ESCAPE, 0x01, false, 27, 27},      KeyEntry{'1', 0x02, false, '1', '!'},
    KeyEntry{'2', 0x03, false, '2', '@'},          KeyEntry{'3', 0x04, false, '3', '#'},
    KeyEntry{'4', 0x05, false, '4', '$'},          KeyEntry{'5', 0x06, false, '5', '%'},
    KeyEntry{'6', 0x07, false, '6', '^'},          KeyEntry{'7', 0x08, false, '7', '&'},
    KeyEntry{'8', 0x09, false, '8', '*'},          KeyEntry{'9', 0x0A, false, '9', '('},
    KeyEntry{'0', 0x0B, false, '0', ')'},          KeyEntry{VK_OEM_MINUS, 0x0C, false, '-', '_'},
    KeyEntry{VK_OEM_PLUS, 0x0D, false, '=', '+'},  KeyEntry{VK_BACK, 0x0E, false, 8, 8},
    KeyEntry{VK_TAB, 0x0F, false, 9, 9},           KeyEntry{VK_OEM_4, 0x1A, false, '[', '{'},
    KeyEntry{VK_OEM_6, 0x1B, false, ']', '}'},     KeyEntry{VK_RETURN, 0x1C, false, 13, 13},
    KeyEntry{VK_CONTROL, 0x1D, false, 0, 0},       KeyEntry{VK_OEM_1, 0x27, false, ';', ':'},
    KeyEntry{VK_OEM_7, 0x28, false, '\'', '"'},    KeyEntry{VK_OEM_3, 0x29, false, '`', '~'},
    KeyEntry{VK_SHIFT, 0x2A, false, 0, 0},         KeyEntry{VK_OEM_5, 0x2B, false, '\\', '|'},
    KeyEntry{VK_OEM_COMMA, 0x33, false, ',', '<'}, KeyEntry{VK_OEM_PERIOD, 0x34, false, '.', '>'},
    KeyEntry{VK_OEM_2, 0x35, false, '/', '?'},     KeyEntry{VK_MULTIPLY, 0x37, false, '*', '*'},
    KeyEntry{VK_MENU, 0x38, false, 0, 0},          KeyEntry{VK_SPACE, 0x39, false, ' ', ' '},
    KeyEntry{VK_CAPITAL, 0x3A, false, 0, 0},       KeyEntry{VK_NUMLOCK, 0x45, false, 0, 0},
    KeyEntry{VK_SCROLL, 0x46, false, 0, 0},        KeyEntry{VK_SUBTRACT, 0x4A, false, '-', '-'},
    KeyEntry{VK_ADD, 0x4E, false, '+', '+'},       KeyEntry{VK_F11, 0x57, false, 0, 0},
    KeyEntry{VK_F12, 0x58, false, 0, 0},           KeyEntry{VK_DIVIDE, 0x35, true, '/', '/'},
    KeyEntry{VK_HOME, 0x47, true, 0, 0},           KeyEntry{VK_UP, 0x48, true, 0, 0},
    KeyEntry{VK_PRIOR, 0x49, true, 0, 0},          KeyEntry{VK_LEFT, 0x4B, true, 0, 0},
    KeyEntry{VK_RIGHT, 0x4D, true, 0, 0},          KeyEntry{VK_END, 0x4F, true, 0, 0},
    KeyEntry{VK_DOWN, 0x50, true, 0, 0},           KeyEntry{VK_NEXT, 0x51, true, 0, 0},
    KeyEntry{VK_INSERT, 0x52, true, 0, 0},         KeyEntry{VK_DELETE, 0x53, true, 0, 0},
    KeyEntry{VK_RCONTROL, 0x1D, true, 0, 0},       KeyEntry{VK_RMENU, 0x38, true, 0, 0},
    KeyEntry{VK_LSHIFT, 0x2A, false, 0, 0},        KeyEntry{VK_RSHIFT, 0x36, false, 0, 0},
    KeyEntry{VK_LCONTROL, 0x1D, false, 0, 0},      KeyEntry{VK_LMENU, 0x38, false, 0, 0},
    KeyEntry{VK_LWIN, 0x5B, true, 0, 0},           KeyEntry{VK_RWIN, 0x5C, true, 0, 0},
    KeyEntry{VK_APPS, 0x5D, true, 0, 0},           KeyEntry{VK_SNAPSHOT, 0x37, true, 0, 0},
    KeyEntry{VK_PAUSE, 0x45, false, 0, 0},         KeyEntry{VK_CLEAR, 0x4C, false, 0, 0},
};

// The keypad in numeric mode, from 0 to 9, then its decimal key (scan code 0x53).
constexpr std::array<UINT, 10> keypadScanCodes{0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
constexpr UINT keypadDecimalScanCode = 0x53;

constexpr std::array<std::string_view, 3> letterRows{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
// These are the scan codes of each row's first letter; a letter's code is its row start plus its
// column. Example: 'S' is in row 1 at column 1, giving 0x1E + 1 = 0x1F.
constexpr std::array<UINT, 3> letterRowStarts{0x10, 0x1E, 0x2C};

// A linear search that returns the first entry with this virtual key, or null when there is none.
const KeyEntry* findKey(UINT virtualKey) {
    for (const KeyEntry& key : keys)
        if (key.virtualKey == virtualKey)
            return &key;
    return nullptr;
}

bool isLetter(UINT virtualKey) { return virtualKey >= 'A' && virtualKey <= 'Z'; }

ScanCode letterScanCode(UINT virtualKey) {
    for (size_t row = 0; row < letterRows.size(); ++row) {
        // char(virtualKey) works because letter virtual keys equal their uppercase ASCII codes, as
        // isLetter's range relies on.
        const size_t column = letterRows[row].find(char(virtualKey));
        if (column != std::string_view::npos)
            return {letterRowStarts[row] + UINT(column), false};
    }
    // Not reached for A to Z, since the three rows hold all 26 letters between them.
    return {};
}

} // namespace

ScanCode ScanCodeForKey(UINT virtualKey) {
    if (isLetter(virtualKey))
        return letterScanCode(virtualKey);
    // Keypad digits index keypadScanCodes by their offset from VK_NUMPAD0, whatever the Num Lock
    // state; e.g. VK_NUMPAD7 takes index 7.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return {keypadScanCodes[virtualKey - VK_NUMPAD0], false};
    if (virtualKey == VK_DECIMAL)
        return {keypadDecimalScanCode, false};
    // F1 to F10 are consecutive from 0x3B, e.g. F3 gives 0x3B + 2 = 0x3D; F11 and F12 come from
    // the table instead.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 9)
        return {0x3B + (virtualKey - VK_F1), false};
    const KeyEntry* key = findKey(virtualKey);
    return key ? ScanCode{key->scanCode, key->extended} : ScanCode{};
}

char32_t CharacterForKey(UINT virtualKey, KeyModifiers modifiers) {
    if (isLetter(virtualKey)) {
        // Shift and Caps Lock cancel out: the letter is uppercase when exactly one of them is on,
        // so Shift with Caps Lock on types 'a'.
        const bool upper = modifiers.shift != modifiers.capsLock;
        return char32_t(upper ? virtualKey : virtualKey - 'A' + 'a');
    }
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return modifiers.numLock ? char32_t('0' + (virtualKey - VK_NUMPAD0)) : 0;
    if (virtualKey == VK_DECIMAL)
        return modifiers.numLock ? U'.' : 0;
    const KeyEntry* key = findKey(virtualKey);
    if (!key)
        return 0;
    // Caps Lock has no effect here; for non-letter keys only Shift chooses the shifted character.
    return char32_t(modifiers.shift ? key->shifted : key->plain);
}

} // namespace fundara::platform

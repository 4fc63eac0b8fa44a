/*
 * Maps an X11 key event to a virtual key and a PC scan code. TranslateKey tries four sources in
 * order: the keypad by the typed keysym, so the current modifiers decide between digits and
 * navigation; function and modifier keys by the base keysym; printable ASCII by the base keysym;
 * and finally the key's position. Every path except position yields the scan code of the chosen
 * virtual key.
 */
#include "platform/host/x11/KeyTranslation.h"

#include "platform/input/VirtualKeys.h"

#include <array>
#include <optional>

namespace fundara::platform {

namespace {

// Keysyms with the values X11 gives them (X11/keysymdef.h).
struct KeysymKey {
    uint32_t keysym;
    UINT virtualKey;
};

// Searched linearly and the first match wins; several keysyms may map to the same virtual key.
constexpr std::array functionKeys{
    KeysymKey{0xff08, VK_BACK},     KeysymKey{0xff09, VK_TAB},      KeysymKey{0xfe20, VK_TAB},
    KeysymKey{0xff0d, VK_RETURN},   KeysymKey{0xff13, VK_PAUSE},    KeysymKey{0xff14, VK_SCROLL},
    KeysymKey{0xff1b, VK_ESCAPE},   KeysymKey{0xff50, VK_HOME},     KeysymKey{0xff51, VK_LEFT},
    KeysymKey{0xff52, VK_UP},       KeysymKey{0xff53, VK_RIGHT},    KeysymKey{0xff54, VK_DOWN},
    KeysymKey{0xff55, VK_PRIOR},    KeysymKey{0xff56, VK_NEXT},     KeysymKey{0xff57, VK_END},
    KeysymKey{0xff61, VK_SNAPSHOT}, KeysymKey{0xff63, VK_INSERT},   KeysymKey{0xff67, VK_APPS},
    KeysymKey{0xff7f, VK_NUMLOCK},  KeysymKey{0xffe1, VK_LSHIFT},   KeysymKey{0xffe2, VK_RSHIFT},
    KeysymKey{0xffe3, VK_LCONTROL}, KeysymKey{0xffe4, VK_RCONTROL}, KeysymKey{0xffe5, VK_CAPITAL},
    KeysymKey{0xffe9, VK_LMENU},    KeysymKey{0xffea, VK_RMENU},    KeysymKey{0xfe03, VK_RMENU},
    KeysymKey{0xffeb, VK_LWIN},     KeysymKey{0xffec, VK_RWIN},     KeysymKey{0xffff, VK_DELETE},
};

// The keypad: what the key means now, and the key it is in numeric mode, whose scan code it sends.
struct KeypadKey {
    uint32_t keysym;
    UINT virtualKey;
    UINT numericKey;
};

// numericKey supplies the scan code, so a keypad key sends the same scan code in either mode. For
// example, 0xff95 yields VK_HOME with VK_NUMPAD7's scan code.
constexpr std::array keypadKeys{
    KeypadKey{0xff95, VK_HOME, VK_NUMPAD7},    KeypadKey{0xff96, VK_LEFT, VK_NUMPAD4},
    KeypadKey{0xff97, VK_UP, VK_NUMPAD8},      KeypadKey{0xff98, VK_RIGHT, VK_NUMPAD6},
    KeypadKey{0xff99, VK_DOWN, VK_NUMPAD2},    KeypadKey{0xff9a, VK_PRIOR, VK_NUMPAD9},
    KeypadKey{0xff9b, VK_NEXT, VK_NUMPAD3},    KeypadKey{0xff9c, VK_END, VK_NUMPAD1},
    KeypadKey{0xff9d, VK_CLEAR, VK_NUMPAD5},   KeypadKey{0xff9e, VK_INSERT, VK_NUMPAD0},
    KeypadKey{0xff9f, VK_DELETE, VK_DECIMAL},  KeypadKey{0xffaa, VK_MULTIPLY, VK_MULTIPLY},
    KeypadKey{0xffab, VK_ADD, VK_ADD},         KeypadKey{0xffad, VK_SUBTRACT, VK_SUBTRACT},
    KeypadKey{0xffae, VK_DECIMAL, VK_DECIMAL}, KeypadKey{0xffac, VK_DECIMAL, VK_DECIMAL},
    KeypadKey{0xffaf, VK_DIVIDE, VK_DIVIDE},
};

constexpr uint32_t keypadEnter = 0xff8d;
constexpr uint32_t keypadZero = 0xffb0, keypadNine = 0xffb9;
constexpr uint32_t functionOne = 0xffbe, functionTwelve = 0xffc9;

KeyTranslation named(UINT virtualKey) {
    return {virtualKey, ScanCodeForKey(virtualKey)};
}

std::optional<KeyTranslation> keypad(uint32_t keysym) {
    // Keypad digit keysyms are contiguous, so 0xffb3 yields VK_NUMPAD0 + 3.
    if (keysym >= keypadZero && keysym <= keypadNine)
        return named(VK_NUMPAD0 + (keysym - keypadZero));
    if (keysym == keypadEnter)
        return KeyTranslation{VK_RETURN, {ScanCodeForKey(VK_RETURN).code, true}};
    for (const KeypadKey& key : keypadKeys)
        if (key.keysym == keysym)
            return KeyTranslation{key.virtualKey, ScanCodeForKey(key.numericKey)};
    return std::nullopt;
}

// Printable ASCII keysyms equal their characters; the key is the one that types it on a US board.
std::optional<KeyTranslation> printable(uint32_t keysym) {
    // Letter virtual keys are the uppercase ASCII codes, so 'q' yields 'Q'.
    if (keysym >= 'a' && keysym <= 'z')
        return named(keysym - 'a' + 'A');
    if (keysym < 0x20 || keysym > 0x7e)
        return std::nullopt;
    // Unshifted keys are tried first and keypad keys are skipped, so characters such as '+'
    // resolve to main-block keys.
    for (bool shift : {false, true})
        for (UINT key = 1; key < 256; ++key)
            if ((key < VK_NUMPAD0 || key > VK_DIVIDE) && CharacterForKey(key, {shift, false, true}) == keysym)
                return named(key);
    return std::nullopt;
}

std::optional<KeyTranslation> function(uint32_t keysym) {
    // F1 to F12 are contiguous keysyms; higher function keys fall through to the table and then to
    // position.
    if (keysym >= functionOne && keysym <= functionTwelve)
        return named(VK_F1 + (keysym - functionOne));
    for (const KeysymKey& key : functionKeys)
        if (key.keysym == keysym)
            return named(key.virtualKey);
    return std::nullopt;
}

// Server key numbers follow the evdev numbering, in which the main block's numbers are the PC
// scan codes plus 8.
KeyTranslation byPosition(unsigned keycode) {
    // For example, keycode 38 gives code 30. Keycodes below 8 give 0, which skips the search and
    // yields virtual key 0.
    const UINT code = keycode >= 8 ? keycode - 8 : 0;
    // Only non-extended scan codes match, since the code carries no extended bit to compare.
    for (UINT key = 1; code != 0 && key < 256; ++key) {
        const ScanCode scan = ScanCodeForKey(key);
        if (scan.code == code && !scan.extended)
            return {key, scan};
    }
    // No matching key: virtual key 0, with the raw scan code kept for the program.
    return {0, {code, false}};
}

} // namespace

KeyTranslation TranslateKey(uint32_t base, uint32_t typed, unsigned keycode) {
    // The keypad is matched on the typed keysym; the other lookups use the base keysym, so
    // modifiers do not change which key is reported.
    if (auto key = keypad(typed))
        return *key;
    if (auto key = function(base))
        return *key;
    if (auto key = printable(base))
        return *key;
    return byPosition(keycode);
}

} // namespace fundara::platform

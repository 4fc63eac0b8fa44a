/*
 * Turns key-down messages into posted character messages: WM_KEYDOWN yields WM_CHAR and
 * WM_SYSKEYDOWN yields WM_SYSCHAR, with the same window and lParam. The character is a control
 * character when Ctrl is held without Alt, and otherwise the one the key message carries in
 * lPrivate.
 */
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/window/Messages.h"

#include <array>
#include <utility>

namespace fundara::platform {

namespace {

// With Ctrl (and without Alt) keys type the control characters of the classic keyboard.
constexpr std::array controlKeys{std::pair{VK_OEM_4, 27u}, std::pair{VK_OEM_5, 28u}, std::pair{VK_OEM_6, 29u},
                                 std::pair{VK_RETURN, 10u}, std::pair{VK_BACK, 127u}, std::pair{VK_SPACE, 32u},
                                 std::pair{VK_ESCAPE, 27u}};

char32_t controlCharacter(UINT virtualKey) {
    // With Ctrl, a letter gives its place in the alphabet: Ctrl+A is 1, Ctrl+M is 13 and Ctrl+Z is
    // 26.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return char32_t(virtualKey - 'A' + 1);
    for (auto [key, character] : controlKeys)
        if (key == virtualKey)
            return char32_t(character);
    // Zero means no character, and TranslateMessage then posts nothing.
    return 0;
}

char32_t characterOf(const MSG& msg) {
    // GetKeyState answers a negative value while the key is down.
    const bool control = GetKeyState(int(VK_CONTROL)) < 0, alt = GetKeyState(int(VK_MENU)) < 0;
    if (control && !alt)
        return controlCharacter(UINT(msg.wParam));
    // A zero in lPrivate also means no character.
    return char32_t(msg.lPrivate);
}

} // namespace

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    const char32_t character = characterOf(*msg);
    if (!character)
        return FALSE;
    const UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // The character is posted rather than sent, so it arrives after the current key-down is
    // handled and behind anything already posted.
    return PostMessage(msg->hwnd, message, WPARAM(character), msg->lParam);
}

} // namespace fundara::platform

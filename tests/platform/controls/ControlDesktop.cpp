/*
 * Builds a test desktop around one logged top-level form at (100, 100)–(500, 400), plus helpers
 * that act on it. The helpers put child controls on the form, read window text, send key chords
 * through the host, filter the form's WM_COMMAND log by notification code and read single pixels
 * of the composed screen. The constructor pumps and then clears the log, so each test sees only
 * the messages its own actions cause.
 */
#include "tests/platform/controls/ControlDesktop.h"

namespace fundara::platform::testing {

ControlDesktop::ControlDesktop() {
    RegisterLogged("Form", formLog);
    form = CreateTopLevel("Form", {100, 100, 500, 400});
    // Dispatches the form's creation messages first, so that clearing the log drops them instead
    // of leaving them queued.
    Pump();
    formLog.Clear();
}

HWND ControlDesktop::Control(const char* className, const char* text, DWORD style, RECT bounds, int id,
                             DWORD exStyle) {
    // WS_CHILD and WS_VISIBLE are always added, and the form is always the parent. A child window
    // takes its control ID in the HMENU slot, so `id` is cast through intptr_t.
    return CreateWindowEx(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
                          bounds.Width(), bounds.Height(), form, reinterpret_cast<HMENU>(intptr_t(id)),
                          nullptr, nullptr);
}

std::string ControlDesktop::TextOf(HWND hwnd) {
    // One extra byte is reserved for the terminator. With empty text the buffer is one NUL, which
    // resizes to "".
    std::string text(size_t(GetWindowTextLength(hwnd)) + 1, '\0');
    // Shrinks the string to the count actually copied, so no terminator or unused slack stays in
    // the result.
    text.resize(size_t(GetWindowText(hwnd, text.data(), int(text.size()))));
    return text;
}

void ControlDesktop::Chord(UINT modifier, UINT key) {
    host.PressKey(modifier);
    host.TypeKey(key);
    host.ReleaseKey(modifier);
}

std::vector<Logged> ControlDesktop::Notifications(WORD code) {
    std::vector<Logged> found;
    for (const Logged& entry : formLog.EntriesOf(WM_COMMAND))
        if (HIWORD(entry.wParam) == code)
            found.push_back(entry);
    return found;
}

COLORREF ControlDesktop::PixelOnScreen(POINT screen) {
    // Composes the whole screen anew on each call, so the pixel reflects whatever has been painted
    // up to now.
    return host.ComposeScreen().ColorAt(screen.x, screen.y);
}

} // namespace fundara::platform::testing

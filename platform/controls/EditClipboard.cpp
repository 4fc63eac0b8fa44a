/*
 * Moves the edit selection to and from the clipboard as UTF-8 text under CF_TEXT, and hands every
 * resulting text change to AfterEdit. Cut removes text only after copying succeeded. Read-only
 * fields still allow copy but refuse cut, paste and clear.
 */
#include "platform/clipboard/ClipboardApi.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/EditControl.h"
#include "platform/text/TextEncoding.h"
#include "platform/window/WindowApi.h"

#include <cstring>

namespace fundara::platform {

namespace {

bool readOnly(HWND hwnd) {
    return (GetWindowLong(hwnd, GWL_STYLE) & ES_READONLY) != 0;
}

// A password never leaves its field.
bool putOnClipboard(HWND hwnd, const EditState& state) {
    // In any of these cases the clipboard is left untouched and false is returned, so a cut then
    // leaves the text alone.
    if (state.passwordChar || !state.model.HasSelection() || !OpenClipboard(hwnd))
        return false;
    const std::string text = EncodeUtf8(state.model.SelectedText());
    // The extra byte carries the terminating NUL copied from c_str().
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    EmptyClipboard();
    const bool stored = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    return stored;
}

// A one-line field takes the clipboard's first line.
std::u32string clipboardLine(HWND hwnd) {
    if (!OpenClipboard(hwnd))
        return {};
    std::string text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    // Stops at the first CR or LF; for example "ab\r\ncd" pastes "ab". With neither present, npos
    // keeps the whole text.
    return DecodeUtf8(text.substr(0, text.find_first_of("\r\n")));
}

} // namespace

LRESULT OnEditCopy(HWND hwnd) {
    if (const EditState* state = EditOf(hwnd))
        putOnClipboard(hwnd, *state);
    return 0;
}

LRESULT OnEditCut(HWND hwnd) {
    EditState* state = EditOf(hwnd);
    // The read-only test comes before copying, so a read-only cut does not copy either.
    if (!state || readOnly(hwnd) || !putOnClipboard(hwnd, *state))
        return 0;
    AfterEdit(hwnd, state->model.ReplaceSelection({}));
    return 0;
}

LRESULT OnEditPaste(HWND hwnd) {
    if (readOnly(hwnd))
        return 0;
    const std::u32string line = clipboardLine(hwnd);
    if (EditState* state = EditOf(hwnd))
        AfterEdit(hwnd, state->model.ReplaceSelection(line));
    return 0;
}

LRESULT OnEditClear(HWND hwnd) {
    EditState* state = EditOf(hwnd);
    if (state && !readOnly(hwnd))
        AfterEdit(hwnd, state->model.ReplaceSelection({}));
    return 0;
}

} // namespace fundara::platform

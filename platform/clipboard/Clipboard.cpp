/*
 * Keeps clipboard text with the host as one UTF-8 string and converts it to and from GlobalAlloc
 * blocks in either text format as it passes through. One process-wide state records whether the
 * clipboard is open and which blocks GetClipboardData has given out. Every call except
 * IsClipboardFormatAvailable needs a successful OpenClipboard first, and CloseClipboard frees the
 * blocks given out while it was open. SetClipboardData decodes the caller's block into UTF-8 for
 * the host and then frees it. GetClipboardData builds a new block from the host's text in the
 * format asked for, each time it is called.
 */
#include "platform/clipboard/ClipboardApi.h"
#include "platform/host/Host.h"
#include "platform/text/TextEncoding.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace fundara::platform {

namespace {

struct ClipboardState {
    bool open = false;
    // Each GetClipboardData call adds a new block here, so several calls before closing each keep
    // their own block.
    std::vector<HGLOBAL> answered; // blocks GetClipboardData gave out, freed on close
};

ClipboardState& state() {
    static ClipboardState clipboard;
    return clipboard;
}

bool isText(UINT format) {
    return format == CF_TEXT || format == CF_UNICODETEXT;
}

// The block's contents up to the first NUL unit (or its end, when a careless caller left none).
template <typename Unit> std::basic_string<Unit> readUnits(HGLOBAL memory) {
    // The size rounds down to whole units, so a stray odd byte is ignored: a 7-byte block read as
    // char16_t gives 3 units.
    const SIZE_T count = GlobalSize(memory) / sizeof(Unit);
    const auto* units = static_cast<const Unit*>(GlobalLock(memory));
    std::basic_string<Unit> text;
    for (SIZE_T i = 0; units && i < count && units[i] != Unit(0); ++i)
        text.push_back(units[i]);
    GlobalUnlock(memory);
    return text;
}

template <typename Unit> HGLOBAL blockOf(const std::basic_string<Unit>& text) {
    // The count includes the terminating NUL that c_str supplies, so "ab" as char16_t needs 6
    // bytes.
    const SIZE_T bytes = (text.size() + 1) * sizeof(Unit);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    return memory;
}

std::string utf8Of(UINT format, HGLOBAL memory) {
    if (format == CF_TEXT)
        return EncodeUtf8(DecodeUtf8(readUnits<char>(memory)));
    return EncodeUtf8(DecodeUtf16(readUnits<char16_t>(memory)));
}

HGLOBAL blockIn(UINT format, const std::string& utf8) {
    if (format == CF_TEXT)
        return blockOf(utf8);
    return blockOf(EncodeUtf16(DecodeUtf8(utf8)));
}

} // namespace

BOOL OpenClipboard(HWND) {
    ClipboardState& clipboard = state();
    if (clipboard.open)
        return FALSE;
    clipboard.open = true;
    return TRUE;
}

BOOL CloseClipboard() {
    ClipboardState& clipboard = state();
    if (!clipboard.open)
        return FALSE;
    // Blocks from GetClipboardData die here, so a caller must finish with them before closing.
    for (HGLOBAL memory : clipboard.answered)
        GlobalFree(memory);
    clipboard.answered.clear();
    clipboard.open = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!state().open)
        return FALSE;
    // Once the host holds no text, GetClipboardData and IsClipboardFormatAvailable report nothing
    // until new text is set.
    CurrentHost().SetClipboardText(std::nullopt);
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE memory) {
    // On refusal the block stays the caller's; only an accepted block is freed below.
    if (!state().open || !isText(format) || GlobalSize(memory) == 0)
        return nullptr;
    CurrentHost().SetClipboardText(utf8Of(format, memory));
    GlobalFree(memory);
    return memory;
}

HANDLE GetClipboardData(UINT format) {
    ClipboardState& clipboard = state();
    if (!clipboard.open || !isText(format))
        return nullptr;
    const std::optional<std::string> text = CurrentHost().ClipboardText();
    if (!text)
        return nullptr;
    // The block is always made from the host's UTF-8, so either format can be asked for, whichever
    // one was set.
    clipboard.answered.push_back(blockIn(format, *text));
    return clipboard.answered.back();
}

BOOL IsClipboardFormatAvailable(UINT format) {
    // Asks the host directly, which is why no open clipboard is needed; any stored text counts for
    // both formats.
    return isText(format) && CurrentHost().ClipboardText() ? TRUE : FALSE;
}

} // namespace fundara::platform

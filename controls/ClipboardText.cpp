/*
 * Reads the clipboard's text for the field, closing the clipboard again on every path once it has
 * been opened.
 */
#include "controls/ClipboardText.h"

#include "platform/clipboard/ClipboardApi.h"

namespace fundara::controls {

using namespace platform;

std::optional<std::string> ClipboardText(HWND owner) {
    if (!OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::string> text;
    if (const HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
            // CF_TEXT is read as a zero-terminated byte string and copied before the memory is
            // unlocked.
            text = std::string(bytes);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace fundara::controls

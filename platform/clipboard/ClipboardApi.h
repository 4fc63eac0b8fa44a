#pragma once

// The clipboard: text shared with other programs through the host. CF_TEXT holds the program's
// narrow text, which is UTF-8 here, and CF_UNICODETEXT UTF-16; both end with a NUL, and the one not
// set is made from the other when asked for. Data goes in and out in GlobalAlloc blocks: the
// clipboard takes over the block SetClipboardData is given, and a block GetClipboardData answers
// belongs to the clipboard and lives until CloseClipboard.

#include "platform/ApiTypes.h"
#include "platform/memory/GlobalMemory.h"

namespace fundara::platform {

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_UNICODETEXT = 13;

// Fails while the clipboard is open already.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Empties the clipboard for the whole display.
BOOL EmptyClipboard();
// Answers the block on success; the caller must not touch it afterwards. Formats other than the
// two text formats, and delayed rendering (a null block), are refused with nullptr.
HANDLE SetClipboardData(UINT format, HANDLE memory);
HANDLE GetClipboardData(UINT format);
// Needs no open clipboard.
BOOL IsClipboardFormatAvailable(UINT format);

} // namespace fundara::platform

/*
 * Helpers the standard controls use with their parent: WM_COMMAND notifications, colour requests
 * and the fallback font.
 */
#include "platform/controls/ControlParent.h"

#include "platform/gdi/GdiObject.h"
#include "platform/message/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

void NotifyParent(HWND control, WORD code) {
    if (HWND parent = GetParent(control))
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), LPARAM(control));
}

HBRUSH AskParentForColors(HWND control, UINT message, HDC dc) {
    HWND parent = GetParent(control);
    // A zero brush from the parent, or no parent at all, falls back to the control's own default
    // handling of the same message.
    auto brush = HBRUSH(parent ? SendMessage(parent, message, WPARAM(dc), LPARAM(control)) : 0);
    return brush ? brush : HBRUSH(DefWindowProc(control, message, WPARAM(dc), LPARAM(control)));
}

HFONT FontOrDefault(HFONT font) {
    return font ? font : HFONT(GetStockObject(DEFAULT_GUI_FONT));
}

} // namespace fundara::platform

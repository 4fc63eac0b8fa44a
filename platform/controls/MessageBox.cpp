/*
 * Shows a modal message box built in memory rather than from a resource. layOut measures the
 * wrapped text and places an optional icon, the text and a centred row of buttons into a
 * DialogTemplate. MessageBox runs it with DialogBoxIndirectParam and a lambda procedure. That
 * procedure sets the icon and default button on WM_INITDIALOG, and turns each WM_COMMAND into an
 * answer through answerFor. The icon is created before the dialog and destroyed after it returns.
 */
#include "platform/controls/MessageBox.h"

#include "platform/controls/Dialog.h"
#include "platform/controls/DialogState.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Icon.h"
#include "platform/message/MessageApi.h"
#include "platform/paint/PaintApi.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <vector>

namespace fundara::platform {

namespace {

constexpr int margin = 12;
constexpr int iconSize = 32;
constexpr int wrapWidth = 360; // long messages break into lines of about sixty characters
constexpr int buttonWidth = 75, buttonHeight = 23, buttonGap = 6;
constexpr int minimumWidth = 160;

struct ButtonKind {
    int id;
    const char* text;
};

// Buttons are listed left to right in their order here; any type not listed gets a lone OK.
std::vector<ButtonKind> buttonsFor(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default:
        return {{IDOK, "OK"}};
    }
}

SIZE measureText(const char* text) {
    HDC dc = GetDC(nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    RECT rect{0, 0, wrapWidth, 0};
    // DT_WORDBREAK within the fixed width makes the rectangle grow downward as lines wrap;
    // DT_NOPREFIX keeps '&' literal.
    DrawText(dc, text, -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ReleaseDC(nullptr, dc);
    return {rect.Width(), rect.Height()};
}

// The icon at the top left, the text beside it (centred on the icon when it is shorter), and the
// buttons centred in a row below both.
DialogTemplate layOut(const char* text, const char* caption, UINT type) {
    const bool icon = (type & MB_ICONMASK) != 0;
    const SIZE textSize = measureText(text);
    const auto buttons = buttonsFor(type);
    // Three buttons take 3 * 75 + 2 * 6 = 237 pixels.
    const int rowWidth = int(buttons.size()) * buttonWidth + int(buttons.size() - 1) * buttonGap;
    const int textLeft = margin + (icon ? iconSize + margin : 0);
    // Text shorter than the icon is centred on it; taller text starts at the top margin.
    const int textTop = margin + (icon ? std::max(0, (iconSize - int(textSize.cy)) / 2) : 0);
    const int contentBottom = std::max(textTop + int(textSize.cy), icon ? margin + iconSize : 0);
    const int width = std::max({textLeft + int(textSize.cx) + margin, rowWidth + 2 * margin, minimumWidth});
    const int buttonTop = contentBottom + margin;

    DialogTemplate box;
    box.caption = caption ? caption : "Error";
    box.style |= DS_CENTER;
    box.bounds = {0, 0, width, buttonTop + buttonHeight + margin};
    if (icon)
        box.items.push_back(
            {"STATIC", "", IDC_MESSAGEICON, SS_ICON, {margin, margin, margin + iconSize, margin + iconSize}});
    box.items.push_back({"STATIC",
                         text,
                         IDC_MESSAGETEXT,
                         SS_LEFT | SS_NOPREFIX,
                         {textLeft, textTop, textLeft + int(textSize.cx), textTop + int(textSize.cy)}});
    int left = (width - rowWidth) / 2;
    for (size_t i = 0; i < buttons.size(); ++i, left += buttonWidth + buttonGap)
        box.items.push_back({"BUTTON",
                             buttons[i].text,
                             buttons[i].id,
                             BS_PUSHBUTTON | WS_TABSTOP | (i ? 0 : WS_GROUP),
                             {left, buttonTop, left + buttonWidth, buttonTop + buttonHeight}});
    return box;
}

int defaultButtonOf(UINT type) {
    const auto buttons = buttonsFor(type);
    // MB_DEFBUTTONn sits in bits 8 and up, giving index n - 1; it is clamped to the last button,
    // so MB_DEFBUTTON3 on OK/Cancel picks Cancel.
    const size_t index = std::min(size_t((type & MB_DEFMASK) >> 8), buttons.size() - 1);
    return buttons[index].id;
}

// Cancelling a box without a Cancel button means OK when OK is all it has, and nothing otherwise.
int answerFor(UINT type, int command) {
    for (const ButtonKind& button : buttonsFor(type))
        if (button.id == command)
            return command;
    // MB_OK cancelled with Escape answers IDOK; MB_YESNO answers 0, and the box stays open.
    return command == IDCANCEL && (type & MB_TYPEMASK) == MB_OK ? IDOK : 0;
}

INT_PTR initialize(HWND box, UINT type, HICON icon) {
    SendDlgItemMessage(box, IDC_MESSAGEICON, STM_SETICON, WPARAM(icon), 0);
    const int defaultId = defaultButtonOf(type);
    SendMessage(box, DM_SETDEFID, WPARAM(defaultId), 0);
    // Records the default button as the dialog's saved focus; FALSE then tells the dialog manager
    // not to choose the focus itself.
    if (DialogState* state = DialogOf(box))
        state->savedFocus = GetDlgItem(box, defaultId);
    return FALSE;
}

} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    HICON icon = CreateMessageIcon(type);
    const DialogTemplate box = layOut(text ? text : "", caption, type);
    const auto procedure = [type, icon](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG)
            return initialize(hwnd, type, icon);
        if (message != WM_COMMAND)
            return FALSE;
        // Commands that map to no answer are still reported as handled but leave the box open.
        if (const int answer = answerFor(type, LOWORD(wParam)))
            EndDialog(hwnd, answer);
        return TRUE;
    };
    // The box is owned by the owner's top-level window, not by a child control.
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    const INT_PTR answer = DialogBoxIndirectParam(nullptr, box, root, procedure, 0);
    if (icon)
        DestroyIcon(icon);
    // A negative result from DialogBoxIndirectParam becomes 0.
    return answer < 0 ? 0 : int(answer);
}

} // namespace fundara::platform

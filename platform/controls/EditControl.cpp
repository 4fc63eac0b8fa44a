// The "EDIT" class: one line of text with a caret, a selection, undo and the clipboard.

#include "platform/controls/EditControl.h"

#include "platform/controls/ClassStateOf.h"
#include "platform/controls/ControlParent.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/EditView.h"
#include "platform/controls/SystemClasses.h"
#include "platform/message/MessageApi.h"
#include "platform/paint/PaintApi.h"
#include "platform/text/TextEncoding.h"
#include "platform/timer/Timers.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

// The timer id for the caret blink, and the blink interval in milliseconds.
constexpr UINT_PTR caretTimer = 0xED17;
constexpr UINT caretBlinkTime = 530;
constexpr char32_t defaultPasswordChar = U'*';

DWORD styleOf(HWND hwnd) {
    return DWORD(GetWindowLong(hwnd, GWL_STYLE));
}

void repaint(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT onNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    auto created = std::make_unique<EditState>();
    created->passwordChar =
        (reinterpret_cast<const CREATESTRUCT*>(lParam)->style & ES_PASSWORD) ? defaultPasswordChar : 0;
    EditState* state = AttachState(hwnd, std::move(created));
    // The state is attached first; the default handling then stores the creation text, which is
    // read back into the model.
    DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
    std::string text(size_t(GetWindowTextLength(hwnd)), '\0');
    // The +1 leaves room for the terminator that GetWindowText writes.
    GetWindowText(hwnd, text.data(), int(text.size()) + 1);
    state->model.SetText(DecodeUtf8(text));
    return TRUE;
}

LRESULT onSize(HWND hwnd) {
    EditState* state = EditOf(hwnd);
    // The formatting rectangle follows the client area unless EM_SETRECT fixed it.
    if (state && !state->rectExplicit)
        state->rect = DefaultFormattingRect(hwnd, *state);
    // Passing false rescrolls and repaints without marking the text modified or sending EN_CHANGE.
    AfterEdit(hwnd, false);
    return 0;
}

LRESULT onSetText(HWND hwnd, LPARAM lParam) {
    EditState* state = EditOf(hwnd);
    if (!state)
        return FALSE;
    const auto* text = reinterpret_cast<const char*>(lParam);
    state->model.SetText(DecodeUtf8(text ? text : ""));
    // New text starts unscrolled before ScrollToCaret runs with the caret at 0.
    state->scroll = 0;
    AfterEdit(hwnd, true);
    // AfterEdit set the modified flag, but text set by message does not count as a modification;
    // the state is looked up again after the parent handled EN_CHANGE rather than reused.
    if ((state = EditOf(hwnd)))
        state->modified = false;
    return TRUE;
}

// Enter and Escape typed in a one-line field go to the dialog's default and cancel buttons,
// unless the field asks for Enter itself with ES_WANTRETURN.
LRESULT onGetDialogCode(HWND hwnd) {
    const LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // ES_WANTRETURN adds DLGC_WANTALLKEYS, so Enter stays with the field.
    return (styleOf(hwnd) & ES_WANTRETURN) ? code | DLGC_WANTALLKEYS : code;
}

LRESULT onSetFocus(HWND hwnd) {
    if (EditState* state = EditOf(hwnd)) {
        state->focused = true;
        // The caret appears at once on focus; the timer then toggles it every 530 ms.
        state->caretShown = true;
    }
    SetTimer(hwnd, caretTimer, caretBlinkTime, nullptr);
    repaint(hwnd);
    NotifyParent(hwnd, EN_SETFOCUS);
    return 0;
}

LRESULT onKillFocus(HWND hwnd) {
    if (EditState* state = EditOf(hwnd))
        state->focused = false;
    // Stopping the timer ends the blink; PaintEdit draws no caret while unfocused.
    KillTimer(hwnd, caretTimer);
    repaint(hwnd);
    NotifyParent(hwnd, EN_KILLFOCUS);
    return 0;
}

LRESULT onTimer(HWND hwnd, WPARAM id) {
    EditState* state = EditOf(hwnd);
    if (state && id == caretTimer) {
        state->caretShown = !state->caretShown;
        repaint(hwnd);
    }
    return 0;
}

LRESULT onPaint(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    if (const EditState* state = EditOf(hwnd))
        PaintEdit(hwnd, *state, dc);
    EndPaint(hwnd, &paint);
    return 0;
}

LRESULT onEnable(HWND hwnd) {
    repaint(hwnd);
    return 0;
}

LRESULT onCaptureChanged(HWND hwnd) {
    if (EditState* state = EditOf(hwnd))
        state->selecting = false;
    return 0;
}

// The EM_ messages have a file of their own; everything else is the default handling.
LRESULT onMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages in the EM_ range that OnEditMessage does not handle still reach DefWindowProc
    // through its default case.
    if ((message >= EM_GETSEL && message <= EM_CHARFROMPOS) || message == WM_UNDO)
        return OnEditMessage(hwnd, message, wParam, lParam);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

EditState* EditOf(HWND hwnd) {
    return StateOf<EditState>(hwnd);
}

void AfterEdit(HWND hwnd, bool changed) {
    EditState* state = EditOf(hwnd);
    if (!state)
        return;
    if (changed) {
        // The window object's text is kept in step with the model, so the window's text matches
        // what the field shows.
        state->modified = true;
        if (Window* window = FindWindowObject(hwnd))
            window->text = EncodeUtf8(state->model.Text());
    }
    // Scrolling runs before the repaint so the new frame already shows the caret; resetting
    // caretShown makes the caret visible right after any edit or move.
    ScrollToCaret(hwnd, *state);
    state->caretShown = true;
    repaint(hwnd);
    // EN_CHANGE goes out last, after the state and window text are already updated.
    if (changed)
        NotifyParent(hwnd, EN_CHANGE);
}

LRESULT EditProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return onNcCreate(hwnd, wParam, lParam);
    case WM_SIZE:
        return onSize(hwnd);
    case WM_SETTEXT:
        return onSetText(hwnd, lParam);
    case WM_SETFONT:
        return SetStateFont<EditState>(hwnd, wParam, lParam, FALSE);
    case WM_GETFONT:
        return GetStateFont<EditState>(hwnd);
    case WM_GETDLGCODE:
        return onGetDialogCode(hwnd);
    case WM_SETFOCUS:
        return onSetFocus(hwnd);
    case WM_KILLFOCUS:
        return onKillFocus(hwnd);
    case WM_TIMER:
        return onTimer(hwnd, wParam);
    case WM_ENABLE:
        return onEnable(hwnd);
    case WM_ERASEBKGND:
        // PaintEdit fills the whole client area itself, so erasing is reported as done.
        return 1;
    case WM_PAINT:
        return onPaint(hwnd);
    case WM_KEYDOWN:
        return OnEditKeyDown(hwnd, wParam);
    case WM_CHAR:
        return OnEditChar(hwnd, wParam);
    case WM_LBUTTONDOWN:
        return OnEditButtonDown(hwnd, lParam);
    case WM_LBUTTONDBLCLK:
        return OnEditDoubleClick(hwnd, lParam);
    case WM_MOUSEMOVE:
        return OnEditMouseMove(hwnd, lParam);
    case WM_LBUTTONUP:
        return OnEditButtonUp(hwnd);
    case WM_CAPTURECHANGED:
        return onCaptureChanged(hwnd);
    case WM_CUT:
        return OnEditCut(hwnd);
    case WM_COPY:
        return OnEditCopy(hwnd);
    case WM_PASTE:
        return OnEditPaste(hwnd);
    case WM_CLEAR:
        return OnEditClear(hwnd);
    default:
        return onMessage(hwnd, message, wParam, lParam);
    }
}

} // namespace fundara::platform

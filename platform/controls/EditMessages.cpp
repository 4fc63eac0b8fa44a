/*
 * Answers the EM_ messages and WM_UNDO for the one-line edit field. It handles the selection,
 * replacement, the formatting rectangle and margins, position lookups, the password character,
 * read-only state, the modified flag, the limit and undo. Handlers that change what is shown end
 * with AfterEdit, passing true only when the text changed. There is only one line, so line-based
 * queries answer for that line.
 */
#include "platform/controls/ControlStyles.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/EditView.h"
#include "platform/text/TextEncoding.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

constexpr WPARAM EC_USEFONTINFO = 0xFFFF;
// A margin given as EC_USEFONTINFO becomes this one-pixel margin rather than a width measured from
// the font.
constexpr int fontMargin = 1;

// A position beyond 16 bits does not fit the packed answer, which then reads -1.
LRESULT packedPair(size_t low, size_t high) {
    // For example, a start of 3 and an end of 70000 give -1, while the out-pointers still receive
    // both full values.
    return low > 0xFFFF || high > 0xFFFF ? -1 : MAKELPARAM(int(low), int(high));
}

LRESULT getSelection(const EditState& state, WPARAM startOut, LPARAM endOut) {
    const size_t start = state.model.SelectionStart(), end = state.model.SelectionEnd();
    // Either out-pointer may be null, in which case that value is only returned packed.
    if (auto* out = reinterpret_cast<DWORD*>(startOut))
        *out = DWORD(start);
    if (auto* out = reinterpret_cast<DWORD*>(endOut))
        *out = DWORD(end);
    return packedPair(start, end);
}

// A start of -1 removes the selection; an end of -1 means the end of the text.
LRESULT setSelection(HWND hwnd, EditState& state, WPARAM start, LPARAM end) {
    const size_t length = state.model.Text().size();
    // For example, EM_SETSEL(0, -1) sets the anchor to 0 and the caret to the length, which
    // selects everything. Positions past the end are clamped by Select.
    if (intptr_t(start) == -1)
        state.model.Select(state.model.Caret(), state.model.Caret());
    else
        state.model.Select(size_t(start), end < 0 ? length : size_t(end));
    AfterEdit(hwnd, false);
    return 0;
}

LRESULT replaceSelection(HWND hwnd, EditState& state, WPARAM canUndo, LPARAM text) {
    const auto* utf8 = reinterpret_cast<const char*>(text);
    const bool changed = state.model.ReplaceSelection(DecodeUtf8(utf8 ? utf8 : ""));
    // With canUndo zero, the replacement still happens, but EM_CANUNDO answers false afterwards.
    if (!canUndo)
        state.model.ForgetUndo();
    AfterEdit(hwnd, changed);
    return 0;
}

LRESULT getRect(const EditState& state, LPARAM out) {
    if (auto* rect = reinterpret_cast<RECT*>(out))
        *rect = state.rect;
    return 0;
}

// A null rectangle goes back to the client area.
LRESULT setRect(HWND hwnd, EditState& state, LPARAM in, bool redraw) {
    const auto* rect = reinterpret_cast<const RECT*>(in);
    // Marking the rectangle explicit stops resizing and EM_SETMARGINS from replacing it.
    state.rectExplicit = rect != nullptr;
    state.rect = rect ? *rect : DefaultFormattingRect(hwnd, state);
    ScrollToCaret(hwnd, state);
    // EM_SETRECTNP rescrolls but leaves the field unpainted.
    if (redraw)
        AfterEdit(hwnd, false);
    return 0;
}

LRESULT charFromPosition(HWND hwnd, const EditState& state, LPARAM point) {
    // The answer is the character boundary nearest the x coordinate; y is ignored.
    return LRESULT(CharacterAt(MeasureLine(hwnd, state), GET_X_LPARAM(point)));
}

LRESULT positionFromChar(HWND hwnd, const EditState& state, WPARAM index) {
    const EditLine line = MeasureLine(hwnd, state);
    // There is one more edge than characters, so the index equal to the length gives the end of
    // the text; any index beyond that answers -1.
    if (index >= line.edges.size())
        return -1;
    return MAKELPARAM(line.originX + line.edges[index], line.top);
}

LRESULT setPasswordChar(HWND hwnd, EditState& state, WPARAM character) {
    // Zero shows the plain text again; no EN_CHANGE follows, since the text is unchanged.
    state.passwordChar = char32_t(character);
    AfterEdit(hwnd, false);
    return 0;
}

LRESULT setReadOnly(HWND hwnd, WPARAM readOnly) {
    const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    // The style bit is changed directly; the repaint then picks the static colours in PaintEdit.
    SetWindowLong(hwnd, GWL_STYLE, LONG(readOnly ? style | ES_READONLY : style & ~ES_READONLY));
    AfterEdit(hwnd, false);
    return TRUE;
}

LRESULT undo(HWND hwnd, EditState& state) {
    const bool undone = state.model.Undo();
    // A successful undo counts as a change and sends EN_CHANGE; a second undo restores the undone
    // edit.
    AfterEdit(hwnd, undone);
    return undone;
}

LRESULT setMargins(HWND hwnd, EditState& state, WPARAM which, LPARAM margins) {
    // The low word of lParam is the left margin and the high word the right; only the sides named
    // in `which` are set.
    const int left = LOWORD(WPARAM(margins)) == EC_USEFONTINFO ? fontMargin : LOWORD(WPARAM(margins));
    const int right = HIWORD(WPARAM(margins)) == EC_USEFONTINFO ? fontMargin : HIWORD(WPARAM(margins));
    if (which & EC_LEFTMARGIN)
        state.leftMargin = left;
    if (which & EC_RIGHTMARGIN)
        state.rightMargin = right;
    if (!state.rectExplicit)
        state.rect = DefaultFormattingRect(hwnd, state);
    AfterEdit(hwnd, false);
    return 0;
}

LRESULT setModify(EditState& state, WPARAM modified) {
    // Only the flag changes; nothing is repainted.
    state.modified = modified != 0;
    return 0;
}

LRESULT setLimit(EditState& state, WPARAM limit) {
    // Zero means no limit (kNoLimit); text already longer than the limit is kept, but further
    // insertions get no room.
    state.model.SetLimit(size_t(limit));
    return 0;
}

LRESULT scrollCaret(HWND hwnd) {
    AfterEdit(hwnd, false);
    return TRUE;
}

LRESULT forgetUndo(EditState& state) {
    state.model.ForgetUndo();
    return 0;
}

} // namespace

LRESULT OnEditMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState* state = EditOf(hwnd);
    if (!state)
        return 0;
    switch (message) {
    case EM_GETSEL:
        return getSelection(*state, wParam, lParam);
    case EM_SETSEL:
        return setSelection(hwnd, *state, wParam, lParam);
    case EM_REPLACESEL:
        return replaceSelection(hwnd, *state, wParam, lParam);
    case EM_GETRECT:
        return getRect(*state, lParam);
    case EM_SETRECT:
        return setRect(hwnd, *state, lParam, true);
    case EM_SETRECTNP:
        return setRect(hwnd, *state, lParam, false);
    case EM_SCROLLCARET:
        return scrollCaret(hwnd);
    case EM_CHARFROMPOS:
        return charFromPosition(hwnd, *state, lParam);
    case EM_POSFROMCHAR:
        return positionFromChar(hwnd, *state, wParam);
    case EM_LIMITTEXT:
        return setLimit(*state, wParam);
    case EM_GETLIMITTEXT:
        return LRESULT(state->model.Limit());
    case EM_SETPASSWORDCHAR:
        return setPasswordChar(hwnd, *state, wParam);
    case EM_GETPASSWORDCHAR:
        return LRESULT(state->passwordChar);
    case EM_SETREADONLY:
        return setReadOnly(hwnd, wParam);
    case EM_GETMODIFY:
        return state->modified;
    case EM_SETMODIFY:
        return setModify(*state, wParam);
    case EM_CANUNDO:
        return state->model.CanUndo();
    case EM_UNDO:
    case WM_UNDO:
        return undo(hwnd, *state);
    case EM_EMPTYUNDOBUFFER:
        return forgetUndo(*state);
    case EM_SETMARGINS:
        return setMargins(hwnd, *state, wParam, lParam);
    case EM_GETMARGINS:
        return MAKELPARAM(state->leftMargin, state->rightMargin);
    case EM_GETLINECOUNT:
        // The field holds a single line, so the count is always 1.
        return 1;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace fundara::platform

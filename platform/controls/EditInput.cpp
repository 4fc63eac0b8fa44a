/*
 * Turns keys, characters and mouse input into edit-model changes. Key presses move the caret, or
 * handle Delete and Insert combinations. Characters handle Ctrl shortcuts, backspace and typing. A
 * press, drag and release places the caret and drags a selection under mouse capture, and a double
 * click selects a word. Each change ends in AfterEdit, with true only when the text changed.
 */
#include "platform/controls/ControlStyles.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/EditView.h"
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

// The control codes that WM_CHAR carries for Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z, and for Backspace.
constexpr char32_t ctrlC = 3, ctrlV = 22, ctrlX = 24, ctrlZ = 26, backspace = 8;

bool isDown(UINT key) {
    // GetKeyState sets the high bit while a key is down, which makes the short negative.
    return GetKeyState(int(key)) < 0;
}
bool readOnly(HWND hwnd) {
    return (GetWindowLong(hwnd, GWL_STYLE) & ES_READONLY) != 0;
}

// Where Left, Right, Home and End (with Ctrl for words) put the caret.
bool caretTarget(const EditText& model, WPARAM key, size_t* target) {
    const bool word = isDown(VK_CONTROL);
    const size_t caret = model.Caret();
    switch (key) {
    case VK_LEFT:
        *target = word ? model.WordLeft(caret) : (caret ? caret - 1 : 0);
        return true;
    case VK_RIGHT:
        *target = word ? model.WordRight(caret) : caret + 1;
        return true;
    case VK_HOME:
        *target = 0;
        return true;
    case VK_END:
        *target = model.Text().size();
        return true;
    default:
        return false;
    }
}

// Without Shift, Left and Right first collapse a selection to its near end.
size_t collapsedTarget(const EditText& model, WPARAM key, size_t target) {
    // With Shift or Ctrl held, or no selection, the computed target stands; Home and End never
    // collapse. For example, with 2..5 selected and the caret at 5, Left moves the caret to 2 and
    // drops the selection.
    if (isDown(VK_SHIFT) || !model.HasSelection() || isDown(VK_CONTROL))
        return target;
    if (key == VK_LEFT)
        return model.SelectionStart();
    return key == VK_RIGHT ? model.SelectionEnd() : target;
}

LRESULT moveCaret(HWND hwnd, EditState& state, WPARAM key, size_t target) {
    // With Shift held the anchor stays, so the selection grows or shrinks.
    state.model.MoveCaret(collapsedTarget(state.model, key, target), isDown(VK_SHIFT));
    AfterEdit(hwnd, false);
    return 0;
}

LRESULT deleteKey(HWND hwnd, EditState& state) {
    if (isDown(VK_SHIFT))
        return OnEditCut(hwnd);
    if (readOnly(hwnd))
        return 0;
    AfterEdit(hwnd, state.model.DeleteForward());
    return 0;
}

LRESULT insertKey(HWND hwnd) {
    if (isDown(VK_CONTROL))
        return OnEditCopy(hwnd);
    return isDown(VK_SHIFT) ? OnEditPaste(hwnd) : 0;
}

POINT pointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

size_t characterUnder(HWND hwnd, const EditState& state, LPARAM lParam) {
    return CharacterAt(MeasureLine(hwnd, state), pointOf(lParam).x);
}

} // namespace

LRESULT OnEditKeyDown(HWND hwnd, WPARAM key) {
    EditState* state = EditOf(hwnd);
    if (!state)
        return 0;
    size_t target = 0;
    if (caretTarget(state->model, key, &target))
        return moveCaret(hwnd, *state, key, target);
    if (key == VK_DELETE)
        return deleteKey(hwnd, *state);
    return key == VK_INSERT ? insertKey(hwnd) : 0;
}

LRESULT OnEditChar(HWND hwnd, WPARAM character) {
    EditState* state = EditOf(hwnd);
    if (!state)
        return 0;
    switch (char32_t(character)) {
    case ctrlC:
        return OnEditCopy(hwnd);
    case ctrlV:
        return OnEditPaste(hwnd);
    case ctrlX:
        return OnEditCut(hwnd);
    case ctrlZ:
        // Ctrl+Z goes through EM_UNDO, so it behaves like the message, including redo on a second
        // press.
        return SendMessage(hwnd, EM_UNDO, 0, 0);
    default:
        break;
    }
    // The shortcuts above run even when read-only, since each checks for itself. Other control
    // characters, such as Enter and Tab, and DEL (0x7F) are dropped.
    if (readOnly(hwnd) || (character < 0x20 && character != backspace) || character == 0x7F)
        return 0;
    const bool changed =
        character == backspace
            ? state->model.DeleteBackward()
            : state->model.ReplaceSelection(std::u32string(1, char32_t(character)), EditText::Kind::Typed);
    AfterEdit(hwnd, changed);
    return 0;
}

LRESULT OnEditButtonDown(HWND hwnd, LPARAM lParam) {
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    EditState* state = EditOf(hwnd);
    if (!state)
        return 0;
    state->model.MoveCaret(characterUnder(hwnd, *state, lParam), isDown(VK_SHIFT));
    state->selecting = true;
    // Capture keeps mouse moves arriving while the button is held outside the field, so dragging
    // can extend the selection beyond its edges.
    SetCapture(hwnd);
    AfterEdit(hwnd, false);
    return 0;
}

LRESULT OnEditDoubleClick(HWND hwnd, LPARAM lParam) {
    EditState* state = EditOf(hwnd);
    if (!state)
        return 0;
    // A position next to a space picks the word on the non-space side; for example, in "ab cd",
    // position 2 selects "ab" and position 3 selects "cd".
    const auto [start, end] = state->model.WordAround(characterUnder(hwnd, *state, lParam));
    state->model.Select(start, end);
    AfterEdit(hwnd, false);
    return 0;
}

LRESULT OnEditMouseMove(HWND hwnd, LPARAM lParam) {
    EditState* state = EditOf(hwnd);
    if (!state || !state->selecting)
        return 0;
    state->model.MoveCaret(characterUnder(hwnd, *state, lParam), true);
    AfterEdit(hwnd, false);
    return 0;
}

LRESULT OnEditButtonUp(HWND hwnd) {
    if (EditState* state = EditOf(hwnd))
        state->selecting = false;
    // Capture is released only if this field holds it.
    if (GetCapture() == hwnd)
        ReleaseCapture();
    return 0;
}

} // namespace fundara::platform

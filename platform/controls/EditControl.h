#pragma once

// Calls between the files of the edit control.

#include "platform/controls/EditState.h"

namespace fundara::platform {

EditState* EditOf(HWND hwnd);
// After the model changed: the window text follows it, the caret stays in view, the field is
// painted again and, when the text changed, the parent hears EN_CHANGE.
void AfterEdit(HWND hwnd, bool changed);

// EditMessages.cpp: the EM_ messages and WM_UNDO.
LRESULT OnEditMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// EditInput.cpp
LRESULT OnEditKeyDown(HWND hwnd, WPARAM key);
LRESULT OnEditChar(HWND hwnd, WPARAM character);
LRESULT OnEditButtonDown(HWND hwnd, LPARAM lParam);
LRESULT OnEditDoubleClick(HWND hwnd, LPARAM lParam);
LRESULT OnEditMouseMove(HWND hwnd, LPARAM lParam);
LRESULT OnEditButtonUp(HWND hwnd);

// EditClipboard.cpp
LRESULT OnEditCopy(HWND hwnd);
LRESULT OnEditCut(HWND hwnd);
LRESULT OnEditPaste(HWND hwnd);
LRESULT OnEditClear(HWND hwnd);

} // namespace fundara::platform

#pragma once

// The window classes every program has without registering them: "EDIT", "BUTTON", "STATIC",
// "#32770" (dialogs) and "#32768" (popup menus).

#include "platform/ApiTypes.h"

namespace fundara::platform {

// Registers the built-in class of that name (any case); answers false for any other name.
bool RegisterSystemClass(const char* name);

// The class procedures, for the registration above and for programs that build on them.
LRESULT EditProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DialogClassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT PopupMenuProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace fundara::platform

#pragma once

// Window procedures as values.
//
// A WNDPROC is a handle into a table of callables: MakeWindowProc turns any
// std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> (a lambda bound to an object, a plain
// function) into one, and ReleaseWindowProc frees it. The value is pointer-sized, so it travels
// through GetWindowLongPtr/SetWindowLongPtr(GWLP_WNDPROC) and can be saved by a subclass:
//
//     WNDPROC mine = MakeWindowProc([this](HWND h, UINT m, WPARAM w, LPARAM l) { ... });
//     saved = WNDPROC(SetWindowLongPtr(h, GWLP_WNDPROC, LONG_PTR(mine)));
//     ... inside mine: return CallWindowProc(saved, h, m, w, l);
//     ... to remove it: SetWindowLongPtr(h, GWLP_WNDPROC, LONG_PTR(saved)); ReleaseWindowProc(mine);
//
// Subclasses come off last in, first out, each putting back the procedure it saved. Handles carry a
// generation, so calling a released procedure does nothing and answers 0, and a procedure may
// release itself while it runs (the call keeps the callable alive until it returns). Calling a saved
// procedure for a destroyed window is harmless: every window call ignores a stale handle.

#include "platform/ApiTypes.h"

#include <functional>

namespace fundara::platform {

FUNDARA_DECLARE_HANDLE(WNDPROC);

using WindowProcedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

WNDPROC MakeWindowProc(WindowProcedure procedure);
void ReleaseWindowProc(WNDPROC procedure);
LRESULT CallWindowProc(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The default procedure as a value, for classes that handle nothing themselves.
WNDPROC DefWindowProcValue();

} // namespace fundara::platform

#pragma once

// Timers run on the host's clock: a due timer yields WM_TIMER (or calls its callback from
// DispatchMessage) when the queue has nothing else; a late timer fires once, not once per period
// missed.

#include "platform/ApiTypes.h"

namespace fundara::platform {

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

constexpr UINT USER_TIMER_MINIMUM = 10;

// A window timer keeps its id (setting it again restarts it); a timer without a window gets a new
// id. Answers 0 for a stale window.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC callback);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

} // namespace fundara::platform

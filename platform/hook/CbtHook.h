#pragma once

// The creation/activation hook of the current thread (WH_CBT). Hooks form a chain, the most
// recently installed first; each passes the event on with CallNextHookEx. A non-zero answer to
// HCBT_CREATEWND refuses the creation and to HCBT_ACTIVATE the activation.

#include "platform/ApiTypes.h"
#include "platform/window/MessageRecords.h"

#include <functional>

namespace fundara::platform {

constexpr int WH_CBT = 5;

constexpr int HCBT_MOVESIZE = 0;
constexpr int HCBT_MINMAX = 1;
constexpr int HCBT_QS = 2;
constexpr int HCBT_CREATEWND = 3;
constexpr int HCBT_DESTROYWND = 4;
constexpr int HCBT_ACTIVATE = 5;
constexpr int HCBT_CLICKSKIPPED = 6;
constexpr int HCBT_KEYSKIPPED = 7;
constexpr int HCBT_SYSCOMMAND = 8;
constexpr int HCBT_SETFOCUS = 9;

// lParam of HCBT_CREATEWND (wParam: the new window).
struct CBT_CREATEWND {
    CREATESTRUCT* lpcs = nullptr;
    HWND hwndInsertAfter = nullptr;
};

// lParam of HCBT_ACTIVATE (wParam: the window about to be activated).
struct CBTACTIVATESTRUCT {
    BOOL fMouse = FALSE;
    HWND hWndActive = nullptr;
};

// Like a window procedure, a hook procedure may carry its object.
using HOOKPROC = std::function<LRESULT(int code, WPARAM wParam, LPARAM lParam)>;

// Only WH_CBT for the current thread (threadId 0 or GetCurrentThreadId()) is offered.
HHOOK SetWindowsHookEx(int hookId, HOOKPROC procedure, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
DWORD GetCurrentThreadId();

// Runs the chain from its first hook; 0 when no hook is installed.
LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam);

} // namespace fundara::platform

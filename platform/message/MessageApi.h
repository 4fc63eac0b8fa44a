#pragma once

// Sending and posting messages, the queue and the message loop.

#include "platform/ApiTypes.h"
#include "platform/window/MessageRecords.h"

namespace fundara::platform {

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Waits for a message; answers FALSE for WM_QUIT. A filter window also matches its descendants;
// a range of 0..0 matches every message.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
// The cursor position (screen, packed as x low, y high) and time of the last message retrieved.
DWORD GetMessagePos();
LONG GetMessageTime();
// Milliseconds on the host's clock.
DWORD GetTickCount();

// Whether the message being handled now came through SendMessage (or a direct CallWindowProc)
// rather than from the queue.
BOOL InSendMessage();

} // namespace fundara::platform

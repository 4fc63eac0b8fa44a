#pragma once

// Focus and activation, mouse capture and tracking, the cursor and the keyboard state.

#include "platform/ApiTypes.h"

namespace fundara::platform {

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
// One program on the desktop: the foreground window is the active one.
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hwnd);

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

constexpr DWORD TME_HOVER = 0x00000001;
constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_NONCLIENT = 0x00000010;
constexpr DWORD TME_QUERY = 0x40000000;
constexpr DWORD TME_CANCEL = 0x80000000;
constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;

struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = HOVER_DEFAULT;
};
// Asks for one WM_MOUSELEAVE (WM_NCMOUSELEAVE with TME_NONCLIENT) when the mouse leaves the
// window's client (non-client) area; it comes at once when the mouse is not there now.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);

BOOL GetCursorPos(POINT* point);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The standard cursor shapes; their handles are fixed values.
const char* const IDC_ARROW = reinterpret_cast<const char*>(32512);
const char* const IDC_IBEAM = reinterpret_cast<const char*>(32513);
const char* const IDC_WAIT = reinterpret_cast<const char*>(32514);
const char* const IDC_CROSS = reinterpret_cast<const char*>(32515);
const char* const IDC_SIZEALL = reinterpret_cast<const char*>(32646);
const char* const IDC_SIZENWSE = reinterpret_cast<const char*>(32642);
const char* const IDC_SIZENESW = reinterpret_cast<const char*>(32643);
const char* const IDC_SIZEWE = reinterpret_cast<const char*>(32644);
const char* const IDC_SIZENS = reinterpret_cast<const char*>(32645);
const char* const IDC_HAND = reinterpret_cast<const char*>(32649);
HCURSOR LoadCursor(HINSTANCE instance, const char* name);

// Bit 0x8000: the key is down; bit 0x0001: it is toggled (Caps Lock, Num Lock).
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);
BOOL GetKeyboardState(BYTE* state256);

UINT GetDoubleClickTime();

} // namespace fundara::platform

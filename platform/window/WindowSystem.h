#pragma once

// The state of the desktop, shared by the files of the windowing layer (not by its users): the
// window table and z-order, the message queue, focus, input and timers. One thread, no locks.

#include "platform/HandleTable.h"
#include "platform/hook/CbtHook.h"
#include "platform/timer/Timers.h"
#include "platform/host/HostEvent.h"
#include "platform/window/MessageRecords.h"
#include "platform/window/Window.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>

namespace fundara::platform {


struct QueueState {
    std::deque<MSG> posted;
    std::deque<MSG> input; // input already routed to its window, waiting to be retrieved
    bool quitPosted = false;
    int exitCode = 0;
    MSG last; // the message GetMessage/PeekMessage answered last (GetMessagePos, GetMessageTime)
    std::vector<bool> sentDeliveries; // one entry per message being handled: true when it was sent
};

struct FocusState {
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
};

struct MouseState {
    POINT cursor;
    HCURSOR shape = nullptr;
    struct Click {
        HWND hwnd = nullptr;
        UINT message = 0;
        DWORD time = 0;
        POINT screen;
    } lastClick;
    HWND under = nullptr; // the window under the mouse at the last mouse event, and its hit code
    LRESULT underHit = 0;
    HWND tracking = nullptr; // TrackMouseEvent(TME_LEAVE)
    bool trackingNonClient = false;
};

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT interval = 0;
    uint64_t due = 0;
    TIMERPROC callback = nullptr;
};

struct Hook {
    HOOKPROC procedure;
};

struct WindowSystem {
    HandleTable<Window> windows;
    std::vector<HWND> topLevels; // top of the z-order first
    std::vector<std::unique_ptr<WindowClass>> classes;
    QueueState queue;
    FocusState focus;
    MouseState mouse;
    std::array<BYTE, 256> keys{}; // bit 0x80: down, bit 0x01: toggled
    std::vector<Timer> timers;
    UINT_PTR nextTimerId = 1;
    HandleTable<Hook> hooks;
    std::vector<HHOOK> hookChain; // most recently installed first
};

WindowSystem& System();

Window* FindWindowObject(HWND hwnd);
const WindowClass* FindWindowClass(const char* name);
// The list a window sits in: its parent's children or the top-level windows.
std::vector<HWND>& SiblingsOf(const Window& window);
HWND RootOf(HWND hwnd);
bool IsTopLevel(const Window& window);
// Where the window's (or its client area's) top-left corner lies on the screen.
POINT WindowOriginOnScreen(const Window& window);
POINT ClientOriginOnScreen(const Window& window);
// The window's top-left corner in its top-level window's surface.
POINT WindowOriginInSurface(const Window& window);
// Visible and every ancestor visible.
bool IsShownOnScreen(const Window& window);
bool IsMinimized(const Window& window);

} // namespace fundara::platform

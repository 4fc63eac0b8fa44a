#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/window/ScrollBarState.h"
#include "platform/window/WindowProcedure.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fundara::platform {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    HINSTANCE instance = nullptr;
};

// What a built-in class keeps for each of its windows (the text of an edit, the check state of a
// button); it goes with the window.
struct ClassState {
    virtual ~ClassState() = default;
};

// One window as the table holds it. Rectangles are in the parent's client coordinates (screen
// coordinates for top-level windows); the update region is in client coordinates and the shape in
// window coordinates.
struct Window {
    HWND handle = nullptr;
    const WindowClass* windowClass = nullptr;
    WNDPROC procedure = nullptr;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children; // top of the z-order first
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    RECT window;
    RECT client;
    RECT normal; // where a minimised or maximised window returns to
    bool restoreToMaximized = false;
    std::vector<std::pair<std::string, HANDLE>> properties;

    Region update;
    bool eraseNeeded = false;
    bool frameNeedsPaint = false;
    std::optional<Region> shape;
    std::optional<Region> painting; // between BeginPaint and EndPaint: the surface area being painted

    Bitmap surface; // top-level windows only: what the window and its children paint into
    bool surfaceChanged = false;

    bool frameActive = false;         // the title bar's look, as the last WM_NCACTIVATE asked
    LRESULT pressedCaptionButton = 0; // HTCLOSE, HTMINBUTTON or HTMAXBUTTON while held down
    bool destroying = false;
    std::unique_ptr<ClassState> classState;
    HMENU systemMenu = nullptr;
    HMENU menu = nullptr;                     // top-level windows: the menu on the menu bar
    int menuBarHot = -1;                      // the bar item shown selected while the menu bar is in use
    std::array<ScrollBarState, 2> scrollBars; // indexed by SB_HORZ and SB_VERT
};

} // namespace fundara::platform

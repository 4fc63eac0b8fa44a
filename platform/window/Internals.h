#pragma once

// Calls between the parts of the windowing layer that are not part of its API; each group names
// the file that defines it.

#include "platform/window/FrameGeometry.h"
#include "platform/window/WindowFlags.h"
#include "platform/window/WindowSystem.h"

#include <functional>

namespace fundara::platform {

// CreateWindow.cpp
// WM_PARENTNOTIFY for a child created or destroyed, up its chain of ancestors.
void NotifyParentsOf(HWND hwnd, UINT event);

// DestroyWindow.cpp
// Frees a window whose creation failed before WM_CREATE: it only ever sees WM_NCDESTROY.
void AbandonCreation(HWND hwnd, bool linked);

// Geometry.cpp
// The deepest visible, enabled window whose rectangle and shape hold the screen point, leaving out
// the windows in `skip` (those that answered HTTRANSPARENT).
HWND FindWindowAt(POINT screen, const std::vector<HWND>& skip);

// WindowPos.cpp
MINMAXINFO QueryMinMaxInfo(HWND hwnd);
bool WantsMinMaxInfo(DWORD style);
// Sends WM_NCCALCSIZE(FALSE) for a window rectangle in parent coordinates; answers the client one.
RECT CalculateClientRect(HWND hwnd, const RECT& windowRect);

// Activation.cpp
enum class ActivationCause { Program, Click };
// Answers false when a hook refused it.
bool ActivateWindow(HWND hwnd, ActivationCause cause);
// The window is leaving (hidden, minimised or destroyed): the next one in z-order becomes active.
void ActivateOtherWindow(HWND leaving);
// Owned windows are lifted back above their owners after a top-level window moved in z-order.
void KeepOwnedAboveOwners();
void RestackOnHost();

// Focus.cpp
// A window that is hidden or destroyed gives the focus up to its parent (or to nobody).
void DropFocusFrom(HWND hwnd, bool tellWindows);
// After activation: unless the focus already lies in the window, the window itself takes it.
void MoveFocusInto(HWND root);

// Capture.cpp
void ForgetMouseStateOf(HWND hwnd);

// MouseInput.cpp
// Posts WM_MOUSELEAVE (WM_NCMOUSELEAVE) when the mouse is no longer over the tracked area.
void CheckMouseLeave();
// Where the mouse is: the window under it and the hit code it answered.
struct MouseHit {
    HWND hwnd = nullptr;
    LRESULT hit = HTNOWHERE;
};
MouseHit HitTestAt(POINT screen);
void RouteMouseEvent(const HostEvent& event);

// KeyboardInput.cpp
void RouteKeyEvent(const HostEvent& event);

// WindowIcon.cpp: the icons WM_SETICON gives a window, and the task bar's picture of them.
// Shows the window's icons, or its class's, on the display's task bar (top-level windows only).
void ShowIconOnHost(HWND hwnd);
LRESULT DefaultSetIcon(HWND hwnd, WPARAM kind, LPARAM icon);
LRESULT DefaultGetIcon(HWND hwnd, WPARAM kind);

// SurfaceEvents.cpp
// Activation, closing, minimising and restoring asked for by the display's window management.
void RouteSurfaceEvent(const HostEvent& event);

// UpdateRegion.cpp
// Invalidates `area` (client coordinates of hwnd; nullptr for the whole client) as InvalidateRgn
// does, with the frame too when `frame` is set.
void InvalidateArea(HWND hwnd, const Region* area, bool erase, bool frame);
void InvalidateTree(HWND hwnd);
// What became uncovered in the parent when a child left `windowRect` (parent client coordinates).
void ExposeParentArea(const Window& child, const RECT& windowRect);
void ResizeSurface(Window& window);

// NonClientDefault.cpp: the default handling of the frame's messages.
// The frame of the window as it is now: its size, styles and menu bar.
FrameLayout WindowFrameLayout(const Window& window);
LRESULT DefaultNcCalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT DefaultNcHitTest(HWND hwnd, LPARAM lParam);
LRESULT DefaultNcLButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam);
LRESULT DefaultNcLButtonDblClk(HWND hwnd, WPARAM hit, LPARAM lParam);
LRESULT DefaultSysCommand(HWND hwnd, WPARAM command, LPARAM lParam);
LRESULT DefaultSysKeyDown(HWND hwnd, WPARAM key, LPARAM lParam);
LRESULT DefaultSysKeyUp(HWND hwnd, WPARAM key);
LRESULT DefaultSysChar(HWND hwnd, WPARAM character);
LRESULT DefaultNcActivate(HWND hwnd, WPARAM active);
// The WM_SYSCOMMAND a caption button sends when it is clicked.
WPARAM CaptionButtonCommand(HWND hwnd, LRESULT hit);

// NonClientTracking.cpp: the modal loops that follow the mouse while a button is held.
void RunMoveSizeLoop(HWND hwnd, WPARAM command, POINT start);
void TrackCaptionButton(HWND hwnd, LRESULT hit, POINT start);
// The window timer a tracking loop may set to be woken while the mouse stands still.
constexpr UINT_PTR TRACKING_TIMER_ID = 0xFFFA;
// Runs a nested loop until the left button comes up over the captured window, handing the
// window's mouse moves, the release and its tracking timer to `onMouse`; other messages are
// dispatched as usual. Answers false when the loop was cancelled (Escape, capture lost, quit).
bool FollowMouse(HWND hwnd, const std::function<void(const MSG&)>& onMouse);

// ScrollBarPaint.cpp: a window scroll bar's arrows, track and thumb in the frame.
void PaintScrollBar(HDC dc, const RECT& bar, bool vertical, const ScrollBarState& state);

// ScrollTracking.cpp: presses on a window's scroll bars and the wheel over it.
// Follows the mouse from a press on HTVSCROLL / HTHSCROLL until the button comes up.
void TrackScrollBar(HWND hwnd, LRESULT hit, POINT screen);
// Over a window with a vertical bar the wheel scrolls it by lines; answers false without one.
bool ScrollByWheel(HWND hwnd, WPARAM wParam);

// Timers.cpp
void KillTimersOf(HWND hwnd);

// controls/SystemMenu.cpp: runs the window's system menu below its icon and posts the command chosen.
void TrackSystemMenu(HWND hwnd);

// controls/MenuBar.cpp: the menu bar of a top-level window.
// Paints the bar's items into `bar` (window coordinates) of the window's context.
void PaintMenuBar(HWND hwnd, HDC dc, const RECT& bar);
// A press on the bar at a screen point opens the drop-down of the item there.
void TrackMenuBarAt(HWND hwnd, POINT screen);
// From the keyboard: with no character the bar's first item is selected and the keys move along
// the bar; with a character the item it underlines opens.
void TrackMenuBarByKey(HWND hwnd, char32_t character);

} // namespace fundara::platform

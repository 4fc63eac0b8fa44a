/*
 * Runs the modal mouse loops that follow a press on the frame. FollowMouse captures the mouse and
 * pumps messages itself. It hands the captured window's mouse moves, button release and tracking
 * timer to a callback, and dispatches everything else. Moving and sizing recompute the rectangle
 * from the one at the press plus the total mouse offset, and put it back if the loop is cancelled.
 * A caption button shows pressed while the mouse is on it and sends its command only when released
 * over it.
 */
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/window/FrameGeometry.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

// These match the edge numbers DefaultNcLButtonDown adds to SC_SIZE.
constexpr WPARAM WMSZ_LEFT = 1, WMSZ_RIGHT = 2, WMSZ_TOP = 3, WMSZ_TOPLEFT = 4, WMSZ_TOPRIGHT = 5,
                 WMSZ_BOTTOM = 6, WMSZ_BOTTOMLEFT = 7, WMSZ_BOTTOMRIGHT = 8;

struct Edges {
    bool left, top, right, bottom;
};

Edges edgesOf(WPARAM edge) {
    return {edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT,
            edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT,
            edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT,
            edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT};
}

// Start {100, 100, 300, 200}, offset (10, -5) and edge 4 (top left) give {110, 95, 300, 200}. A
// move shifts all four sides.
RECT dragged(const RECT& start, POINT delta, bool moving, WPARAM edge) {
    if (moving)
        return {start.left + delta.x, start.top + delta.y, start.right + delta.x, start.bottom + delta.y};
    const Edges edges = edgesOf(edge);
    return {start.left + (edges.left ? delta.x : 0), start.top + (edges.top ? delta.y : 0),
            start.right + (edges.right ? delta.x : 0), start.bottom + (edges.bottom ? delta.y : 0)};
}

// The window's rectangle in the coordinates SetWindowPos takes (its parent's client area).
RECT positionOf(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    return window ? window->window : RECT{};
}

void place(HWND hwnd, const RECT& rect, bool moving) {
    // A move passes SWP_NOSIZE, so only the position changes.
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (moving ? SWP_NOSIZE : 0);
    SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), flags);
}

bool isMouseMessage(UINT message) {
    return message == WM_MOUSEMOVE || message == WM_LBUTTONUP;
}

bool isTrackingTimer(const MSG& msg) {
    return msg.message == WM_TIMER && msg.wParam == TRACKING_TIMER_ID;
}

bool onButton(HWND hwnd, LRESULT hit, POINT screen) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return false;
    const POINT origin = WindowOriginOnScreen(*window);
    const FrameLayout layout = WindowFrameLayout(*window);
    const RECT button = CaptionButtonRect(layout, hit);
    // The screen point is converted to window coordinates. A hit code that is not a caption button
    // gives an empty rectangle, which no point lies in.
    const POINT local{screen.x - origin.x, screen.y - origin.y};
    return local.x >= button.left && local.x < button.right && local.y >= button.top &&
           local.y < button.bottom;
}

// The frame painter draws a held caption button pressed while the mouse stays on it.
void showPressed(HWND hwnd, LRESULT hit) {
    Window* window = FindWindowObject(hwnd);
    // Nothing is repainted when the pressed state does not change.
    if (!window || window->pressedCaptionButton == hit)
        return;
    window->pressedCaptionButton = hit;
    const Region frameOnly;
    InvalidateArea(hwnd, &frameOnly, false, true);
}

} // namespace

bool FollowMouse(HWND hwnd, const std::function<void(const MSG&)>& onMouse) {
    SetCapture(hwnd);
    MSG msg;
    bool completed = false;
    // The loop also ends when the capture moves to another window, and that counts as cancelled.
    while (GetCapture() == hwnd) {
        // GetMessage returning 0 means WM_QUIT. The quit is posted again so the outer loop still
        // sees it.
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (msg.hwnd == hwnd && (isMouseMessage(msg.message) || isTrackingTimer(msg))) {
            onMouse(msg);
            // Only the release completes the loop. Escape ends it as cancelled without calling
            // onMouse.
            if (msg.message == WM_LBUTTONUP) {
                completed = true;
                break;
            }
        } else if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            break;
        } else {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // The capture is released only if this window still holds it.
    if (GetCapture() == hwnd)
        ReleaseCapture();
    return completed;
}

void RunMoveSizeLoop(HWND hwnd, WPARAM command, POINT start) {
    const bool moving = (command & 0xFFF0) == SC_MOVE;
    // A maximised window is not moved.
    if (moving && IsZoomed(hwnd))
        return;
    // For a move, these bits carry the caption hit code; dragged ignores them.
    const WPARAM edge = command & 0x000F;
    const RECT original = positionOf(hwnd);
    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    const bool completed = FollowMouse(hwnd, [&](const MSG& msg) {
        RECT rect = dragged(original, {msg.pt.x - start.x, msg.pt.y - start.y}, moving, edge);
        // Unchanged positions are skipped. A WM_MOVING or WM_SIZING handler may edit rect before
        // it is placed.
        if (rect == positionOf(hwnd))
            return;
        SendMessage(hwnd, moving ? WM_MOVING : WM_SIZING, edge, LPARAM(&rect));
        place(hwnd, rect, moving);
    });
    // A cancelled drag restores both the original position and the original size.
    if (!completed)
        place(hwnd, original, false);
    SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

void TrackCaptionButton(HWND hwnd, LRESULT hit, POINT start) {
    // The button starts pressed only if the press itself landed on it.
    showPressed(hwnd, onButton(hwnd, hit, start) ? hit : 0);
    bool released = false;
    const bool completed = FollowMouse(hwnd, [&](const MSG& msg) {
        // The release message is the last one handled, so released ends up saying whether the
        // button came up over the button.
        released = onButton(hwnd, hit, msg.pt);
        showPressed(hwnd, released ? hit : 0);
    });
    // The pressed look is cleared whether the loop completed or was cancelled.
    showPressed(hwnd, 0);
    if (completed && released)
        SendMessage(hwnd, WM_SYSCOMMAND, CaptionButtonCommand(hwnd, hit), MAKELPARAM(start.x, start.y));
}

} // namespace fundara::platform

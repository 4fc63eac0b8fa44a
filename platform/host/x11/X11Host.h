#pragma once

// Internal to the x11 host (includes Xlib through Xlib.h).
//
// Every top-level window is an undecorated X window at the position the program asked for (the
// program paints its own frames); windows that are popups of their owner (WS_POPUP tool windows
// without a caption: menus, hints, drop-down lists) are override-redirect windows that no window
// manager touches. Pixels go to the display as they are presented and again on Expose from the kept
// image. Input arrives as host events: keys through the input method, with virtual keys and PC scan
// codes from KeyTranslation, and focus changes, close requests and the window manager's minimise
// and restore as window events. While the program holds the mouse capture the host grabs the
// pointer, so that clicks outside the program's windows reach it too.

#include "platform/host/Host.h"
#include "platform/host/x11/ClipboardSelection.h"
#include "platform/host/x11/PointerShapes.h"
#include "platform/host/x11/SurfaceImage.h"
#include "platform/host/x11/Xlib.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>

namespace fundara::platform::x11 {

class X11Host : public Host {
public:
    explicit X11Host(Display* display);
    ~X11Host() override;

    SIZE ScreenSize() const override;
    RECT WorkArea() const override;
    uint64_t Now() const override;

    void CreateSurface(HWND hwnd, const RECT& bounds) override;
    void DestroySurface(HWND hwnd) override;
    void MoveSurface(HWND hwnd, const RECT& bounds) override;
    void ShowSurface(HWND hwnd, bool visible) override;
    void MinimizeSurface(HWND hwnd, bool minimized) override;
    void RestackSurface(HWND hwnd, HWND above) override;
    void PresentSurface(HWND hwnd, const Bitmap& pixels) override;
    void SetSurfaceOutline(HWND hwnd, const Region* outline) override;
    void SetSurfaceTitle(HWND hwnd, const std::string& title) override;
    void SetSurfaceIcon(HWND hwnd, const std::vector<Bitmap>& sizes) override;
    void ActivateSurface(HWND hwnd) override;
    void SetPointerShape(int shape) override;

    void SetClipboardText(const std::optional<std::string>& text) override;
    std::optional<std::string> ClipboardText() override;

    std::optional<HostEvent> NextEvent() override;
    void WaitForEvent(std::optional<uint64_t> deadline) override;

private:
    struct Surface {
        ::Window window = 0;
        bool mapped = false;
        bool iconic = false; // as the window manager last recorded it in WM_STATE
        XIC inputContext = nullptr;
        std::unique_ptr<SurfaceImage> image;
    };

    // X11Host.cpp
    Surface* find(HWND hwnd);
    HWND handleOf(::Window window) const;
    void describeTopLevel(HWND hwnd, const Surface& surface, const RECT& bounds);
    void openInputContext(Surface& surface);
    bool windowManagerRunning() const;
    std::vector<long> rootCardinals(Atom property, Atom type, long count) const;
    void focus(const Surface& surface);

    // X11Events.cpp
    void dispatch(XEvent& event);
    void onKey(XKeyEvent& key, HWND hwnd);
    void onButton(const XButtonEvent& button, bool down);
    void onMotion(XMotionEvent motion);
    void onFocus(const XFocusChangeEvent& change, HWND hwnd);
    void onClientMessage(const XClientMessageEvent& message, HWND hwnd);
    void onStateChange(const XPropertyEvent& property, HWND hwnd);
    void onMap(HWND hwnd, bool mapped);
    void onExpose(const XExposeEvent& expose, HWND hwnd);
    std::u32string typedText(XKeyEvent& key, HWND hwnd);
    void queue(HostEvent event) { pending_.push_back(event); }
    void followCapture();

    // Declared first, so that the connection closes only after every member that uses it is gone.
    std::unique_ptr<Display, int (*)(Display*)> connection_;
    Display* display_;
    int screen_;
    Visual* visual_;
    Atoms atoms_;
    GC gc_;
    XIM inputMethod_ = nullptr;
    bool sharedMemory_;
    ClipboardSelection clipboard_;
    PointerShapes pointers_;
    Cursor pointer_ = None; // shown over every surface: only the one under the pointer shows it
    std::map<HWND, Surface> surfaces_;
    std::deque<HostEvent> pending_;
    HWND focusWhenMapped_ = nullptr;
    HWND grabbed_ = nullptr; // the surface holding the pointer grab while the program has the capture
    Time lastTime_ = CurrentTime;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace fundara::platform::x11

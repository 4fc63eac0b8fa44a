#pragma once

// A display that exists only in memory, for tests and the headless driver: a 1280 x 1024 screen
// whose work area leaves a 30-pixel bar at the bottom, a clock that moves only when told to, input
// injected as a person would give it, and snapshots of the screen composed in z-order through the
// windows' outlines (SavePng in platform/gdi/PngFile.h writes them to files).
//
// When the message loop waits and no input is queued, the host runs the next scripted step (see
// WhenIdle); without one it moves the clock to the next timer; with neither it throws, because
// nothing could ever happen and the loop would wait forever.

#include "platform/host/Host.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fundara::platform {

class HeadlessHost : public Host {
public:
    struct Surface {
        RECT bounds;
        bool visible = false;
        bool minimized = false;
        std::optional<Region> outline;
        Bitmap pixels;
        int presents = 0;
    };

    uint64_t Now() const override { return now_; }
    void AdvanceClock(uint64_t milliseconds) { now_ += milliseconds; }

    void CreateSurface(HWND hwnd, const RECT& bounds) override;
    void DestroySurface(HWND hwnd) override;
    void MoveSurface(HWND hwnd, const RECT& bounds) override;
    void ShowSurface(HWND hwnd, bool visible) override;
    void MinimizeSurface(HWND hwnd, bool minimized) override;
    void RestackSurface(HWND hwnd, HWND above) override;
    void PresentSurface(HWND hwnd, const Bitmap& pixels) override;
    void SetSurfaceOutline(HWND hwnd, const Region* outline) override;
    std::optional<HostEvent> NextEvent() override;
    void WaitForEvent(std::optional<uint64_t> deadline) override;

    const Surface* SurfaceOf(HWND hwnd) const;
    void SetPointerShape(int shape) override { pointerShape_ = shape; }
    // The standard cursor the pointer shows now (0 before the program set one).
    int PointerShape() const { return pointerShape_; }
    // Top of the stack first.
    const std::vector<HWND>& Stacking() const { return stacking_; }

    void MoveMouse(POINT screen);
    void PressButton(MouseButton button = MouseButton::Left);
    void ReleaseButton(MouseButton button = MouseButton::Left);
    void Click(POINT screen, MouseButton button = MouseButton::Left);
    void Drag(POINT from, POINT to, int steps = 4);
    void Wheel(int delta);
    POINT MousePosition() const { return mouse_; }
    // Keys as a US keyboard sends them; the character follows from Shift and the lock keys.
    void PressKey(UINT virtualKey);
    void ReleaseKey(UINT virtualKey);
    void TypeKey(UINT virtualKey);
    // Types printable ASCII text, pressing Shift where the US layout needs it.
    void TypeText(const std::string& text);
    void WhenIdle(std::function<void()> step);

    Bitmap ComposeScreen() const;
    Bitmap ComposeWindow(HWND hwnd) const;
    static constexpr COLORREF DesktopColor = 0x00A56E3A;

private:
    Surface& surface(HWND hwnd);
    void queue(HostEvent event);

    uint64_t now_ = 0;
    int pointerShape_ = 0;
    POINT mouse_;
    std::map<HWND, Surface> surfaces_;
    std::vector<HWND> stacking_;
    std::deque<HostEvent> events_;
    std::deque<std::function<void()>> script_;
    std::map<UINT, bool> keysDown_;
    bool capsLock_ = false;
};

} // namespace fundara::platform

/*
 * Keeps each surface's bounds, flags, outline and last presented pixels in a map keyed by window
 * handle, and keeps their z-order in stacking_, top first. Injection calls such as Click or
 * TypeText become HostEvents appended to a queue that NextEvent drains in order. WaitForEvent runs
 * scripted steps or advances the clock only when that queue is empty. ComposeScreen paints
 * surfaces from the bottom of the stack up, so higher ones cover lower ones, and clips each to its
 * outline.
 */
#include "platform/host/headless/HeadlessHost.h"

#include "platform/Exception.h"
#include "platform/input/KeyboardLayout.h"
#include "platform/input/VirtualKeys.h"

#include <algorithm>

namespace fundara::platform {

namespace {

struct KeyStroke {
    UINT virtualKey = 0;
    bool shift = false;
};

// Keypad keys are left out of the character search, so digits and operators resolve to main-block
// keys.
bool isKeypad(UINT virtualKey) { return virtualKey >= VK_NUMPAD0 && virtualKey <= VK_DIVIDE; }

// Tries unshifted keys before shifted ones, so a character that both can type comes out without
// Shift. It throws when no non-keypad key produces the character.
KeyStroke strokeFor(char character) {
    for (bool shift : {false, true})
        for (UINT key = 1; key < 256; ++key)
            if (!isKeypad(key) && CharacterForKey(key, {shift, false, true}) == char32_t(character))
                return {key, shift};
    throw Exception(std::string("headless host: no key types '") + character + "'");
}

// Copies only pixels inside both the outline, clipped to the surface's own bitmap, and the target
// bitmap. A surface that lies partly off screen is cut off rather than wrapped.
void paintSurface(Bitmap& screen, const HeadlessHost::Surface& surface, POINT at) {
    const Region whole(RECT{0, 0, surface.pixels.Width(), surface.pixels.Height()});
    const Region shape = surface.outline ? surface.outline->Intersect(whole) : whole;
    for (const RECT& r : shape.Rects())
        for (LONG y = r.top; y < r.bottom; ++y)
            for (LONG x = r.left; x < r.right; ++x)
                if (screen.Contains(at.x + x, at.y + y))
                    screen.Set(at.x + x, at.y + y, surface.pixels.At(x, y));
}

} // namespace

// operator[] creates a default Surface for an unknown handle, so the setters work even before
// CreateSurface.
HeadlessHost::Surface& HeadlessHost::surface(HWND hwnd) { return surfaces_[hwnd]; }

void HeadlessHost::queue(HostEvent event) { events_.push_back(event); }

void HeadlessHost::CreateSurface(HWND hwnd, const RECT& bounds) {
    surface(hwnd).bounds = bounds;
    // A new surface starts at the top of the stack.
    stacking_.insert(stacking_.begin(), hwnd);
}

void HeadlessHost::DestroySurface(HWND hwnd) {
    surfaces_.erase(hwnd);
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), hwnd), stacking_.end());
}

void HeadlessHost::MoveSurface(HWND hwnd, const RECT& bounds) { surface(hwnd).bounds = bounds; }
void HeadlessHost::ShowSurface(HWND hwnd, bool visible) { surface(hwnd).visible = visible; }
void HeadlessHost::MinimizeSurface(HWND hwnd, bool minimized) { surface(hwnd).minimized = minimized; }

void HeadlessHost::RestackSurface(HWND hwnd, HWND above) {
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), hwnd), stacking_.end());
    auto position = std::find(stacking_.begin(), stacking_.end(), above);
    // Since stacking_ lists the top first, the slot after `above` lies directly below it. When
    // `above` is not found, which includes nullptr, the surface goes to the top.
    stacking_.insert(position == stacking_.end() ? stacking_.begin() : position + 1, hwnd);
}

void HeadlessHost::PresentSurface(HWND hwnd, const Bitmap& pixels) {
    Surface& target = surface(hwnd);
    target.pixels = pixels;
    // Counts presents so a test can tell whether a window repainted.
    ++target.presents;
}

void HeadlessHost::SetSurfaceOutline(HWND hwnd, const Region* outline) {
    surface(hwnd).outline = outline ? std::optional<Region>(*outline) : std::nullopt;
}

std::optional<HostEvent> HeadlessHost::NextEvent() {
    if (events_.empty())
        return std::nullopt;
    HostEvent event = events_.front();
    events_.pop_front();
    return event;
}

void HeadlessHost::WaitForEvent(std::optional<uint64_t> deadline) {
    // Queued events come first; then one scripted step per wait; only then does the clock move.
    if (!events_.empty())
        return;
    if (!script_.empty()) {
        // The step is taken off the queue before it runs. A step that adds more steps through
        // WhenIdle therefore appends them after the remaining ones and is not run again.
        const std::function<void()> step = std::move(script_.front());
        script_.pop_front();
        step();
        return;
    }
    if (!deadline)
        throw Exception("headless host: the message loop waits for input, but none is queued or scripted");
    // std::max keeps the clock from going backwards when the deadline has already passed.
    now_ = std::max(now_, *deadline);
}

const HeadlessHost::Surface* HeadlessHost::SurfaceOf(HWND hwnd) const {
    auto it = surfaces_.find(hwnd);
    return it == surfaces_.end() ? nullptr : &it->second;
}

void HeadlessHost::MoveMouse(POINT screen) {
    mouse_ = screen;
    // MoveMouse records the new position first, so later button, wheel and key events carry it.
    queue({HostEvent::Kind::MouseMove, screen});
}

void HeadlessHost::PressButton(MouseButton button) { queue({HostEvent::Kind::ButtonDown, mouse_, button}); }
void HeadlessHost::ReleaseButton(MouseButton button) { queue({HostEvent::Kind::ButtonUp, mouse_, button}); }

void HeadlessHost::Click(POINT screen, MouseButton button) {
    MoveMouse(screen);
    PressButton(button);
    ReleaseButton(button);
}

void HeadlessHost::Drag(POINT from, POINT to, int steps) {
    MoveMouse(from);
    PressButton();
    for (int i = 1; i <= steps; ++i)
        MoveMouse({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    ReleaseButton();
}

void HeadlessHost::Wheel(int delta) {
    HostEvent event{HostEvent::Kind::Wheel, mouse_};
    event.wheelDelta = delta;
    queue(event);
}

void HeadlessHost::PressKey(UINT virtualKey) {
    // Caps Lock toggles only on a fresh press, not on repeated presses while it is held.
    if (virtualKey == VK_CAPITAL && !keysDown_[virtualKey])
        capsLock_ = !capsLock_;
    keysDown_[virtualKey] = true;
    const ScanCode scan = ScanCodeForKey(virtualKey);
    // Any of the generic, left or right Shift keys counts as Shift for the character.
    const bool shift = keysDown_[VK_SHIFT] || keysDown_[VK_LSHIFT] || keysDown_[VK_RSHIFT];
    HostEvent event{HostEvent::Kind::KeyDown, mouse_};
    event.virtualKey = virtualKey;
    event.scanCode = scan.code;
    event.extendedKey = scan.extended;
    // The character is fixed from the Shift and Caps Lock state at press time; KeyUp events carry
    // none.
    event.character = CharacterForKey(virtualKey, {shift, capsLock_, true});
    queue(event);
}

void HeadlessHost::ReleaseKey(UINT virtualKey) {
    keysDown_[virtualKey] = false;
    const ScanCode scan = ScanCodeForKey(virtualKey);
    HostEvent event{HostEvent::Kind::KeyUp, mouse_};
    event.virtualKey = virtualKey;
    event.scanCode = scan.code;
    event.extendedKey = scan.extended;
    queue(event);
}

void HeadlessHost::TypeKey(UINT virtualKey) {
    PressKey(virtualKey);
    ReleaseKey(virtualKey);
}

void HeadlessHost::TypeText(const std::string& text) {
    for (char character : text) {
        const KeyStroke stroke = strokeFor(character);
        // Shift wraps each character on its own, so a mixed string presses and releases it around
        // every shifted character.
        if (stroke.shift)
            PressKey(VK_SHIFT);
        TypeKey(stroke.virtualKey);
        if (stroke.shift)
            ReleaseKey(VK_SHIFT);
    }
}

void HeadlessHost::WhenIdle(std::function<void()> step) { script_.push_back(std::move(step)); }

Bitmap HeadlessHost::ComposeScreen() const {
    const SIZE size = ScreenSize();
    // Pixels that no visible surface covers keep DesktopColor.
    Bitmap screen(size.cx, size.cy, PixelFormat::Bits32, PixelFromColor(DesktopColor));
    // Reverse iteration paints from the bottom of the stack up, so the top surface is painted last
    // and wins.
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        const Surface& s = surfaces_.at(*it);
        if (s.visible && !s.minimized)
            paintSurface(screen, s, {s.bounds.left, s.bounds.top});
    }
    return screen;
}

Bitmap HeadlessHost::ComposeWindow(HWND hwnd) const {
    const Surface* s = SurfaceOf(hwnd);
    // An unknown handle yields an empty Bitmap.
    if (!s)
        return {};
    // The bitmap is sized to the presented pixels, and DesktopColor shows wherever the outline
    // cuts the window away.
    Bitmap window(s->pixels.Width(), s->pixels.Height(), PixelFormat::Bits32, PixelFromColor(DesktopColor));
    paintSurface(window, *s, {0, 0});
    return window;
}

} // namespace fundara::platform

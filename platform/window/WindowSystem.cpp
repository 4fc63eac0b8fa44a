/*
 * Holds the single WindowSystem and the lookups the windowing layer builds on it: finding a Window
 * by handle, walking parent links to the root, and summing client offsets to place a window on
 * screen or in its top-level surface. Every walk goes through FindWindowObject, so a parent handle
 * missing from the table ends it.
 */
#include "platform/window/WindowSystem.h"

#include "platform/window/WindowApi.h"

namespace fundara::platform {

namespace {

std::unique_ptr<WindowSystem>& current() {
    static std::unique_ptr<WindowSystem> system = std::make_unique<WindowSystem>();
    return system;
}

} // namespace

WindowSystem& System() { return *current(); }

// Destroys the old state, so references taken from System() before the call dangle.
void ResetWindowSystem() { current() = std::make_unique<WindowSystem>(); }

Window* FindWindowObject(HWND hwnd) { return System().windows.Find(reinterpret_cast<uintptr_t>(hwnd)); }

BOOL IsWindow(HWND hwnd) { return FindWindowObject(hwnd) != nullptr; }

bool IsTopLevel(const Window& window) { return window.parent == nullptr; }

std::vector<HWND>& SiblingsOf(const Window& window) {
    Window* parent = FindWindowObject(window.parent);
    return parent ? parent->children : System().topLevels;
}

HWND RootOf(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    while (window && window->parent)
        window = FindWindowObject(window->parent);
    return window ? window->handle : nullptr;
}

// Each ancestor's client corner is added, so client rectangles are offsets in the parent's client
// area; e.g. a client at (5,5) inside a parent whose client sits at (100,40) gives (105,45).
POINT ClientOriginOnScreen(const Window& window) {
    POINT origin{window.client.left, window.client.top};
    for (Window* parent = FindWindowObject(window.parent); parent; parent = FindWindowObject(parent->parent)) {
        origin.x += parent->client.left;
        origin.y += parent->client.top;
    }
    return origin;
}

POINT WindowOriginOnScreen(const Window& window) {
    const POINT client = ClientOriginOnScreen(window);
    // The gap between client and window corners is the frame; e.g. client.left 8 and window.left 0
    // put the window origin 8 pixels left of the client origin.
    return {client.x - (window.client.left - window.window.left), client.y - (window.client.top - window.window.top)};
}

POINT WindowOriginInSurface(const Window& window) {
    const POINT origin = WindowOriginOnScreen(window);
    const Window* root = FindWindowObject(RootOf(window.handle));
    // Subtracting the root's window corner makes the top-level frame's corner (0,0).
    return {origin.x - root->window.left, origin.y - root->window.top};
}

bool IsShownOnScreen(const Window& window) {
    // Walks from the window up through every ancestor; one hidden ancestor hides it.
    for (const Window* w = &window; w; w = FindWindowObject(w->parent))
        if (!(w->style & WS_VISIBLE))
            return false;
    return true;
}

bool IsMinimized(const Window& window) { return (window.style & WS_MINIMIZE) != 0; }

} // namespace fundara::platform

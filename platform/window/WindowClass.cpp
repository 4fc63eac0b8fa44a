/*
 * Keeps the registered window classes in the system's class list and finds them by name without
 * regard to case. RegisterClass copies a WNDCLASS description into a new WindowClass that the list
 * owns. Windows point straight at their class, so UnregisterClass refuses while any window in the
 * window table still uses it. GetClassInfo, GetClassName and GetClassLong read the stored fields
 * back.
 */
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace fundara::platform {

namespace {

// Class names compare without regard to case, as the classic call does.
WindowClass* findClass(const char* name) {
    // A null name matches no class, so every caller gets nullptr for it.
    if (!name)
        return nullptr;
    for (auto& windowClass : System().classes)
        if (strcasecmp(windowClass->name.c_str(), name) == 0)
            return windowClass.get();
    return nullptr;
}

// Scans the whole window table with no early exit. A window holds a raw pointer to its class, and
// erasing the owning unique_ptr would destroy the class under it.
bool classInUse(const WindowClass* windowClass) {
    bool used = false;
    System().windows.ForEach([&](uintptr_t, const Window& window) { used |= window.windowClass == windowClass; });
    return used;
}

} // namespace

const WindowClass* FindWindowClass(const char* name) { return findClass(name); }

ATOM RegisterClass(const WNDCLASS& description) {
    // A null name, an empty name or a taken name answers 0. Names are compared without case, so
    // "Button" and "BUTTON" clash.
    if (!description.lpszClassName || !*description.lpszClassName || findClass(description.lpszClassName))
        return 0;
    auto windowClass = std::make_unique<WindowClass>();
    windowClass->name = description.lpszClassName;
    windowClass->style = description.style;
    // A class with no procedure gets the default procedure, so its windows still have one to call.
    windowClass->procedure = description.lpfnWndProc ? description.lpfnWndProc : DefWindowProcValue();
    windowClass->icon = description.hIcon;
    windowClass->cursor = description.hCursor;
    windowClass->background = description.hbrBackground;
    windowClass->instance = description.hInstance;
    System().classes.push_back(std::move(windowClass));
    // The atom comes from the list position. Into an empty list, the first class gets 0xC000 and
    // the third gets 0xC002.
    return ATOM(0xC000 + System().classes.size() - 1);
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
    WindowClass* windowClass = findClass(className);
    if (!windowClass || classInUse(windowClass))
        return FALSE;
    auto& classes = System().classes;
    // find_if cannot come back with end() here, because findClass just returned a pointer taken
    // from this same list.
    classes.erase(std::find_if(classes.begin(), classes.end(), [&](auto& c) { return c.get() == windowClass; }));
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* out) {
    const WindowClass* windowClass = findClass(className);
    if (!windowClass || !out)
        return FALSE;
    *out = WNDCLASS{};
    out->style = windowClass->style;
    out->lpfnWndProc = windowClass->procedure;
    out->hIcon = windowClass->icon;
    out->hCursor = windowClass->cursor;
    out->hbrBackground = windowClass->background;
    out->hInstance = windowClass->instance;
    // The name points into the class's own string, so it is valid only while the class stays
    // registered.
    out->lpszClassName = windowClass->name.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, char* buffer, int size) {
    const Window* window = FindWindowObject(hwnd);
    if (!window || !buffer || size <= 0)
        return 0;
    const std::string& name = window->windowClass->name;
    // The copy is cut to size - 1 characters and always terminated. For "Button" with size 4, it
    // copies "But" and answers 3.
    const size_t length = std::min(name.size(), size_t(size - 1));
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return int(length);
}

DWORD GetClassLong(HWND hwnd, int index) {
    const Window* window = FindWindowObject(hwnd);
    // Only GCL_STYLE is answered. Any other index, or an unknown handle, gives 0.
    return window && index == GCL_STYLE ? window->windowClass->style : 0;
}

} // namespace fundara::platform

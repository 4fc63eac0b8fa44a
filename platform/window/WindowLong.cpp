/*
 * Reads and writes a window's per-window values: longs chosen by index, named properties and text.
 * Style changes pass through WM_STYLECHANGING and WM_STYLECHANGED, and the procedure can rewrite
 * the new style before it is stored. Text goes out as WM_GETTEXT, WM_GETTEXTLENGTH and WM_SETTEXT,
 * so the window's procedure decides what the text is. Properties live in the window's own list,
 * one entry per exact name.
 */
#include "platform/message/MessageApi.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

// Style changes are announced before and after, as the classic call does.
LONG_PTR changeStyle(HWND hwnd, int index, DWORD value) {
    // SetWindowLongPtr has already checked that the handle is live, so window is not null on
    // entry.
    Window* window = FindWindowObject(hwnd);
    DWORD& field = index == GWL_STYLE ? window->style : window->exStyle;
    // The handler may rewrite styleNew, and the rewritten value is what gets stored.
    STYLESTRUCT change{field, value};
    SendMessage(hwnd, WM_STYLECHANGING, WPARAM(index), LPARAM(&change));
    // A handler may destroy the window, so it is looked up again; if it is gone, 0 is answered and
    // nothing is stored.
    if (!(window = FindWindowObject(hwnd)))
        return 0;
    // The reference is bound afresh to the looked-up object instead of reusing field, which
    // referred to the object before the message.
    DWORD& target = index == GWL_STYLE ? window->style : window->exStyle;
    // The old value is read after WM_STYLECHANGING. A handler that set the style directly is
    // therefore reported as the previous style.
    const DWORD old = target;
    target = change.styleNew;
    SendMessage(hwnd, WM_STYLECHANGED, WPARAM(index), LPARAM(&change));
    return LONG_PTR(old);
}

auto findProperty(Window& window, const char* name) {
    // entry.first is a std::string compared with the C string, so property names match exactly and
    // with case, unlike class names.
    return std::find_if(window.properties.begin(), window.properties.end(),
                        [&](const auto& entry) { return entry.first == name; });
}

} // namespace

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return 0;
    switch (index) {
    case GWL_STYLE:
        return LONG_PTR(window->style);
    case GWL_EXSTYLE:
        return LONG_PTR(window->exStyle);
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_ID:
        return window->id;
    case GWLP_USERDATA:
        return window->userData;
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    case GWLP_HINSTANCE:
        // The instance comes from the window's class, not from the window.
        return reinterpret_cast<LONG_PTR>(window->windowClass->instance);
    default:
        return 0;
    }
}

// GWLP_HWNDPARENT and GWLP_HINSTANCE cannot be set here; like unknown indices they answer 0 and
// change nothing.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return 0;
    switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
        return changeStyle(hwnd, index, DWORD(value));
    case GWLP_WNDPROC:
        // std::exchange answers the previous procedure, so a caller can keep it and pass unhandled
        // messages on to it.
        return reinterpret_cast<LONG_PTR>(std::exchange(window->procedure, reinterpret_cast<WNDPROC>(value)));
    case GWLP_ID:
        return std::exchange(window->id, value);
    case GWLP_USERDATA:
        return std::exchange(window->userData, value);
    default:
        return 0;
    }
}

BOOL SetProp(HWND hwnd, const char* name, HANDLE data) {
    Window* window = FindWindowObject(hwnd);
    if (!window || !name)
        return FALSE;
    // Setting an existing name overwrites its data, so each name appears at most once in the list.
    if (auto it = findProperty(*window, name); it != window->properties.end())
        it->second = data;
    else
        window->properties.emplace_back(name, data);
    return TRUE;
}

HANDLE GetProp(HWND hwnd, const char* name) {
    Window* window = FindWindowObject(hwnd);
    if (!window || !name)
        return nullptr;
    auto it = findProperty(*window, name);
    return it == window->properties.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hwnd, const char* name) {
    Window* window = FindWindowObject(hwnd);
    if (!window || !name)
        return nullptr;
    auto it = findProperty(*window, name);
    if (it == window->properties.end())
        return nullptr;
    // The data is handed back and the entry dropped; the window keeps no reference to it.
    HANDLE data = it->second;
    window->properties.erase(it);
    return data;
}

int GetWindowText(HWND hwnd, char* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    // Terminated up front so a procedure that copies nothing still leaves an empty string in the
    // buffer.
    buffer[0] = '\0';
    return int(SendMessage(hwnd, WM_GETTEXT, WPARAM(size), LPARAM(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return int(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetWindowText(HWND hwnd, const char* text) {
    // A null text is sent as an empty string. The call succeeds only for a live window whose
    // procedure answers nonzero.
    return IsWindow(hwnd) && SendMessage(hwnd, WM_SETTEXT, 0, LPARAM(text ? text : "")) ? TRUE : FALSE;
}

} // namespace fundara::platform

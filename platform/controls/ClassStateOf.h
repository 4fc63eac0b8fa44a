#pragma once

// The state a built-in class keeps on each of its windows.

#include "platform/paint/PaintApi.h"
#include "platform/window/Messages.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"

#include <memory>

namespace fundara::platform {

// Null for a stale window or one of another class; callers look it up again after every message
// they send, because the receiver may destroy the window.
template <typename State> State* StateOf(HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window ? dynamic_cast<State*>(window->classState.get()) : nullptr;
}

template <typename State> State* AttachState(HWND hwnd, std::unique_ptr<State> state) {
    Window* window = FindWindowObject(hwnd);
    if (!window)
        return nullptr;
    window->classState = std::move(state);
    return static_cast<State*>(window->classState.get());
}

// WM_SETFONT and WM_GETFONT of a built-in class whose state keeps the font it draws with.
template <typename State> LRESULT SetStateFont(HWND hwnd, WPARAM font, LPARAM redraw, BOOL erase) {
    if (State* state = StateOf<State>(hwnd))
        state->font = HFONT(font);
    if (redraw)
        InvalidateRect(hwnd, nullptr, erase);
    return 0;
}

// WM_SETTEXT of a built-in class that draws its text itself: the window keeps the text, the
// control shows it at its next paint.
inline LRESULT SetTextAndRepaint(HWND hwnd, WPARAM wParam, LPARAM lParam, BOOL erase) {
    const LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
    InvalidateRect(hwnd, nullptr, erase);
    return result;
}

template <typename State> LRESULT GetStateFont(HWND hwnd) {
    const State* state = StateOf<State>(hwnd);
    return state ? LRESULT(state->font) : 0;
}

} // namespace fundara::platform

#pragma once

// The state a built-in class keeps on each of its windows.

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

} // namespace fundara::platform

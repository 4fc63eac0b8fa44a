#pragma once

#include "platform/window/Window.h"

namespace fundara::platform {

struct ButtonState : ClassState {
    WPARAM check = 0;    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    bool pushed = false; // drawn pressed: held by the mouse over it, or by Space
    bool focused = false;
    bool mouseHeld = false; // the left button went down on it and has not come up
    bool spaceHeld = false;
    HFONT font = nullptr;
};

// ButtonPaint.cpp
void PaintButton(HWND hwnd, const ButtonState& state, HDC dc);

} // namespace fundara::platform

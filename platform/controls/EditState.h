#pragma once

#include "platform/controls/EditText.h"
#include "platform/window/Window.h"

namespace fundara::platform {

// One edit control: its text model and how it is shown.
struct EditState : ClassState {
    EditText model;
    HFONT font = nullptr;
    RECT rect;                 // the formatting rectangle: where the text line lies
    bool rectExplicit = false; // set by EM_SETRECT, so resizing leaves it alone
    int leftMargin = 1;
    int rightMargin = 1;
    int scroll = 0; // how far the text is moved left to keep the caret in view
    char32_t passwordChar = 0;
    bool modified = false;
    bool focused = false;
    bool caretShown = false;
    bool selecting = false; // the left button is held since a press in the field
};

} // namespace fundara::platform

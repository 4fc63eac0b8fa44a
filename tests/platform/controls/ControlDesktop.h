#pragma once

// A desktop with one top-level form whose procedure records what its controls tell it, and
// helpers to make controls on it and to type key chords.

#include "platform/controls/Controls.h"
#include "tests/platform/window/Desktop.h"

#include <string>

namespace fundara::platform::testing {

class ControlDesktop : public Desktop {
protected:
    ControlDesktop();

    HWND Control(const char* className, const char* text, DWORD style, RECT bounds, int id,
                 DWORD exStyle = 0);
    std::string TextOf(HWND hwnd);
    // Presses `modifier`, types `key` and lets the modifier go.
    void Chord(UINT modifier, UINT key);
    // The WM_COMMAND notifications the form received with this code.
    std::vector<Logged> Notifications(WORD code);
    COLORREF PixelOnScreen(POINT screen);

    MessageLog formLog;
    HWND form = nullptr;
};

} // namespace fundara::platform::testing

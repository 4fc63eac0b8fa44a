#pragma once

#include "framework/graphics/Colors.h"
#include "platform/ApiTypes.h"

#include <string>
#include <string_view>

namespace fundara::framework {

class TControl;

// What the application is about to show as a control's hint. CM_HINTSHOW carries a pointer to it
// in LParam: the control may change the text and the place (a nonzero Result cancels the hint),
// and so may the application's OnShowHint after it.
struct THintInfo {
    TControl* HintControl = nullptr;
    platform::POINT HintPos{}; // the hint window's top-left corner on the screen
    int HintMaxWidth = 0;      // the text wraps at this width
    TColor HintColor = clInfoBk;
    platform::RECT
        CursorRect{}; // where the cursor may move without a new hint, in the control's client coordinates
    platform::POINT CursorPos{}; // the cursor in the control's client coordinates
    std::string HintStr;
};

// A hint "short|long" shows its short part beside the control; the long part is for a status line.
inline std::string_view GetShortHint(std::string_view hint) {
    return hint.substr(0, hint.find('|'));
}

inline std::string_view GetLongHint(std::string_view hint) {
    const size_t bar = hint.find('|');
    return bar == std::string_view::npos ? hint : hint.substr(bar + 1);
}

} // namespace fundara::framework

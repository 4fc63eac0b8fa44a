#pragma once

#include "framework/controls/ControlMessages.h"
#include "platform/window/WindowProcedure.h"

#include <functional>

namespace fundara::framework {

// A hidden window for a component that is no control but needs messages (a timer's WM_TIMER).
// The handler answers whether it took the message; what it leaves goes to the default procedure.
class TUtilityWindow {
public:
    using THandler = std::function<bool(TMessage&)>;

    explicit TUtilityWindow(THandler handler);
    ~TUtilityWindow();
    TUtilityWindow(const TUtilityWindow&) = delete;
    TUtilityWindow& operator=(const TUtilityWindow&) = delete;

    platform::HWND Handle() const { return handle_; }

private:
    platform::LRESULT Dispatch(platform::HWND hwnd, platform::UINT message, platform::WPARAM wParam,
                               platform::LPARAM lParam);

    THandler handler_;
    platform::WNDPROC procedure_ = nullptr;
    platform::HWND handle_ = nullptr;
};

} // namespace fundara::framework

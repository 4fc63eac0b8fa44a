/*
 * Gives code that is no control a hidden popup window of its own whose messages go to a handler
 * function. The constructor registers a class with the default procedure, makes the window, and
 * only then replaces its procedure with one bound to this object, so messages sent during creation
 * get default handling only. The destructor destroys the window before releasing that procedure.
 */
#include "framework/controls/TUtilityWindow.h"

#include "platform/Windowing.h"

namespace fundara::framework {

using namespace platform;

namespace {

constexpr const char* className = "TPUtilWindow";

} // namespace

TUtilityWindow::TUtilityWindow(THandler handler) : handler_(std::move(handler)) {
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProcValue();
    windowClass.lpszClassName = className;
    RegisterClass(windowClass); // answers 0 once the class exists, which is fine
    handle_ = CreateWindowEx(0, className, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    procedure_ = MakeWindowProc([this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        return Dispatch(hwnd, message, wParam, lParam);
    });
    SetWindowLongPtr(handle_, GWLP_WNDPROC, LONG_PTR(procedure_));
}

TUtilityWindow::~TUtilityWindow() {
    DestroyWindow(handle_);
    ReleaseWindowProc(procedure_);
}

LRESULT TUtilityWindow::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Result starts at 0, so a handler that takes a message without setting it answers 0.
    TMessage record{message, wParam, lParam, 0};
    if (handler_(record))
        return record.Result;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace fundara::framework

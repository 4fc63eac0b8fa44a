#pragma once

// A fresh headless desktop per test: the host installed, every window, class, timer and hook of
// earlier tests gone, and helpers that run the real message loop over injected input.

#include "platform/Windowing.h"
#include "platform/host/headless/HeadlessHost.h"
#include "tests/platform/window/MessageLog.h"

#include <gtest/gtest.h>

namespace fundara::platform::testing {

class Desktop : public ::testing::Test {
protected:
    Desktop();
    ~Desktop() override;

    // Retrieves, translates and dispatches until the queue (input, paint and due timers included)
    // is empty, as a message loop between two waits does.
    void Pump();
    // Registers a class whose procedure records into `log`.
    void RegisterLogged(const char* name, MessageLog& log, UINT style = 0);
    HWND CreateTopLevel(const char* className, RECT bounds, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        DWORD exStyle = 0);
    HWND CreateChild(const char* className, HWND parent, RECT bounds, int id,
                     DWORD style = WS_CHILD | WS_VISIBLE);
    // The screen point at (x, y) of the window's client area.
    POINT OnClient(HWND hwnd, LONG x, LONG y);

    HeadlessHost host;
};

} // namespace fundara::platform::testing

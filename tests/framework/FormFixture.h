#pragma once

#include "framework/forms/TApplication.h"
#include "framework/forms/TCustomForm.h"
#include "platform/Windowing.h"
#include "platform/controls/MessageBox.h"
#include "platform/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>
#include <string>

namespace fundara::framework::testing {

// A fresh headless desktop for each test, with the application's loop to run injected input.
class FormFixture : public ::testing::Test {
protected:
    FormFixture() {
        platform::ResetWindowSystem();
        platform::InstallHost(&host);
    }
    ~FormFixture() override {
        platform::ResetWindowSystem();
        platform::InstallHost(nullptr);
    }

    void Pump() { Application()->ProcessMessages(); }
    platform::POINT OnScreen(TControl& control, int x, int y) { return control.ClientToScreen({x, y}); }
    void ClickAt(TControl& control, int x, int y) {
        host.Click(OnScreen(control, x, y));
        Pump();
    }
    void Type(platform::UINT key) {
        host.TypeKey(key);
        Pump();
    }
    // The pixel at a client point of `control`, as the window's surface shows it.
    platform::COLORREF PixelAt(TWinControl& window, TControl& control, int x, int y) {
        const auto* surface = host.SurfaceOf(window.Handle());
        const platform::POINT screen = control.ClientToScreen({x, y});
        return surface->pixels.ColorAt(screen.x - surface->bounds.left, screen.y - surface->bounds.top);
    }

    // What a message box showed.
    struct ShownBox {
        std::string caption;
        std::string text;
        bool icon = false;
    };
    // When the program next waits (inside the box's own loop), reads the box on top into `shown`
    // and closes it with Enter.
    void AnswerNextMessageBox(ShownBox& shown) {
        host.WhenIdle([this, &shown] {
            const platform::HWND box = platform::GetActiveWindow();
            shown.caption = windowText(box);
            shown.text = windowText(platform::GetDlgItem(box, platform::IDC_MESSAGETEXT));
            shown.icon = platform::GetDlgItem(box, platform::IDC_MESSAGEICON) != nullptr;
            host.TypeKey(platform::VK_RETURN);
        });
    }

    platform::HeadlessHost host;

private:
    static std::string windowText(platform::HWND hwnd) {
        char buffer[256];
        platform::GetWindowText(hwnd, buffer, sizeof buffer);
        return buffer;
    }
};

} // namespace fundara::framework::testing

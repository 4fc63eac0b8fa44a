#pragma once

#include "framework/forms/TApplication.h"
#include "framework/forms/TCustomForm.h"
#include "platform/Windowing.h"
#include "platform/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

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

    platform::HeadlessHost host;
};

} // namespace fundara::framework::testing

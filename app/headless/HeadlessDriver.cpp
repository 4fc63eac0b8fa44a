/*
 * Runs the real main window on the headless host and feeds it script commands. Each command is
 * queued with WhenIdle before Application()->Run() starts pumping messages, and Driver turns each
 * into host input or output as its turn comes. The first ScriptError is kept, the commands still
 * queued do nothing and the application is terminated; a final idle task terminates it after the
 * last command. The host is installed before the window is created and removed after it is
 * destroyed.
 */
#include "app/headless/HeadlessDriver.h"

#include "app/ProgramResources.h"
#include "app/headless/ScreenDump.h"
#include "app/window/TForm1.h"
#include "framework/forms/TApplication.h"
#include "platform/Windowing.h"
#include "platform/gdi/PngFile.h"
#include "platform/host/headless/HeadlessHost.h"

#include <optional>

namespace fundara::app {

namespace {

using namespace framework;
using namespace platform;
using Kind = HeadlessCommand::Kind;

class Driver {
public:
    Driver(HeadlessHost& host, TForm1& form, std::ostream& out) : host_(host), form_(form), out_(out) {}

    void Run(const HeadlessCommand& command) {
        switch (command.kind) {
        case Kind::Click:
            host_.Click(OnTopWindow(command.x, command.y));
            break;
        case Kind::DoubleClick:
            DoubleClick(command);
            break;
        case Kind::Type:
            host_.TypeText(command.text);
            break;
        case Kind::Key:
            PressKey(command);
            break;
        case Kind::Focus:
            Focus(command);
            break;
        case Kind::Wait:
            // The host's clock is moved forward by that many milliseconds rather than waiting in
            // real time.
            host_.AdvanceClock(uint64_t(command.milliseconds));
            break;
        case Kind::Shot:
            SavePng(host_.ComposeScreen(), command.text);
            break;
        case Kind::Dump:
            DumpScreen(out_);
            break;
        case Kind::Echo:
            out_ << command.text << '\n';
            break;
        case Kind::Close:
            // Posted rather than handled at once, so the form receives WM_CLOSE after this command
            // returns.
            PostMessage(form_.Handle(), WM_CLOSE, 0, 0);
            break;
        }
    }

private:
    // A client point of the topmost window, on the screen.
    POINT OnTopWindow(int x, int y) {
        POINT point{x, y};
        // With no window stacked the main form is used; the coordinates are relative to the client
        // area of the frontmost window, such as an open error box.
        ClientToScreen(host_.Stacking().empty() ? form_.Handle() : host_.Stacking().front(), &point);
        return point;
    }
    void DoubleClick(const HeadlessCommand& command) {
        const POINT point = OnTopWindow(command.x, command.y);
        host_.Click(point);
        host_.Click(point);
    }
    void PressKey(const HeadlessCommand& command) {
        // Modifiers go down in script order and come up in reverse: Ctrl+Shift+X presses Ctrl,
        // Shift, types X, then releases Shift, then Ctrl.
        for (UINT modifier : command.modifiers)
            host_.PressKey(modifier);
        host_.TypeKey(command.key);
        for (auto it = command.modifiers.rbegin(); it != command.modifiers.rend(); ++it)
            host_.ReleaseKey(*it);
    }
    void Focus(const HeadlessCommand& command) {
        // Only a windowed control can take focus, so a component of another kind is reported as if
        // the name were unknown.
        auto* control = dynamic_cast<TWinControl*>(form_.FindComponent(command.text));
        if (!control)
            throw ScriptError(command.line, "no field or button named '" + command.text + "'");
        control->SetFocus();
    }

    HeadlessHost& host_;
    TForm1& form_;
    std::ostream& out_;
};

} // namespace

int RunHeadless(const std::vector<HeadlessCommand>& commands, std::ostream& out, std::ostream& errors) {
    HeadlessHost host;
    InstallHost(&host);
    RegisterProgramResources();
    std::unique_ptr<TForm1> form = CreateMainWindow();
    Driver driver(host, *form, out);
    std::optional<ScriptError> failure;
    for (const HeadlessCommand& command : commands)
        host.WhenIdle([&, command] {
            if (failure)
                return;
            try {
                driver.Run(command);
            } catch (const ScriptError& error) {
                failure = error;
                Application()->Terminate();
            }
        });
    // Queued after every command, so the program stops once the whole script has run.
    host.WhenIdle([] { Application()->Terminate(); });
    Application()->Run();
    form.reset();
    InstallHost(nullptr);
    if (failure) {
        errors << "fundara-headless: " << failure->what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace fundara::app

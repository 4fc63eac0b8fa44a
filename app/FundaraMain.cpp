// fundara: the bearing-resistance calculator's window on the user's display.
#include "app/ProgramResources.h"
#include "app/window/TForm1.h"
#include "framework/forms/TApplication.h"
#include "platform/Exception.h"
#include "platform/host/x11/DisplayHost.h"

#include <iostream>

int main() {
    using namespace fundara;
    std::unique_ptr<platform::Host> display;
    try {
        // Opening the display can throw; the message goes to standard error with a pointer to
        // fundara-headless, and the program exits with status 1 before any host is installed.
        display = platform::OpenDisplayHost();
    } catch (const platform::Exception& error) {
        std::cerr << "fundara: " << error.what() << "\n"
                  << "Without a display, run the program with fundara-headless.\n";
        return 1;
    }
    platform::InstallHost(display.get());
    app::RegisterProgramResources();
    std::unique_ptr<app::TForm1> mainWindow = app::CreateMainWindow();
    framework::Application()->Run();
    // The window is destroyed here so that it goes before the host is uninstalled; the display
    // host itself is released only when main returns.
    mainWindow.reset();
    platform::InstallHost(nullptr);
    return 0;
}

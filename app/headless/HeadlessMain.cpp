// fundara-headless: the real program without a display, driven by a script.
#include "app/headless/HeadlessDriver.h"
#include "framework/forms/TApplication.h"
#include "platform/system/RegionalSettings.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// Printed by --help and after an unknown argument.
constexpr const char* usage = R"(Usage: fundara-headless [--script FILE] [--locale DS TS]

Runs Fundara's window on a virtual screen (1280 x 1024) and carries out the commands of the
script (FILE, or standard input), one a line, each when the program is idle:
    click X Y       dblclick X Y      (client coordinates of the topmost window)
    type TEXT       key NAME          (Tab, Shift+Tab, Enter, Escape, Backspace, Delete, Left,
                                       Right, Up, Down, Home, End, Shift+Home, Ctrl+A, Ctrl+C,
                                       Ctrl+V, Ctrl+X, Alt+F4, KeypadDecimal, F1 ... F12)
    focus NAME      wait MS           shot FILE.png     dump      echo TEXT      close
--locale DS TS fixes the decimal and thousand separators (for example --locale , .).
Exit status: 0, or 1 for a command that cannot run (with its line), 2 for a usage error.
)";

} // namespace

int main(int argc, char** argv) {
    using namespace fundara;
    std::optional<std::string> scriptFile;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            std::cout << usage;
            return 0;
        }
        // --script and --locale need their values on the command line; without them the flag falls
        // through to the unknown-argument error with status 2.
        if (argument == "--script" && i + 1 < argc) {
            scriptFile = argv[++i];
        } else if (argument == "--locale" && i + 2 < argc) {
            // Applied at once, before the script is read or the window exists.
            platform::SetRegionalSettings({argv[i + 1], argv[i + 2]});
            i += 2;
        } else {
            std::cerr << "fundara-headless: unknown argument '" << argument << "'\n" << usage;
            return 2;
        }
    }
    std::string script;
    // The script is read whole before anything runs; a script file that cannot be opened is a
    // usage error with status 2.
    if (scriptFile) {
        std::ifstream in(*scriptFile, std::ios::binary);
        if (!in) {
            std::cerr << "fundara-headless: cannot read '" << *scriptFile << "'\n";
            return 2;
        }
        script.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    // The title is taken from the name "fundara" rather than from this program's own path, before
    // any window is created.
    framework::Application()->SetTitle(framework::TApplication::TitleFromProgramPath("fundara"));
    try {
        // Parsing happens before RunHeadless, so a bad line exits with status 1 before the window
        // opens; errors while the script runs are handled inside RunHeadless.
        return app::RunHeadless(app::ParseHeadlessScript(script), std::cout, std::cerr);
    } catch (const app::ScriptError& error) {
        std::cerr << "fundara-headless: " << error.what() << '\n';
        return 1;
    }
}

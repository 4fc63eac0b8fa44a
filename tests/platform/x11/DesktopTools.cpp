/*
 * Runs installed desktop tools to completion through RunProgram and polls xdotool until a window
 * with a given title shows up.
 */
#include "tests/platform/x11/DesktopTools.h"

#include "tests/platform/x11/BackgroundProgram.h"
#include "tests/support/RunProgram.h"

#include <chrono>
#include <thread>

namespace fundara::testing {

std::string RunTool(const std::string& tool, const std::vector<std::string>& arguments,
                    const std::string& input) {
    return RunProgram(FindOnPath(tool), arguments, input).out;
}

std::string WaitForWindowNamed(const std::string& title) {
    // The loop makes 100 tries with 50 ms between them, so it waits at least five seconds; xdotool
    // prints one id per line, and only the first is answered.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string ids = RunTool("xdotool", {"search", "--name", "^" + title + "$"});
        if (!ids.empty())
            return ids.substr(0, ids.find('\n'));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
}

} // namespace fundara::testing
